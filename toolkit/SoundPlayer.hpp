#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

/// One audio file held as a sound effect (`isMusic` 0) or as streamed music
/// (any other value). The mode is not stored: the owner calls the operations
/// of the mode it chose. Never copied or moved: `sound` points at `buffer`.
class SoundPlayer
{
public:
    SoundPlayer(const std::string& path, int isMusic);

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void playSound();
    void playMusic();

    /// Decodes `path` into `buffer` and attaches it to `sound`; failures stay silent.
    void loadSound(const std::string& path);

    /// Opens `path` for streaming; true when it could be opened.
    bool openMusic(const std::string& path);

    sf::SoundBuffer buffer;
    sf::Sound sound;
    sf::Music music;
};

/*
 * Loads one audio file either as a buffered sound effect or as a music stream, as the
 * constructor's flag picks; each play method starts its own object.
 */
#include "SoundPlayer.hpp"

SoundPlayer::SoundPlayer(const std::string& path, int isMusic)
{
    if (isMusic == 0)
        loadSound(path);
    else
        openMusic(path);
}

void SoundPlayer::playSound()
{
    sound.play();
}

void SoundPlayer::playMusic()
{
    music.play();
}

void SoundPlayer::loadSound(const std::string& path)
{
    buffer.loadFromFile(path);
    sound.setBuffer(buffer);
}

bool SoundPlayer::openMusic(const std::string& path)
{
    return music.openFromFile(path);
}

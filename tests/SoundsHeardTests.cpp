// What the player hears: each sound played the way the game plays it, recorded
// through OpenAL's wave driver, and measured against the same file played plainly
// with SFML's defaults in the same recording.
#include "Sounds.hpp"
#include "Game.hpp"
#include "SceneFixture.hpp"
#include "SoundRecorder.hpp"
#include "Files.hpp"
#include "Pinned.hpp"
#include "Printers.hpp"
#include "XEventSender.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector3.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using testing_support::SceneFixture;
using testing_support::Stretch;
using testing_support::toneAmplitudes;
using testing_support::toneHeard;
using testing_support::WaveFile;

// OpenAL reads its configuration once: this program records from its start.
const testing_support::SoundRecorder recorder;

/// Each sound of the fixture tree is a steady tone of a pitch of its own, a whole
/// number of periods long, so that a loop joins seamlessly and each is told apart.
struct Tone
{
    const char* path;
    double frequency;
    float seconds;
};

const Tone titleMusic = {Sounds::titleMusic.path, 300.0, 0.3f};
const Tone gameMusic = {Sounds::gameMusic.path, 500.0, 0.3f};
const Tone drip = {Sounds::waterDrip.path, 700.0, 0.2f};
const Tone footstep = {Sounds::footstep.path, 900.0, 0.15f};

/// Silence is exactly zero in the recording; a tone counts as heard well below the quietest one here.
constexpr double heardLevel = 0.001;

class SoundsHeard : public ::testing::Test
{
protected:
    SoundsHeard()
    {
        for (const Tone& tone : {titleMusic, gameMusic, drip, footstep})
            testing_support::writeTone(tree.file(tone.path), tone.seconds, 1, 44100, tone.frequency);
    }

    /// `tone`'s stretches in what was played, once every audio object is gone.
    static std::vector<Stretch> heard(const WaveFile& played, const Tone& tone)
    {
        return toneHeard(played, tone.frequency, heardLevel);
    }

    /// The tone's level in each channel over the middle of `stretch`, away from its edges.
    static std::vector<double> levels(const WaveFile& played, const Tone& tone, const Stretch& stretch)
    {
        return toneAmplitudes(played, tone.frequency, {stretch.from + 0.05, stretch.to - 0.05});
    }

    /// Plays the tone's file plainly, as music or as a sound, for `seconds` or until it ends.
    void playPlainly(const Tone& tone, bool asMusic, float seconds) const
    {
        if (asMusic)
        {
            sf::Music music;
            ASSERT_TRUE(music.openFromFile(tree.file(tone.path)));
            music.play();
            sf::sleep(sf::seconds(seconds));
            return;
        }
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromFile(tree.file(tone.path)));
        sf::Sound sound(buffer);
        sound.play();
        sf::sleep(sf::seconds(seconds));
    }

    SceneFixture tree;
};

/// Each channel of `actual` is `gain` times that of `plain`, to 2 % of the louder channel.
void expectLevels(const std::vector<double>& actual, const std::vector<double>& plain, double gain, const char* what)
{
    ASSERT_EQ(actual.size(), plain.size());
    const double louder = *std::max_element(plain.begin(), plain.end());
    ASSERT_GT(louder, heardLevel) << what << ": the file played plainly was not heard";
    for (std::size_t c = 0; c < actual.size(); ++c)
        EXPECT_NEAR(actual[c], gain * plain[c], 0.02 * gain * louder)
            << what << ", channel " << c << ": " << actual[c] / plain[c] << " times the plain file's level";
}

std::string describe(const std::vector<Stretch>& stretches)
{
    std::string text;
    for (const Stretch& s : stretches)
        text += " [" + std::to_string(s.from) + " s, " + std::to_string(s.to) + " s]";
    return text.empty() ? " nothing" : text;
}

TEST_F(SoundsHeard, TheTitleScreenPlaysItsMusicOnceAtFullVolume)
{
    {
        const testing_support::Pinned<Game> game = tree.buildGame();
        testing_support::XEventSender events(game->scene.window.getSystemHandle());
        // The title screen starts its music, then reads this press and returns.
        events.keyPress("Return");
        events.sync();
        game->showMenu();
        ASSERT_TRUE(game->scene.window.isOpen());
        sf::sleep(sf::seconds(0.6f));
        playPlainly(titleMusic, true, 0.5f);
    }
    const WaveFile played = recorder.played();
    const std::vector<Stretch> stretches = heard(played, titleMusic);
    ASSERT_EQ(stretches.size(), 2u) << "the title music, then its file played plainly; heard:" << describe(stretches);
    EXPECT_NEAR(stretches[0].length(), titleMusic.seconds, 0.05) << "once through, not looped";
    expectLevels(levels(played, titleMusic, stretches[0]), levels(played, titleMusic, stretches[1]), 1.0,
                 "the title music");
}

TEST_F(SoundsHeard, PlayStopsTheTitleMusicAndLoopsTheGameMusicAtATenthAndTheDrip)
{
    // Long enough to be still playing when play begins, so that only stopping it ends it there.
    testing_support::writeTone(tree.file(titleMusic.path), 5.f, 1, 44100, titleMusic.frequency);
    {
        const testing_support::Pinned<Game> game = tree.buildGame();
        const auto playing = [](const SoundPlayer& player) {
            return [&player] { return player.music.getStatus() == sf::Music::Playing; };
        };
        // A player who starts once the title music plays, and closes the window
        // once the game music has had time to loop.
        const testing_support::EventScript player(
            game->scene.window.getSystemHandle(),
            [&](testing_support::XEventSender& events, const testing_support::EventScript::Waits& wait) {
                if (!wait.until(playing(game->scene.menuMusic)) || !wait.seconds(0.5f))
                    return;
                events.keyPress("Return");
                events.sync();
                if (!wait.until(playing(game->scene.gameMusic)) || !wait.seconds(2.f))
                    return;
                events.closeRequest();
                events.sync();
            });
        game->run();
        ASSERT_FALSE(game->scene.window.isOpen());
        // Both go on until the game is gone; stopped here so the files can be played plainly after them.
        game->scene.gameMusic.music.stop();
        game->scene.waterDrip.sound.stop();
        sf::sleep(sf::seconds(0.15f));
        playPlainly(gameMusic, true, 0.5f);
    }
    const WaveFile played = recorder.played();

    // Play begins where the title music stops. Edges are found to a few hundredths
    // of a second, and the test's own stops of the two loops lie a thread's wake apart.
    constexpr double edge = 0.1;
    const std::vector<Stretch> title = heard(played, titleMusic);
    ASSERT_EQ(title.size(), 1u) << "the title music, once; heard:" << describe(title);
    const double playBegins = title[0].to;

    const std::vector<Stretch> music = heard(played, gameMusic);
    ASSERT_EQ(music.size(), 2u) << "the game music, then its file played plainly; heard:" << describe(music);
    EXPECT_GT(music[0].from, playBegins - edge) << "the title music stops where the game music starts";
    EXPECT_GT(music[0].length(), 3 * gameMusic.seconds) << "it loops";
    expectLevels(levels(played, gameMusic, music[0]), levels(played, gameMusic, music[1]), 0.1, "the game music");

    const std::vector<Stretch> dripping = heard(played, drip);
    ASSERT_EQ(dripping.size(), 1u) << "heard:" << describe(dripping);
    EXPECT_NEAR(dripping[0].from, playBegins, edge) << "the drip starts as play begins";
    EXPECT_NEAR(dripping[0].to, music[0].to, edge) << "and loops as long as the game music";
}

/// Puts the listener somewhere else while an audio object exists: the game never moves it.
class ListenerAt
{
public:
    explicit ListenerAt(sf::Vector3f position) { sf::Listener::setPosition(position); }
    ~ListenerAt() { sf::Listener::setPosition(0.f, 0.f, 0.f); }
    ListenerAt(const ListenerAt&) = delete;
    ListenerAt& operator=(const ListenerAt&) = delete;
};

/// How loud a source `distance` pixels away is heard by OpenAL's default model
/// (inverse distance, clamped) with a minimum distance of 200 and an attenuation of 5.
double dripGain(float distance)
{
    return 200.0 / (200.0 + 5.0 * (std::max(distance, 200.f) - 200.0));
}

float length(sf::Vector3f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

TEST_F(SoundsHeard, TheDripLoopsFromBesideTheAquariumHeardAboutTheListenerWhereverItStands)
{
    // Where the drip should be heard from, relative to the listener, in the scene's
    // (x, 0, y): at first the aquarium's corner; after a move, 556 left and 196 up of it.
    const sf::Vector3f atStart(1210.f, 0.f, 480.f);
    const sf::Vector2f move(-300.f, 150.f);
    const sf::Vector3f afterMove(1210.f - 300.f - 556.f, 0.f, 480.f + 150.f - 196.f);
    {
        const testing_support::Pinned<Scene> scene = tree.buildScene();
        const ListenerAt listener({-400.f, 0.f, 300.f});
        scene->waterDrip.playSound();
        sf::sleep(sf::seconds(0.6f));
        scene->waterDrip.sound.stop();
        sf::sleep(sf::seconds(0.15f));
        scene->moveWorld(move);
        scene->waterDrip.playSound();
        sf::sleep(sf::seconds(0.4f));
        scene->waterDrip.sound.stop();
        sf::sleep(sf::seconds(0.15f));

        // The same file from each of those directions, near enough to be heard at full gain.
        for (const sf::Vector3f& place : {atStart, afterMove})
        {
            sf::Sound reference(scene->waterDrip.buffer);
            reference.setRelativeToListener(true);
            reference.setPosition(place * (100.f / length(place)));
            reference.setMinDistance(200.f);
            reference.setLoop(true);
            reference.play();
            sf::sleep(sf::seconds(0.3f));
            reference.stop();
            sf::sleep(sf::seconds(0.15f));
        }
    }
    const WaveFile played = recorder.played();
    const std::vector<Stretch> stretches = heard(played, drip);
    ASSERT_EQ(stretches.size(), 4u) << "the drip twice, then the file from each place; heard:" << describe(stretches);
    EXPECT_GT(stretches[0].length(), 2 * drip.seconds) << "it loops";
    expectLevels(levels(played, drip, stretches[0]), levels(played, drip, stretches[2]), dripGain(length(atStart)),
                 "the drip before the house moved");
    expectLevels(levels(played, drip, stretches[1]), levels(played, drip, stretches[3]), dripGain(length(afterMove)),
                 "the drip after the house moved");
}

TEST_F(SoundsHeard, AFootstepPlaysOnceAtFullVolume)
{
    {
        const testing_support::Pinned<Scene> scene = tree.buildScene();
        // The character reaches column 2 on the eighth step.
        for (int step = 0; step < 8; ++step)
            scene->stepPlayer(RowDown, fixedStep);
        sf::sleep(sf::seconds(0.45f));
        playPlainly(footstep, false, 0.3f);
    }
    const WaveFile played = recorder.played();
    const std::vector<Stretch> stretches = heard(played, footstep);
    ASSERT_EQ(stretches.size(), 2u) << "one footstep, then its file played plainly; heard:" << describe(stretches);
    EXPECT_NEAR(stretches[0].length(), footstep.seconds, 0.05) << "once, not looped";
    expectLevels(levels(played, footstep, stretches[0]), levels(played, footstep, stretches[1]), 1.0, "the footstep");
}
} // namespace

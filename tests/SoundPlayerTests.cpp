/*
 * Checks SoundPlayer's two modes against quarter-second tone files that are written fresh into a
 * temporary folder for each test. An isMusic of zero loads the file into buffer and binds sound to
 * it; any other value opens the file as music instead. Each test builds a player, may call
 * playSound or playMusic, and then inspects the public buffer, sound and music members directly.
 * Decoding failures are checked through CapturedOutput, which keeps the program's own output apart
 * from SFML's error stream.
 */
#include "SoundPlayer.hpp"
#include "CapturedOutput.hpp"
#include "Files.hpp"
#include "Printers.hpp"

#include <SFML/Audio/SoundSource.hpp>
#include <SFML/System/Time.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using testing_support::CapturedOutput;
using testing_support::TempDir;

// A quarter second of mono tone at 22,050 samples per second.
const std::size_t toneSamples = 5512;

class SoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testing_support::writeTone(ogg, 0.25f);
        testing_support::writeTone(wav, 0.25f);
    }

    TempDir folder;
    // Declared after folder, so folder is constructed first and both paths can be taken from it;
    // SetUp then writes the two tones before each test body.
    const std::string ogg = folder.file("tone.ogg");
    const std::string wav = folder.file("tone.wav");
};

void expectEffect(const SoundPlayer& holder)
{
    // 0.25 s at 22,050 samples per second is 5512.5 samples, and the buffer holds the 5512 whole
    // ones.
    EXPECT_EQ(holder.buffer.getSampleCount(), toneSamples);
    // The sound must be bound to this player's own buffer.
    EXPECT_EQ(holder.sound.getBuffer(), &holder.buffer);
    EXPECT_EQ(holder.music.getDuration(), sf::Time::Zero);
}

void expectMusic(const SoundPlayer& holder)
{
    EXPECT_NEAR(holder.music.getDuration().asSeconds(), 0.25f, 0.01f);
    // Music mode leaves the effect side untouched: no samples are loaded and sound is bound to no
    // buffer at all.
    EXPECT_EQ(holder.buffer.getSampleCount(), 0u);
    EXPECT_EQ(holder.sound.getBuffer(), nullptr);
}

struct ModeCase
{
    const char* name;
    int isMusic;
    bool music;
};

class SoundPlayerMode : public SoundPlayerTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(SoundPlayerMode, OnlyZeroMakesAnEffectAndNothingStartsPlaying)
{
    for (const std::string& path : {ogg, wav})
    {
        SCOPED_TRACE(path);
        const SoundPlayer holder(path, GetParam().isMusic);
        if (GetParam().music)
            expectMusic(holder);
        else
            expectEffect(holder);
        EXPECT_EQ(holder.sound.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(holder.music.getStatus(), sf::SoundSource::Stopped);
    }
}

// Besides 0 and 1, a negative value, a larger value and the smallest int check that every nonzero
// value means music; each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(IsMusic, SoundPlayerMode,
                         ::testing::Values(ModeCase{"Zero", 0, false}, ModeCase{"One", 1, true},
                                           ModeCase{"MinusOne", -1, true}, ModeCase{"Seven", 7, true},
                                           ModeCase{"SmallestInt", INT_MIN, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& mode) { return std::string(mode.param.name); });

TEST_F(SoundPlayerTest, EachModePlaysItsOwnMemberAndTheOtherOperationIsSilent)
{
    SoundPlayer effect(wav, 0);
    effect.playSound();
    EXPECT_EQ(effect.sound.getStatus(), sf::SoundSource::Playing);
    // On an effect-mode player, playMusic must leave the never-opened music stopped.
    effect.playMusic();
    EXPECT_EQ(effect.music.getStatus(), sf::SoundSource::Stopped);
    // Stopped so the effect does not keep playing while the music-mode player is checked.
    effect.sound.stop();

    SoundPlayer music(ogg, 1);
    music.playMusic();
    EXPECT_EQ(music.music.getStatus(), sf::SoundSource::Playing);
    music.playSound();
    EXPECT_EQ(music.sound.getStatus(), sf::SoundSource::Stopped);
    music.music.stop();
}

TEST_F(SoundPlayerTest, FileThatCannotBeDecodedLeavesEitherModeSilentWithoutAMessageOfItsOwn)
{
    const std::vector<std::string> badFiles = {
        folder.file("missing.ogg"),   folder.file("missing.wav"),   folder.file("garbage.ogg"),
        folder.file("garbage.wav"),   folder.file("truncated.ogg"), folder.file("truncated.wav"),
    };
    testing_support::writeGarbage(badFiles[2], 3000);
    testing_support::writeGarbage(badFiles[3], 3000);
    testing_support::writeTruncatedCopy(ogg, badFiles[4], std::filesystem::file_size(ogg) / 2);
    // Cut inside the header, so there is not one sample to read.
    testing_support::writeTruncatedCopy(wav, badFiles[5], 24);

    for (const std::string& path : badFiles)
    {
        // Every bad file is tried in both modes, with a fresh player and a fresh capture each
        // time.
        for (int isMusic : {0, 1})
        {
            SCOPED_TRACE(path + (isMusic == 0 ? " as an effect" : " as music"));
            CapturedOutput output;
            std::unique_ptr<SoundPlayer> holder;
            // Built inside EXPECT_NO_THROW so that a throw is reported instead of ending the test;
            // the ASSERT then ends this case if no player was made.
            EXPECT_NO_THROW(holder = std::make_unique<SoundPlayer>(path, isMusic));
            ASSERT_NE(holder, nullptr);
            if (isMusic == 0)
            {
                EXPECT_NO_THROW(holder->playSound());
            }
            else
            {
                EXPECT_NO_THROW(holder->playMusic());
            }
            output.stop();

            // The player writes nothing itself; the only report is SFML's own message on its error
            // stream.
            EXPECT_EQ(output.direct(), "");
            EXPECT_NE(output.sfml().find("Failed to open"), std::string::npos) << output.sfml();
            EXPECT_EQ(holder->buffer.getSampleCount(), 0u);
            EXPECT_EQ(holder->music.getDuration(), sf::Time::Zero);
            EXPECT_EQ(holder->sound.getStatus(), sf::SoundSource::Stopped);
            EXPECT_EQ(holder->music.getStatus(), sf::SoundSource::Stopped);
            if (isMusic == 0)
            {
                // Even after a failed load, an effect-mode player still binds sound to its empty
                // buffer.
                EXPECT_EQ(holder->sound.getBuffer(), &holder->buffer);
            }
        }
    }
}

TEST_F(SoundPlayerTest, OpenMusicReportsWhetherTheFileCouldBeOpened)
{
    testing_support::writeGarbage(folder.file("garbage.ogg"), 3000);
    struct Case
    {
        const char* what;
        std::string path;
        bool opened;
    };
    const Case cases[] = {
        {"ogg tone", ogg, true},
        {"wav tone", wav, true},
        {"missing file", folder.file("missing.ogg"), false},
        {"garbage", folder.file("garbage.ogg"), false},
    };
    for (const Case& file : cases)
    {
        SCOPED_TRACE(file.what);
        // A music-mode player on a file that does not exist starts with no music, so any positive
        // duration afterwards can only come from openMusic.
        SoundPlayer holder(folder.file("nothing.ogg"), 1);
        EXPECT_EQ(holder.openMusic(file.path), file.opened);
        EXPECT_EQ(holder.music.getDuration() > sf::Time::Zero, file.opened);
    }
}
} // namespace

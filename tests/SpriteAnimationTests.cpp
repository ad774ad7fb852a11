/*
 * Tests SpriteAnimation, which cuts a sheet into a grid of equal frames and moves on by one column
 * once enough time has gathered across update calls. The constructor takes the sheet path, the
 * column and row counts and a frame rate. update takes a row, a time step and an optional hold on
 * a last frame; it stores the row and the time at once, but changes the picture only when the
 * column changes. Sheets are small generated images in a temporary folder, and time is fed in the
 * main loop's fixed step, so each expected count can be traced by hand.
 */
#include "SpriteAnimation.hpp"
#include "CapturedOutput.hpp"
#include "Files.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using testing_support::CapturedOutput;
using testing_support::TempDir;

// The main loop's fixed step of 1/60 second.
const sf::Time fixedStep = sf::microseconds(16666);

class SpriteAnimationTest : public ::testing::Test
{
protected:
    /// A sheet of width x height texels; the colours only make it a real picture.
    std::string sheet(const std::string& name, unsigned int width, unsigned int height)
    {
        // Each call writes the file again, so a test that reuses a name replaces the earlier
        // sheet.
        const std::string path = folder.file(name);
        testing_support::writeImage(path, width, height, [](unsigned int x, unsigned int y) {
            return sf::Color(static_cast<sf::Uint8>(x * 5), static_cast<sf::Uint8>(y * 7), 200);
        });
        return path;
    }

    TempDir folder;
};

/// Calls update with one whole frame time, so that every call changes the column once.
void advanceOneColumn(SpriteAnimation& animation, int row, bool holdLastFrame, int frameCount)
{
    // Passing frameTime itself means this call reaches the frame time on its own, whatever time
    // was already gathered.
    animation.update(row, animation.frameTime, holdLastFrame, frameCount);
}

TEST_F(SpriteAnimationTest, StartsOnTheFirstFrameWithTheSizeCutFromTheSheet)
{
    // 64 x 32 texels in 8 columns and 4 rows gives 8 x 8 frames; 20 frames per second gives a
    // frame time of 50,000 µs.
    SpriteAnimation animation(sheet("character.png", 64, 32), 8, 4, 20.f);

    EXPECT_EQ(animation.frame, 0);
    EXPECT_EQ(animation.row, 0);
    EXPECT_EQ(animation.frameWidth, 8u);
    EXPECT_EQ(animation.frameHeight, 8u);
    EXPECT_EQ(animation.elapsed, sf::Time::Zero);
    EXPECT_EQ(animation.blockedDirection, 4);
    EXPECT_EQ(animation.sprite.getTexture(), &animation.texture);
    // Only the first frame is cut from the sheet, not the whole texture.
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(0, 0, 8, 8));
    EXPECT_EQ(animation.sprite.getPosition(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(animation.sprite.getScale(), sf::Vector2f(1.f, 1.f));
}

struct TimingCase
{
    float framesPerSecond;
    sf::Int64 frameTimeMicroseconds;
    std::vector<int> changingCalls; ///< 1-based numbers of the calls that move the column
    sf::Int64 elapsedJustBeforeFirstChange;
};

// Lets gtest describe a failing parameter by its frame rate instead of by raw bytes.
void PrintTo(const TimingCase& timing, std::ostream* out)
{
    *out << timing.framesPerSecond << " frames per second";
}

class SpriteAnimationTiming : public SpriteAnimationTest, public ::testing::WithParamInterface<TimingCase>
{
};

TEST_P(SpriteAnimationTiming, ChangesTheColumnOnlyOnTheCallsThatReachTheFrameTime)
{
    const TimingCase& timing = GetParam();
    SpriteAnimation animation(sheet("sheet.png", 64, 32), 8, 4, timing.framesPerSecond);
    EXPECT_EQ(animation.frameTime.asMicroseconds(), timing.frameTimeMicroseconds);

    std::vector<int> columnChanges;
    std::vector<int> pictureChanges;
    // Runs up to the last expected change, so the animation ends on column 3 after exactly three
    // changes.
    for (int call = 1; call <= timing.changingCalls.back(); ++call)
    {
        const int frameBefore = animation.frame;
        const sf::IntRect pictureBefore = animation.sprite.getTextureRect();
        animation.update(0, fixedStep, false, 0);
        if (animation.frame != frameBefore)
            columnChanges.push_back(call);
        if (animation.sprite.getTextureRect() != pictureBefore)
            pictureChanges.push_back(call);
        // At 20 fps, three steps of 16,666 µs gather 49,998 µs, still short of 50,000, so the
        // fourth step makes the change; at 10 fps, six steps gather 99,996 µs and the seventh
        // reaches 100,000.
        if (call == timing.changingCalls.front() - 1)
        {
            EXPECT_EQ(animation.elapsed.asMicroseconds(), timing.elapsedJustBeforeFirstChange);
        }
        if (call == timing.changingCalls.front())
        {
            // Reaching the frame time resets elapsed to zero instead of keeping the surplus, which
            // keeps the changes evenly spaced, every 4 or every 7 calls.
            EXPECT_EQ(animation.elapsed, sf::Time::Zero);
        }
    }

    EXPECT_EQ(columnChanges, timing.changingCalls);
    EXPECT_EQ(pictureChanges, timing.changingCalls);
    EXPECT_EQ(animation.frame, 3);
    // Column 3 of row 0 starts at 3 × 8 = 24 texels.
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(24, 0, 8, 8));
}

INSTANTIATE_TEST_SUITE_P(FixedStep, SpriteAnimationTiming,
                         ::testing::Values(TimingCase{20.f, 50000, {4, 8, 12}, 49998},
                                           TimingCase{10.f, 100000, {7, 14, 21}, 99996}),
                         [](const ::testing::TestParamInfo<TimingCase>& timing) {
                             return "At" + std::to_string(static_cast<int>(timing.param.framesPerSecond)) +
                                    "FramesPerSecond";
                         });

TEST_F(SpriteAnimationTest, OneCallChangesTheColumnAtMostOnceAndDropsTheSurplus)
{
    struct Case
    {
        const char* what;
        sf::Int64 stepMicroseconds;
        int frameAfter;
        sf::Int64 elapsedAfter;
    };
    // 175,000 µs holds three and a half frame times, yet it moves only one column and leaves
    // elapsed at zero, so the surplus is dropped.
    const Case cases[] = {
        {"just short of the frame time", 49999, 0, 49999},
        {"exactly the frame time", 50000, 1, 0},
        {"three and a half frame times", 175000, 1, 0},
        {"a whole second", 1000000, 1, 0},
    };
    const std::string path = sheet("sheet.png", 64, 32);
    for (const Case& step : cases)
    {
        SCOPED_TRACE(step.what);
        SpriteAnimation animation(path, 8, 4, 20.f);
        animation.update(0, sf::microseconds(step.stepMicroseconds), false, 0);
        EXPECT_EQ(animation.frame, step.frameAfter);
        EXPECT_EQ(animation.elapsed.asMicroseconds(), step.elapsedAfter);
    }
}

TEST_F(SpriteAnimationTest, StoresTheRowAtOnceButShowsItOnlyAtTheNextColumnChange)
{
    SpriteAnimation animation(sheet("character.png", 64, 32), 8, 4, 20.f);

    const int rowsOfTheFirstCalls[] = {2, 3, 1};
    for (int row : rowsOfTheFirstCalls)
    {
        // The row is stored at once, but after three calls of 16,666 µs only 49,998 µs has
        // gathered, so the picture stays on row 0.
        animation.update(row, fixedStep, false, 0);
        EXPECT_EQ(animation.row, row);
        EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(0, 0, 8, 8)) << "row " << row;
    }

    // Time gathered on the other rows counts: this 4th call reaches the frame time.
    animation.update(3, fixedStep, false, 0);
    EXPECT_EQ(animation.frame, 1);
    // Column 1 of row 3: x = 1 × 8 and y = 3 × 8.
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(8, 24, 8, 8));

    animation.update(1, fixedStep, false, 0);
    EXPECT_EQ(animation.row, 1);
    // The new row is stored, but the picture keeps row 3 until the next column change.
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(8, 24, 8, 8));
}

TEST_F(SpriteAnimationTest, HeldAnimationCountsUpToTheLastOfItsFramesAndStillTakesUpTheRow)
{
    struct Case
    {
        const char* what;
        bool holdLastFrame;
        int frameCount;
        std::vector<int> columns; ///< after each column change
    };
    // With a hold, the column stops at frameCount − 1, and a count of 0 or 1 never moves it; a
    // count above the sheet's 5 columns never stops it, so the sheet width wraps it to 0 first.
    const Case cases[] = {
        {"held with 5 frames stops on column 4", true, 5, {1, 2, 3, 4, 4, 4, 4}},
        {"held with 0 frames never moves", true, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"held with 1 frame never moves", true, 1, {0, 0, 0, 0, 0, 0, 0}},
        {"held beyond the 5 columns wraps first and loops", true, 8, {1, 2, 3, 4, 0, 1, 2}},
        {"not held, the frame count plays no part", false, 2, {1, 2, 3, 4, 0, 1, 2}},
    };
    // A balloon-like sheet of 5 columns, with a second row to show that the row follows.
    const std::string path = sheet("balloon.png", 50, 20);
    for (const Case& held : cases)
    {
        SCOPED_TRACE(held.what);
        // 50 x 20 texels in 5 columns and 2 rows gives 10 x 10 frames, with row 1 at y = 10.
        SpriteAnimation animation(path, 5, 2, 10.f);
        std::vector<int> columns;
        for (std::size_t change = 0; change < held.columns.size(); ++change)
        {
            advanceOneColumn(animation, 1, held.holdLastFrame, held.frameCount);
            columns.push_back(animation.frame);
            // Each change shows row 1, including held changes that leave the column where it was.
            EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(animation.frame * 10, 10, 10, 10))
                << "change " << change + 1;
        }
        EXPECT_EQ(columns, held.columns);
    }
}

TEST_F(SpriteAnimationTest, BalloonHeldOnFiveFramesMovesOnEverySeventhStepUpToColumnFour)
{
    SpriteAnimation balloon(sheet("balloon.png", 50, 10), 5, 1, 10.f);

    std::vector<int> columns;
    std::vector<int> expected;
    for (int call = 1; call <= 42; ++call)
    {
        // At 10 fps the frame time of 100,000 µs is reached on every seventh step of 16,666 µs, so
        // after call n the column is n / 7, capped at 4 by the hold on 5 frames.
        balloon.update(0, fixedStep, true, 5);
        columns.push_back(balloon.frame);
        expected.push_back(std::min(call / 7, 4));
    }
    EXPECT_EQ(columns, expected);
}

TEST_F(SpriteAnimationTest, WrapsWhenTheFrameToShowStartsAtTheTextureWidth)
{
    struct Case
    {
        const char* what;
        unsigned int sheetWidth;
        unsigned int frameWidth;
        std::vector<int> columns; ///< after each column change
    };
    // 100 / 8 gives frames 12 texels wide. Column 8 starts at 96, still inside the sheet though it
    // reaches past its edge, so only column 9, at 108, wraps. On the 64-texel sheet, column 8
    // starts at exactly 64 and wraps.
    const Case cases[] = {
        {"64 texels in 8 columns wrap after column 7", 64, 8, {1, 2, 3, 4, 5, 6, 7, 0, 1}},
        {"100 texels in 8 columns run through column 8", 100, 12, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}},
    };
    for (const Case& sheetCase : cases)
    {
        SCOPED_TRACE(sheetCase.what);
        SpriteAnimation animation(sheet("wide.png", sheetCase.sheetWidth, 32), 8, 4, 20.f);
        ASSERT_EQ(animation.frameWidth, sheetCase.frameWidth);

        std::vector<int> columns;
        for (std::size_t change = 0; change < sheetCase.columns.size(); ++change)
        {
            advanceOneColumn(animation, 2, false, 0);
            columns.push_back(animation.frame);
            // Row 2 puts the top of every frame at y = 16.
            const int left = animation.frame * static_cast<int>(sheetCase.frameWidth);
            EXPECT_EQ(animation.sprite.getTextureRect(),
                      sf::IntRect(left, 16, static_cast<int>(sheetCase.frameWidth), 8))
                << "change " << change + 1;
        }
        EXPECT_EQ(columns, sheetCase.columns);
    }
}

TEST_F(SpriteAnimationTest, SetFrameShowsAFrameWithoutTouchingTheAnimationState)
{
    SpriteAnimation animation(sheet("character.png", 64, 32), 8, 4, 20.f);
    for (int change = 0; change < 3; ++change)
        advanceOneColumn(animation, 2, false, 0);
    // Three whole frame times give column 3 with elapsed reset, and one more fixed step leaves
    // 16,666 µs gathered.
    animation.update(2, fixedStep, false, 0);
    ASSERT_EQ(animation.frame, 3);

    // setFrame changes only the texture rectangle; frame, row and elapsed stay as update left
    // them.
    animation.setFrame(0, 0);
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(0, 0, 8, 8));
    EXPECT_EQ(animation.frame, 3);
    EXPECT_EQ(animation.row, 2);
    EXPECT_EQ(animation.elapsed, fixedStep);

    // Nor is a frame outside the sheet refused.
    animation.setFrame(9, 5);
    // Column 9 and row 5 give (72, 40), past the edge of the 64 x 32 sheet.
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(72, 40, 8, 8));

    // The next change goes on from `frame`, on the row of the update.
    animation.update(2, animation.frameTime - fixedStep, false, 0);
    // frameTime − fixedStep added to the 16,666 µs already gathered makes exactly 50,000 µs.
    // Reaching the frame time exactly is enough for a change, so column 4 of row 2 shows at (32,
    // 16).
    EXPECT_EQ(animation.frame, 4);
    EXPECT_EQ(animation.sprite.getTextureRect(), sf::IntRect(32, 16, 8, 8));
}

TEST_F(SpriteAnimationTest, IntersectsOnlyWhenTheFrameBoundsOverlapWithPositiveArea)
{
    // The sheet is 64 x 32 but one frame is 8 x 8; placed at (10, 20) and scaled
    // by 2, the character covers x 10..26 and y 20..36.
    SpriteAnimation character(sheet("character.png", 64, 32), 8, 4, 20.f);
    character.sprite.setPosition(10.f, 20.f);
    character.sprite.setScale(2.f, 2.f);

    sf::Texture square;
    ASSERT_TRUE(square.create(4, 4));

    struct Case
    {
        const char* what;
        sf::Vector2f position;
        float scale;
        bool expected;
    };
    // In the first five cases the 4 x 4 square only shares an edge or a corner, so touching
    // without area does not count. The ninth lies where the whole sheet would reach at scale 2
    // (128 pixels wide), which shows that only the frame's bounds are used.
    const Case cases[] = {
        {"sharing the left edge", {6.f, 24.f}, 1.f, false},
        {"sharing the right edge", {26.f, 24.f}, 1.f, false},
        {"sharing the top edge", {14.f, 16.f}, 1.f, false},
        {"sharing the bottom edge", {14.f, 36.f}, 1.f, false},
        {"touching a corner only", {6.f, 16.f}, 1.f, false},
        {"overlapping by one pixel", {7.f, 17.f}, 1.f, true},
        {"lying inside", {14.f, 24.f}, 1.f, true},
        {"covering it whole", {0.f, 0.f}, 20.f, true},
        {"beside the frame but where the whole sheet would reach", {40.f, 24.f}, 1.f, false},
        {"far away", {300.f, 300.f}, 1.f, false},
    };
    for (const Case& other : cases)
    {
        SCOPED_TRACE(other.what);
        sf::Sprite sprite(square);
        sprite.setPosition(other.position);
        sprite.setScale(other.scale, other.scale);
        EXPECT_EQ(character.intersects(sprite), other.expected);
    }
}

TEST_F(SpriteAnimationTest, SheetThatFailsToLoadIsEmptyStaysOnColumnZeroAndTouchesNothing)
{
    const std::string good = sheet("good.png", 64, 32);
    const std::vector<testing_support::BrokenFile> cases = testing_support::writeBrokenFiles(good);

    sf::Texture big;
    ASSERT_TRUE(big.create(16, 16));
    sf::Sprite everywhere(big);
    // Scaled to 1600 x 1600 from the origin, this sprite covers the point (50, 50) where the
    // animation is placed.
    everywhere.setScale(100.f, 100.f);

    for (const testing_support::BrokenFile& bad : cases)
    {
        SCOPED_TRACE(bad.what);
        CapturedOutput output;
        std::unique_ptr<SpriteAnimation> animation;
        EXPECT_NO_THROW(animation = std::make_unique<SpriteAnimation>(bad.path, 8, 4, 20.f));
        output.stop();
        ASSERT_NE(animation, nullptr);

        EXPECT_EQ(output.direct(), "");
        EXPECT_NE(output.sfml().find("Failed to load image"), std::string::npos);
        // A sheet that fails to load gives zero-sized frames and an empty texture rectangle.
        EXPECT_EQ(animation->frameWidth, 0u);
        EXPECT_EQ(animation->frameHeight, 0u);
        EXPECT_EQ(animation->sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));

        animation->sprite.setPosition(50.f, 50.f);
        // Empty frame bounds have no overlap of positive area, so even a sprite covering the whole
        // spot does not intersect.
        EXPECT_FALSE(animation->intersects(everywhere));

        // With a frame width of 0, every column starts at x 0, which already reaches the empty
        // texture's width, so the wrap shown above keeps the column at 0.
        for (int change = 1; change <= 10; ++change)
        {
            advanceOneColumn(*animation, 1, false, 0);
            EXPECT_EQ(animation->frame, 0) << "change " << change;
        }
    }
}
} // namespace

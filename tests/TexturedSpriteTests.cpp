/*
 * Tests a type that loads a picture file into its own texture and points its sprite at it, using
 * PNG files written into a temporary folder that belongs to the fixture. It checks that bounds
 * equal the picture size and then follow scale and position, and that a second load replaces the
 * pixels while the sprite keeps its first rectangle. It also checks that each broken variant of a
 * good file, as produced by a helper, leaves zero-size texture and bounds, with no exception and
 * only SFML's own message.
 */
#include "TexturedSprite.hpp"
#include "CapturedOutput.hpp"
#include "Files.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
using testing_support::CapturedOutput;
using testing_support::TempDir;

class TexturedSpriteTest : public ::testing::Test
{
protected:
    std::string writePicture(const std::string& name, unsigned int width, unsigned int height)
    {
        const std::string path = folder.file(name);
        // Red is 9x and green is 11y, so the pixels differ across the picture; writing under the
        // same name again overwrites the earlier file.
        testing_support::writeImage(path, width, height, [](unsigned int x, unsigned int y) {
            return sf::Color(static_cast<sf::Uint8>(x * 9), static_cast<sf::Uint8>(y * 11), 90);
        });
        return path;
    }

    TempDir folder;
};

TEST_F(TexturedSpriteTest, BoundsAreTheWholePictureThroughTheOwnersScaleAndPosition)
{
    struct Case
    {
        const char* what;
        unsigned int width;
        unsigned int height;
        float scale;
        sf::Vector2f position;
    };
    const Case cases[] = {
        {"as loaded", 30, 20, 1.f, {0.f, 0.f}},
        {"enlarged and moved", 30, 20, 2.5f, {100.f, -40.f}},
        {"shrunk to a fractional place", 7, 13, 0.5f, {3.25f, 8.f}},
    };
    for (const Case& placed : cases)
    {
        SCOPED_TRACE(placed.what);
        TexturedSprite picture(writePicture("picture.png", placed.width, placed.height));
        const float width = static_cast<float>(placed.width);
        const float height = static_cast<float>(placed.height);

        EXPECT_EQ(picture.sprite.getTexture(), &picture.texture);
        EXPECT_EQ(picture.sprite.getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(placed.width), static_cast<int>(placed.height)));
        EXPECT_EQ(picture.sprite.getLocalBounds(), sf::FloatRect(0.f, 0.f, width, height));
        EXPECT_EQ(picture.sprite.getGlobalBounds(), sf::FloatRect(0.f, 0.f, width, height));

        picture.sprite.setScale(placed.scale, placed.scale);
        picture.sprite.setPosition(placed.position);
        // Global bounds are the position plus scale times size; for example, 2.5 on 30 by 20 at
        // (100, -40) gives (100, -40, 75, 50).
        EXPECT_EQ(picture.sprite.getGlobalBounds(),
                  sf::FloatRect(placed.position.x, placed.position.y, placed.scale * width, placed.scale * height));
    }
}

TEST_F(TexturedSpriteTest, SecondLoadReplacesThePixelsButKeepsTheFirstRectangle)
{
    TexturedSprite picture(writePicture("small.png", 30, 20));
    picture.load(writePicture("large.png", 50, 40));

    EXPECT_EQ(picture.texture.getSize(), sf::Vector2u(50, 40));
    EXPECT_EQ(picture.sprite.getTexture(), &picture.texture);
    // The rectangle stays 30 by 20, so only the top-left part of the 50 by 40 texture is shown.
    EXPECT_EQ(picture.sprite.getTextureRect(), sf::IntRect(0, 0, 30, 20));
    EXPECT_EQ(picture.sprite.getGlobalBounds(), sf::FloatRect(0.f, 0.f, 30.f, 20.f));
}

TEST_F(TexturedSpriteTest, PictureThatFailsToLoadGivesZeroSizeBoundsSilently)
{
    const std::string good = writePicture("good.png", 40, 30);
    const std::vector<testing_support::BrokenFile> cases = testing_support::writeBrokenFiles(good);

    for (const testing_support::BrokenFile& bad : cases)
    {
        SCOPED_TRACE(bad.what);
        CapturedOutput output;
        std::unique_ptr<TexturedSprite> picture;
        // Building inside EXPECT_NO_THROW turns a throw into a failed case; the ASSERT_NE below
        // then stops that case, because nothing was built.
        EXPECT_NO_THROW(picture = std::make_unique<TexturedSprite>(bad.path));
        // Capture ends before the checks, so only what construction printed is compared.
        output.stop();
        ASSERT_NE(picture, nullptr);

        // SFML reports the failure itself; the class adds nothing of its own.
        EXPECT_EQ(output.direct(), "");
        // rfind at position 0 tests that SFML's text begins with the message.
        EXPECT_EQ(output.sfml().rfind("Failed to load image", 0), 0u) << output.sfml();

        EXPECT_EQ(picture->texture.getSize(), sf::Vector2u(0, 0));
        EXPECT_EQ(picture->sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));
        picture->sprite.setScale(3.f, 3.f);
        picture->sprite.setPosition(50.f, 60.f);
        const sf::FloatRect bounds = picture->sprite.getGlobalBounds();
        EXPECT_EQ(bounds, sf::FloatRect(50.f, 60.f, 0.f, 0.f));
        // A zero-size rectangle at (50, 60) must not intersect even an area that contains its
        // corner.
        EXPECT_FALSE(bounds.intersects(sf::FloatRect(0.f, 0.f, 500.f, 500.f)));
    }
}
} // namespace

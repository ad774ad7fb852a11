#include "Layout.hpp"
#include "Files.hpp"
#include "Printers.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// The committed pixel font, read through SFML (FreeType) as the game reads it.
namespace
{
const std::string fontPath = (testing_support::sourceRoot() / Layout::fontPath).string();

// At 16 pixels per em one font pixel is exactly 2 x 2 screen pixels.
constexpr unsigned int exactSize = 16;
constexpr int screenPixelsPerFontPixel = 2;

class GeneratedFont : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(font.loadFromFile(fontPath)); }

    /// `text` drawn in black at `position` on a white `width` x `height` picture.
    sf::Image draw(const sf::Text& text, unsigned int width, unsigned int height)
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width, height));
        target.clear(sf::Color::White);
        target.draw(text);
        target.display();
        return target.getTexture().copyToImage();
    }

    sf::Text blackText(const std::string& string, unsigned int size, sf::Vector2f position)
    {
        sf::Text text(string, font, size);
        text.setFillColor(sf::Color::Black);
        text.setPosition(position);
        return text;
    }

    sf::Font font;
};

std::uint32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t offset, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes.at(offset + static_cast<std::size_t>(i));
    return value;
}

/// The sum of big-endian 32-bit words over `length` bytes, zero-padded.
std::uint32_t checksum(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t length)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4)
        for (std::size_t j = 0; j < 4; ++j)
            sum += (i + j < length ? std::uint32_t{bytes.at(offset + i + j)} : 0u) << (24 - 8 * j);
    return sum;
}

// Stricter readers than FreeType check what FreeType lets pass: the tables a
// TrueType-outline font needs, each in the file, aligned and with its checksum.
TEST(GeneratedFontFile, HoldsEveryRequiredTableWithCorrectChecksums)
{
    std::ifstream file(fontPath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(bigEndian(bytes, 0, 4), 0x00010000u) << "not TrueType outlines";

    std::set<std::string> tags;
    const std::size_t tableCount = bigEndian(bytes, 4, 2);
    for (std::size_t t = 0; t < tableCount; ++t)
    {
        const std::size_t record = 12 + 16 * t;
        const std::string tag(bytes.begin() + static_cast<long>(record), bytes.begin() + static_cast<long>(record) + 4);
        SCOPED_TRACE("table " + tag);
        tags.insert(tag);
        const std::size_t offset = bigEndian(bytes, record + 8, 4);
        const std::size_t length = bigEndian(bytes, record + 12, 4);
        ASSERT_LE(offset + length, bytes.size());
        EXPECT_EQ(offset % 4, 0u);
        std::uint32_t sum = checksum(bytes, offset, length);
        if (tag == "head")
            sum -= bigEndian(bytes, offset + 8, 4);  // its checksum is taken with the adjustment at zero
        EXPECT_EQ(sum, bigEndian(bytes, record + 4, 4));
    }
    for (const char* required : {"OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name", "post"})
        EXPECT_EQ(tags.count(required), 1u) << required;
    EXPECT_EQ(checksum(bytes, 0, bytes.size()), 0xB1B0AFBAu) << "checkSumAdjustment";
}

bool isInk(sf::Color colour)
{
    return colour.r < 128;
}

TEST_F(GeneratedFont, IsThePixelEmulatorFamily)
{
    EXPECT_EQ(font.getInfo().family, "Pixel Emulator");
}

TEST_F(GeneratedFont, HasItsOwnEqualWidthGlyphForEveryPrintableCharacter)
{
    // A character the font lacks falls back to the missing-glyph box.
    const sf::Glyph missing = font.getGlyph(0x2603, exactSize, false);
    for (sf::Uint32 c = 32; c <= 126; ++c)
    {
        SCOPED_TRACE("character " + std::string(1, static_cast<char>(c)));
        const sf::Glyph glyph = font.getGlyph(c, exactSize, false);
        EXPECT_FLOAT_EQ(glyph.advance, 6.f * screenPixelsPerFontPixel);
        EXPECT_NE(glyph.textureRect, missing.textureRect);
        if (c == ' ')
            continue;
        EXPECT_GT(glyph.bounds.width, 0.f);
        EXPECT_GT(glyph.bounds.height, 0.f);
        // Nothing reaches above the capitals or below the descenders.
        EXPECT_GE(glyph.bounds.top, -7.f * screenPixelsPerFontPixel);
        EXPECT_LE(glyph.bounds.top + glyph.bounds.height, 2.f * screenPixelsPerFontPixel);
    }
}

struct GlyphPicture
{
    const char* name;
    char character;
    std::vector<std::string> rows;  ///< The design, from the top; the eighth and ninth rows hang below the baseline.
};

void PrintTo(const GlyphPicture& picture, std::ostream* out)
{
    *out << '\'' << picture.character << '\'';
}

class GeneratedFontGlyph : public GeneratedFont, public ::testing::WithParamInterface<GlyphPicture>
{
};

// Drawn at the exact size, a glyph is its pixel design, each pixel a 2 x 2 block,
// standing on the baseline: no pixel lost, added, shifted or mirrored.
TEST_P(GeneratedFontGlyph, DrawsItsPixelDesignOnTheBaseline)
{
    const GlyphPicture& design = GetParam();
    const sf::Vector2f origin(4.f, 4.f);
    const sf::Image picture = draw(blackText(std::string(1, design.character), exactSize, origin), 20, 28);

    // sf::Text puts the baseline one character size below its position; the
    // design's top row starts seven font pixels above it.
    const sf::Vector2i designTop(static_cast<int>(origin.x),
                                 static_cast<int>(origin.y) + static_cast<int>(exactSize) - 7 * screenPixelsPerFontPixel);
    std::string expected, actual;
    for (int y = 0; y < static_cast<int>(picture.getSize().y); ++y)
    {
        for (int x = 0; x < static_cast<int>(picture.getSize().x); ++x)
        {
            const int column = (x - designTop.x) / screenPixelsPerFontPixel;
            const int row = (y - designTop.y) / screenPixelsPerFontPixel;
            const bool designed = x >= designTop.x && y >= designTop.y && column < 5
                                  && row < static_cast<int>(design.rows.size());
            const bool inked = designed && design.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#';
            expected += inked ? '#' : '.';
            actual += isInk(picture.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y))) ? '#' : '.';
        }
        expected += '\n';
        actual += '\n';
    }
    EXPECT_EQ(actual, expected);
}

// A hole (A), a descender with a hole (g), pixels touching only at corners (%)
// and a dot apart from its stem (i).
INSTANTIATE_TEST_SUITE_P(Designs, GeneratedFontGlyph,
                         ::testing::Values(GlyphPicture{"A", 'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
                                           GlyphPicture{"g", 'g', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####",
                                                              "....#", ".###."}},
                                           GlyphPicture{"percent", '%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
                                           GlyphPicture{"i", 'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}}),
                         [](const ::testing::TestParamInfo<GlyphPicture>& glyph) { return std::string(glyph.param.name); });

class GeneratedFontSize : public GeneratedFont, public ::testing::WithParamInterface<unsigned int>
{
};

// At any size, including ones where pixels fall between screen pixels, the text
// leaves ink across its whole box and none outside it.
TEST_P(GeneratedFontSize, InksTheTextBoxAndNothingElse)
{
    const sf::Text text = blackText("Velmora 42!", GetParam(), {10.f, 10.f});
    const sf::Image picture = draw(text, 420, 80);
    const sf::FloatRect box = text.getGlobalBounds();

    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (unsigned int y = 0; y < picture.getSize().y; ++y)
        for (unsigned int x = 0; x < picture.getSize().x; ++x)
            if (isInk(picture.getPixel(x, y)))
            {
                left = std::min(left, static_cast<int>(x));
                right = std::max(right, static_cast<int>(x));
                top = std::min(top, static_cast<int>(y));
                bottom = std::max(bottom, static_cast<int>(y));
            }
    ASSERT_GE(right, 0) << "no ink at all";
    EXPECT_GE(left, box.left - 1.f);
    EXPECT_LE(right + 1, box.left + box.width + 1.f);
    EXPECT_GE(top, box.top - 1.f);
    EXPECT_LE(bottom + 1, box.top + box.height + 1.f);
    EXPECT_GE(right + 1 - left, 0.9f * box.width);
    EXPECT_GE(bottom + 1 - top, 0.9f * box.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedFontSize, ::testing::Values(8u, 13u, 16u, 24u, 40u));
} // namespace

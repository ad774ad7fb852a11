/*
 * Compares pictures pixel by pixel and checks what a window shows. captureWindow reads the
 * window's current frame back into an image. expectPictureShown uses texelUnder to map each frame
 * pixel inside a drawn picture to the texel under its centre, and reports GoogleTest failures
 * where an opaque, uncovered texel is not shown exactly.
 */
#include "WindowCapture.hpp"

#include "Printers.hpp"

#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace testing_support
{
bool samePixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return false;
    // Four bytes per RGBA pixel; empty images of equal size are equal without reading their
    // buffers.
    const std::size_t bytes = std::size_t{a.getSize().x} * a.getSize().y * 4;
    return bytes == 0 || std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

sf::Image captureWindow(const sf::RenderWindow& window)
{
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

namespace
{
/// The texel a pixel's centre falls on along one axis of a drawn picture, or -1
/// outside it or too near a texel's edge (1/50 of a pixel) to be sure of.
int texelUnder(unsigned int pixel, float position, float scale, unsigned int size)
{
    // Pixel to texel along one axis: with the picture at 4 and scale 3, pixel 9 has its centre at
    // 9.5, so u is about 1.83 and the texel is 1.
    const float u = (static_cast<float>(pixel) + 0.5f - position) / scale;
    if (u < 0.f || u >= static_cast<float>(size) || std::fabs(u - std::round(u)) * std::fabs(scale) < 0.02f)
        return -1;
    return static_cast<int>(std::floor(u));
}
} // namespace

int expectPictureShown(const sf::Image& frame, const sf::Image& picture, sf::Vector2f position, sf::Vector2f scale,
                       const Cover& covered, const std::string& what)
{
    const sf::Vector2u size = picture.getSize();
    const sf::Vector2f far(position.x + scale.x * static_cast<float>(size.x), position.y + scale.y * static_cast<float>(size.y));
    // A negative scale places `far` before `position`, hence min and max; both ends are widened to
    // whole pixels and clamped into the frame.
    const auto first = [](float a, float b) { return static_cast<unsigned int>(std::max(0.f, std::floor(std::min(a, b)))); };
    const auto last = [](float a, float b, unsigned int limit) {
        return static_cast<unsigned int>(std::clamp(std::ceil(std::max(a, b)), 0.f, static_cast<float>(limit)));
    };
    int checked = 0;
    int wrong = 0;
    for (unsigned int y = first(position.y, far.y); y < last(position.y, far.y, frame.getSize().y); ++y)
        for (unsigned int x = first(position.x, far.x); x < last(position.x, far.x, frame.getSize().x); ++x)
        {
            const int tx = texelUnder(x, position.x, scale.x, size.x);
            const int ty = texelUnder(y, position.y, scale.y, size.y);
            if (tx < 0 || ty < 0)
                continue;
            const sf::Color texel = picture.getPixel(static_cast<unsigned int>(tx), static_cast<unsigned int>(ty));
            // A texel that is not fully opaque mixes with what lies beneath and has no single
            // expected colour.
            if (texel.a != 255 || covered(x, y))
                continue;
            ++checked;
            // Each mismatch is counted, but only the first three get their own failure message.
            if (frame.getPixel(x, y) != texel && ++wrong <= 3)
                ADD_FAILURE() << what << ": texel (" << tx << ", " << ty << ") shows "
                              << ::testing::PrintToString(frame.getPixel(x, y)) << " at (" << x << ", " << y
                              << "), expected " << ::testing::PrintToString(texel);
        }
    EXPECT_EQ(wrong, 0) << what << ": " << wrong << " of " << checked << " pixels wrong";
    return checked;
}
} // namespace testing_support

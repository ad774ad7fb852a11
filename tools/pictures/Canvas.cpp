/*
 * Wraps an sf::Image in drawing operations for pixel art. Every write goes through set, which
 * drops coordinates outside the picture, and most shapes go through blend, which lays a colour
 * over the existing texel by its alpha. get returns transparent outside the picture, so neighbour
 * tests and pasting need no bounds checks. mirrored and enlarged return new canvases, and save
 * writes the image after making its folders.
 */
#include "Canvas.hpp"

#include "AssetFile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

Canvas::Canvas(unsigned int width, unsigned int height, sf::Color fill)
{
    m_image.create(width, height, fill);
}

unsigned int Canvas::getWidth() const
{
    return m_image.getSize().x;
}

unsigned int Canvas::getHeight() const
{
    return m_image.getSize().y;
}

bool Canvas::contains(int x, int y) const
{
    return x >= 0 && y >= 0 && static_cast<unsigned int>(x) < getWidth() && static_cast<unsigned int>(y) < getHeight();
}

sf::Color Canvas::get(int x, int y) const
{
    return contains(x, y) ? m_image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y))
                          : sf::Color::Transparent;
}

void Canvas::set(int x, int y, sf::Color colour)
{
    if (contains(x, y))
        m_image.setPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y), colour);
}

void Canvas::blend(int x, int y, sf::Color colour)
{
    // Fully transparent colours change nothing, and fully opaque ones simply replace the texel
    // without the float arithmetic.
    if (!contains(x, y) || colour.a == 0)
        return;
    if (colour.a == 255)
    {
        set(x, y, colour);
        return;
    }
    const sf::Color below = get(x, y);
    // Source-over compositing: a is the top colour's weight, b what is left to the texel below,
    // and out the combined coverage. For alpha 128 over an opaque texel, a ≈ 0.502, b ≈ 0.498 and
    // out = 1, so the result is opaque.
    const float a = colour.a / 255.f;
    const float b = below.a / 255.f * (1.f - a);
    const float out = a + b;
    // Dividing by out keeps a translucent colour over a transparent texel at its own colour: there
    // b is 0, out equals a, and each channel returns top.
    auto channel = [&](sf::Uint8 top, sf::Uint8 bottom)
    { return static_cast<sf::Uint8>(std::lround((top * a + bottom * b) / out)); };
    set(x, y, sf::Color(channel(colour.r, below.r), channel(colour.g, below.g), channel(colour.b, below.b),
                        static_cast<sf::Uint8>(std::lround(out * 255.f))));
}

void Canvas::fillRect(int left, int top, int width, int height, sf::Color colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            blend(x, y, colour);
}

void Canvas::outlineRect(int left, int top, int width, int height, sf::Color colour)
{
    fillRect(left, top, width, 1, colour);
    fillRect(left, top + height - 1, width, 1, colour);
    // The sides start one below the top row and end one above the bottom, so translucent corners
    // are not blended twice.
    fillRect(left, top + 1, 1, height - 2, colour);
    fillRect(left + width - 1, top + 1, 1, height - 2, colour);
}

void Canvas::eraseRect(int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            set(x, y, sf::Color::Transparent);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, sf::Color colour)
{
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    // The loop box is widened to whole texels, and a texel is kept when its centre, scaled by the
    // radii, lies inside the unit circle.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.f)
                blend(x, y, colour);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, sf::Color colour)
{
    // Bresenham, so diagonal strokes stay one texel wide.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // error measures the drift from the ideal line, with dy negative. From (0,0) to (2,1): error
    // 1, then (1,1) after both steps, then (2,1) after an x step only.
    int error = dx + dy;
    for (;;)
    {
        blend(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy)
        {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx)
        {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::outlineShapes(sf::Color colour)
{
    const int w = static_cast<int>(getWidth());
    const int h = static_cast<int>(getHeight());
    // Edges are found in a full pass before any is painted, so new outline texels are not taken
    // for shape and the ring stays one texel thick; any alpha above zero counts as shape.
    std::vector<bool> edge(static_cast<std::size_t>(w * h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (get(x, y).a == 0 &&
                (get(x - 1, y).a > 0 || get(x + 1, y).a > 0 || get(x, y - 1).a > 0 || get(x, y + 1).a > 0))
                edge[static_cast<std::size_t>(x + y * w)] = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (edge[static_cast<std::size_t>(x + y * w)])
                set(x, y, colour);
}

void Canvas::recolour(sf::Color from, sf::Color to)
{
    for (int y = 0; y < static_cast<int>(getHeight()); ++y)
        for (int x = 0; x < static_cast<int>(getWidth()); ++x)
            if (get(x, y) == from)
                set(x, y, to);
}

void Canvas::paste(const Canvas& source, int x, int y)
{
    for (int sy = 0; sy < static_cast<int>(source.getHeight()); ++sy)
        for (int sx = 0; sx < static_cast<int>(source.getWidth()); ++sx)
            blend(x + sx, y + sy, source.get(sx, sy));
}

void Canvas::drawSprite(const Canvas& source, sf::IntRect area, float x, float y, float scaleX, float scaleY)
{
    // With a negative scale, right lies left of x, hence min and max. With scale -2 at x 10 over a
    // 3-wide area, pixels 4 to 9 are covered, and pixel 9 gives u = (9.5 - 10) / -2 = 0.25, source
    // column 0.
    const float right = x + area.width * scaleX;
    const float bottom = y + area.height * scaleY;
    const int left = static_cast<int>(std::floor(std::min(x, right)));
    const int top = static_cast<int>(std::floor(std::min(y, bottom)));
    const int last = static_cast<int>(std::ceil(std::max(x, right)));
    const int lowest = static_cast<int>(std::ceil(std::max(y, bottom)));
    for (int py = top; py < lowest; ++py)
        for (int px = left; px < last; ++px)
        {
            const float u = (px + 0.5f - x) / scaleX;
            const float v = (py + 0.5f - y) / scaleY;
            if (u < 0.f || v < 0.f || u >= area.width || v >= area.height)
                continue;
            blend(px, py, source.get(area.left + static_cast<int>(u), area.top + static_cast<int>(v)));
        }
}

Canvas Canvas::mirrored() const
{
    const int w = static_cast<int>(getWidth());
    Canvas result(getWidth(), getHeight());
    for (int y = 0; y < static_cast<int>(getHeight()); ++y)
        for (int x = 0; x < w; ++x)
            result.set(w - 1 - x, y, get(x, y));
    return result;
}

Canvas Canvas::enlarged(unsigned int factor) const
{
    Canvas result(getWidth() * factor, getHeight() * factor);
    const int f = static_cast<int>(factor);
    // Each result texel reads the source texel at its coordinates divided by the factor; a factor
    // of 0 gives an empty picture, so no division runs.
    for (int y = 0; y < static_cast<int>(result.getHeight()); ++y)
        for (int x = 0; x < static_cast<int>(result.getWidth()); ++x)
            result.set(x, y, get(x / f, y / f));
    return result;
}

void Canvas::save(const std::string& path) const
{
    // A failed save becomes AssetFile::WriteError naming the path.
    AssetFile::makeFolders(path);
    if (!m_image.saveToFile(path))
        throw AssetFile::WriteError(path);
}

const sf::Image& Canvas::image() const
{
    return m_image;
}

// Checks screenshots of the running game against the game's own pictures.
//
//   velmora_check_screen title <shot.png> <repository root>
//       the title screen: 1240 x 720, white, the three title pictures at their places
//   velmora_check_screen character <shot.png> <repository root> <row>
//       the character's picture at the window centre, showing a frame of sheet row <row>
//   velmora_check_screen same <a.png> <b.png>
//       the two shots are identical
//   velmora_check_screen blocked <a.png> <b.png>
//       the character walked on the spot between the shots: the middle of the
//       window, where it stands, changed while the house around it stayed exactly
//       as it was
//   velmora_check_screen scroll <before.png> <after.png> left|right|up|down [at-least <pixels>] [at-most <pixels>]
//       the house moved that way between the shots, and only that way, by 10
//       pixels or more; and by at least and at most as many pixels as given
//
// Exit code 0 when the check holds, 1 when it does not, 2 on bad use.
#include "Layout.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int windowWidth = Layout::windowWidth;
constexpr int windowHeight = Layout::windowHeight;
constexpr int tolerance = 3; // blending may round a channel differently from this program

/// Where the title screen shows its pictures, back to front, written out here
/// rather than read from the layout that the title screen itself reads, so that
/// a wrong number there shows on the screen and fails.
struct TitlePicture
{
    const char* path;
    Placement placement;
};
const TitlePicture titlePictures[3] = {
    {Layout::titleSplash.path, {0.3f, 0.3f, 80.f, 60.f}},
    {Layout::titleEmblem.path, {1.f, 1.f, 255.f, 210.f}},
    {Layout::titleMenu.path, {1.f, 1.f, 500.f, 120.f}},
};
const PlacedPicture& characterSheet = Layout::character;
constexpr int sheetColumns = Layout::characterSheet.columns;
constexpr int sheetRows = Layout::characterSheet.rows;

sf::Image load(const std::string& path)
{
    sf::Image image;
    if (!image.loadFromFile(path))
    {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    return image;
}

bool near(sf::Color a, sf::Color b)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string text(sf::Color c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

/// The texel a pixel centre falls on, along one axis, or -1 outside the picture.
/// A pixel centre this close to a texel edge may go either way, so it is "unsure".
int texelAt(int pixel, float position, float scale, int size, bool& unsure)
{
    const float u = (static_cast<float>(pixel) + 0.5f - position) / scale;
    const float nearestEdge = std::round(u);
    if (std::fabs(u - nearestEdge) * scale < 0.02f)
        unsure = true;
    if (u < 0.f || u >= static_cast<float>(size))
        return -1;
    return static_cast<int>(std::floor(u));
}

/// `top` drawn over `bottom` with alpha blending.
sf::Color over(sf::Color top, sf::Color bottom)
{
    const float a = top.a / 255.f;
    const auto mix = [a](sf::Uint8 t, sf::Uint8 b) {
        return static_cast<sf::Uint8>(std::lround(t * a + b * (1.f - a)));
    };
    return sf::Color(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255);
}

int checkTitle(const std::string& shotPath, const std::string& root)
{
    const sf::Image shot = load(shotPath);
    if (shot.getSize() != sf::Vector2u(windowWidth, windowHeight))
    {
        std::printf("title: the shot is %ux%u, not %dx%d\n", shot.getSize().x, shot.getSize().y, windowWidth,
                    windowHeight);
        return 1;
    }
    std::vector<sf::Image> pictures;
    for (const TitlePicture& picture : titlePictures)
        pictures.push_back(load(root + "/" + picture.path));

    // Every second pixel, skipping those a picture's edge or texel edge makes ambiguous.
    constexpr int noPicture = -1;
    int checked[4] = {};   // per picture in front (0..2), and 3 for the bare background
    int mismatched[4] = {};
    int reported = 0;
    for (int y = 0; y < windowHeight; y += 2)
        for (int x = 0; x < windowWidth; x += 2)
        {
            sf::Color expected = sf::Color::White;
            int front = noPicture;
            bool unsure = false;
            for (int p = 0; p < 3; ++p)
            {
                const Placement& placed = titlePictures[p].placement;
                const sf::Vector2u size = pictures[p].getSize();
                const int tx = texelAt(x, placed.x, placed.scaleX, static_cast<int>(size.x), unsure);
                const int ty = texelAt(y, placed.y, placed.scaleY, static_cast<int>(size.y), unsure);
                if (tx < 0 || ty < 0)
                    continue;
                const sf::Color texel = pictures[p].getPixel(static_cast<unsigned int>(tx), static_cast<unsigned int>(ty));
                if (texel.a == 0)
                    continue;
                expected = over(texel, expected);
                front = p;
            }
            if (unsure)
                continue;
            const int slot = front == noPicture ? 3 : front;
            const sf::Color actual = shot.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
            ++checked[slot];
            if (!near(actual, expected))
            {
                ++mismatched[slot];
                if (reported++ < 10)
                    std::printf("title: at (%d, %d) expected %s, shown %s\n", x, y, text(expected).c_str(),
                                text(actual).c_str());
            }
        }

    const char* names[4] = {"splash.png", "96x96.png", "menu.png", "white background"};
    bool ok = true;
    for (int slot = 0; slot < 4; ++slot)
    {
        std::printf("title: %-16s %6d points checked, %d differ\n", names[slot], checked[slot], mismatched[slot]);
        // Each picture must really be looked at, and show (almost) exactly.
        if (checked[slot] < 50 || mismatched[slot] * 200 > checked[slot])
            ok = false;
    }
    return ok ? 0 : 1;
}

int checkCharacter(const std::string& shotPath, const std::string& root, int expectedRow)
{
    const sf::Image shot = load(shotPath);
    const sf::Image sheet = load(root + "/" + characterSheet.path);
    const int frameWidth = static_cast<int>(sheet.getSize().x) / sheetColumns;
    const int frameHeight = static_cast<int>(sheet.getSize().y) / sheetRows;
    const sf::Vector2f at(characterSheet.placement.x, characterSheet.placement.y);
    const float scale = characterSheet.placement.scaleX;

    // Opaque texels of a frame show exactly, whatever lies behind them.
    double best = -1.0;
    int bestColumn = -1;
    int bestRow = -1;
    for (int row = 0; row < sheetRows; ++row)
        for (int column = 0; column < sheetColumns; ++column)
        {
            int compared = 0;
            int matched = 0;
            for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + scale * frameHeight) + 1; ++y)
                for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + scale * frameWidth) + 1; ++x)
                {
                    bool unsure = false;
                    const int tx = texelAt(x, at.x, scale, frameWidth, unsure);
                    const int ty = texelAt(y, at.y, scale, frameHeight, unsure);
                    if (unsure || tx < 0 || ty < 0)
                        continue;
                    const sf::Color texel = sheet.getPixel(static_cast<unsigned int>(column * frameWidth + tx),
                                                           static_cast<unsigned int>(row * frameHeight + ty));
                    if (texel.a != 255)
                        continue;
                    ++compared;
                    if (near(texel, shot.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y))))
                        ++matched;
                }
            const double fraction = compared > 0 ? static_cast<double>(matched) / compared : 0.0;
            if (fraction > best)
            {
                best = fraction;
                bestColumn = column;
                bestRow = row;
            }
        }
    std::printf("character: best frame column %d row %d, %.1f%% of its opaque pixels shown at (%.0f, %.0f)\n",
                bestColumn, bestRow, 100.0 * best, at.x, at.y);
    return best >= 0.8 && bestRow == expectedRow ? 0 : 1;
}

int checkSame(const std::string& aPath, const std::string& bPath)
{
    const sf::Image a = load(aPath);
    const sf::Image b = load(bPath);
    if (a.getSize() != b.getSize())
    {
        std::printf("same: sizes differ\n");
        return 1;
    }
    int differ = 0;
    for (unsigned int y = 0; y < a.getSize().y; ++y)
        for (unsigned int x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                ++differ;
    std::printf("same: %d pixels differ\n", differ);
    return differ == 0 ? 0 : 1;
}

/// A picture's pixels as packed RGBA words, quick to compare.
struct Pixels
{
    explicit Pixels(const sf::Image& image)
        : width(static_cast<int>(image.getSize().x))
        , height(static_cast<int>(image.getSize().y))
        , words(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        const sf::Uint8* bytes = image.getPixelsPtr();
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = static_cast<sf::Uint32>(bytes[4 * i]) << 24 | static_cast<sf::Uint32>(bytes[4 * i + 1]) << 16 |
                       static_cast<sf::Uint32>(bytes[4 * i + 2]) << 8 | bytes[4 * i + 3];
    }

    sf::Uint32 at(int x, int y) const { return words[static_cast<std::size_t>(y * width + x)]; }

    int width;
    int height;
    std::vector<sf::Uint32> words;
};

/// The middle of the window, where the character and the tools it carries are drawn.
bool nearCharacter(int x, int y)
{
    return x >= 540 && x < 1000 && y >= 280 && y < 560;
}

int checkBlocked(const std::string& aPath, const std::string& bPath)
{
    const Pixels a(load(aPath));
    const Pixels b(load(bPath));
    if (a.width != b.width || a.height != b.height)
    {
        std::printf("blocked: the shots differ in size\n");
        return 1;
    }
    int houseChanged = 0;
    int characterChanged = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y))
                ++(nearCharacter(x, y) ? characterChanged : houseChanged);
    std::printf("blocked: %d pixels of the character changed, %d of the house\n", characterChanged, houseChanged);
    return characterChanged > 0 && houseChanged == 0 ? 0 : 1;
}

/// How far a scroll must go, in pixels; a negative most is no bound.
struct ScrollBounds
{
    double least = 10.0;
    double most = -1.0;
};

int checkScroll(const std::string& beforePath, const std::string& afterPath, const std::string& way, ScrollBounds bounds)
{
    const Pixels before(load(beforePath));
    const Pixels after(load(afterPath));
    const int width = before.width;
    const int height = before.height;

    // Points on the house's edges: flat floor would match any shift.
    std::vector<sf::Vector2i> points;
    for (int y = 4; y < height - 4; y += 3)
        for (int x = 4; x < width - 4; x += 3)
        {
            const sf::Uint32 c = before.at(x, y);
            if (!nearCharacter(x, y) && (c != before.at(x + 4, y) || c != before.at(x, y + 4)))
                points.emplace_back(x, y);
        }
    if (points.size() < 200)
    {
        std::printf("scroll: the first shot has too little detail (%zu points)\n", points.size());
        return 1;
    }
    // A few thousand points spread over the window are plenty.
    const std::size_t stride = points.size() / 4000 + 1;

    // A shift of (dx, dy) explains a point when the after shot shows its colour
    // there, give or take a pixel: sprites at fractional places round apart.
    const auto explained = [&](int dx, int dy) {
        int valid = 0;
        int matched = 0;
        for (std::size_t i = 0; i < points.size(); i += stride)
        {
            const sf::Vector2i p = points[i];
            const int x = p.x + dx;
            const int y = p.y + dy;
            if (x < 1 || y < 1 || x >= width - 1 || y >= height - 1 || nearCharacter(x, y))
                continue;
            ++valid;
            const sf::Uint32 c = before.at(p.x, p.y);
            bool found = false;
            for (int oy = -1; oy <= 1 && !found; ++oy)
                for (int ox = -1; ox <= 1 && !found; ++ox)
                    found = after.at(x + ox, y + oy) == c;
            if (found)
                ++matched;
        }
        return valid >= 100 ? static_cast<double>(matched) / valid : 0.0;
    };

    // Shifts the way asked only: a shift that way which explains nine points in
    // ten rules out any other movement. The reach covers the longest walk
    // measured: from the start to the floor's bound, 615 pixels.
    const sf::Vector2i unit = way == "left"    ? sf::Vector2i(-1, 0)
                              : way == "right" ? sf::Vector2i(1, 0)
                              : way == "up"    ? sf::Vector2i(0, -1)
                                               : sf::Vector2i(0, 1);
    constexpr int reach = 700;
    double best = -1.0;
    int along = 0;
    for (int d = 0; d <= reach; ++d)
    {
        const double fraction = explained(d * unit.x, d * unit.y);
        if (fraction > best)
        {
            best = fraction;
            along = d;
        }
    }
    const double still = explained(0, 0);
    std::printf("scroll: the best shift %s, %d pixels, explains %.1f%% of the house's edge points; no shift explains "
                "%.1f%%\n",
                way.c_str(), along, 100.0 * best, 100.0 * still);
    const bool withinMost = bounds.most < 0.0 || along <= bounds.most;
    std::printf("scroll: at least %.1f pixels wanted", bounds.least);
    if (bounds.most >= 0.0)
        std::printf(", at most %.1f allowed", bounds.most);
    std::printf("\n");
    return best >= 0.9 && along >= bounds.least && still < best - 0.1 && withinMost ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "title")
        return checkTitle(args[1], args[2]);
    if (args.size() == 4 && args[0] == "character")
        return checkCharacter(args[1], args[2], std::atoi(args[3].c_str()));
    if (args.size() == 3 && args[0] == "same")
        return checkSame(args[1], args[2]);
    if (args.size() == 3 && args[0] == "blocked")
        return checkBlocked(args[1], args[2]);
    if (args.size() >= 4 && args.size() % 2 == 0 && args[0] == "scroll" &&
        (args[3] == "left" || args[3] == "right" || args[3] == "up" || args[3] == "down"))
    {
        ScrollBounds bounds;
        bool known = true;
        for (std::size_t k = 4; k + 1 < args.size(); k += 2)
        {
            const double pixels = std::atof(args[k + 1].c_str());
            if (args[k] == "at-least")
                bounds.least = std::max(bounds.least, pixels);
            else if (args[k] == "at-most")
                bounds.most = pixels;
            else
                known = false;
        }
        if (known)
            return checkScroll(args[1], args[2], args[3], bounds);
    }
    std::fprintf(stderr, "usage: see the top of CheckScreen.cpp\n");
    return 2;
}

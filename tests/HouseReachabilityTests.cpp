#include "AssetTree.hpp"
#include "Game.hpp"
#include "Layout.hpp"
#include "Numbering.hpp"
#include "Scene.hpp"
#include "SceneFixture.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

// The committed house as the character meets it: where it starts, what blocks it,
// and that every tool and water object can be walked to.
namespace
{
using testing_support::committedFile;
using testing_support::loadImage;
using testing_support::stepDistance;

const sf::Vector2f startPlace(Layout::character.placement.x, Layout::character.placement.y);
// The character's top-left corner reaches these house pixels at the scroll bounds.
const float scrollRight = startPlace.x - Scene::floorLeftmost;
const float scrollBottom = startPlace.y - Scene::floorTopmost;

/// The side of the character on screen: one frame of its sheet at its scale.
float characterSide()
{
    static const float side = static_cast<float>(loadImage(committedFile(Layout::character.path)).getSize().x) /
                              static_cast<float>(Layout::characterSheet.columns) * Layout::character.placement.scaleX;
    return side;
}

bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

/// The house at start as the character meets it: a pixel map of what blocks,
/// with sums over rectangles answered in constant time.
class World
{
public:
    World()
        : m_walls(loadImage(committedFile(Layout::walls.path)))
        , m_width(static_cast<int>(m_walls.getSize().x))
        , m_height(static_cast<int>(m_walls.getSize().y))
    {
        std::vector<std::uint8_t> solid(static_cast<std::size_t>(m_width * m_height), 0);
        std::vector<std::uint8_t> toolAt(solid.size(), 0);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (m_walls.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                    solid[index(x, y)] = 1;
        for (const PlacedPicture* piece : Layout::furniture)
        {
            const sf::Image picture = loadImage(committedFile(piece->path));
            m_boxes.push_back({piece->name, boundsOf(piece->placement, picture)});
            // The hose and the walls block texel by texel, everything else by its bounding box.
            if (piece == &Layout::hose)
                markTexels(solid, piece->placement, picture);
            else
                markBox(solid, m_boxes.back().bounds);
        }
        for (int slot = 0; slot < toolSlotCount; ++slot)
        {
            const int picture = toolsInPlay[slot] + 1;
            m_toolBoxes.push_back(
                {"tool " + std::to_string(picture), boundsOf(Layout::tools[slot], loadImage(committedFile(toolPicturePath(picture))))});
            markBox(toolAt, m_toolBoxes.back().bounds);
        }
        m_solidSums = prefixSums(solid);
        m_toolSums = prefixSums(toolAt);
    }

    struct Box
    {
        std::string name;
        sf::FloatRect bounds;
    };

    const std::vector<Box>& furnitureBoxes() const { return m_boxes; }
    const std::vector<Box>& toolBoxes() const { return m_toolBoxes; }
    const sf::Image& walls() const { return m_walls; }

    const Box& furnitureBox(const std::string& name) const
    {
        return *std::find_if(m_boxes.begin(), m_boxes.end(), [&](const Box& box) { return box.name == name; });
    }

    /// Whether the character at `place` covers a wall texel, a hose texel or a piece's box.
    bool touchesFurnitureOrWalls(sf::Vector2f place) const { return sumUnder(m_solidSums, place) > 0; }
    bool touchesTool(sf::Vector2f place) const { return sumUnder(m_toolSums, place) > 0; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x + y * m_width); }

    static sf::FloatRect boundsOf(const Placement& placed, const sf::Image& picture)
    {
        return sf::FloatRect(placed.x, placed.y, static_cast<float>(picture.getSize().x) * placed.scaleX,
                             static_cast<float>(picture.getSize().y) * placed.scaleY);
    }

    // A pixel counts when any part of it lies inside; exact for whole-pixel boxes, a little stricter otherwise.
    void markArea(std::vector<std::uint8_t>& map, float left, float top, float right, float bottom) const
    {
        for (int y = std::max(0, static_cast<int>(std::floor(top))); y < std::min(m_height, static_cast<int>(std::ceil(bottom))); ++y)
            for (int x = std::max(0, static_cast<int>(std::floor(left))); x < std::min(m_width, static_cast<int>(std::ceil(right))); ++x)
                map[index(x, y)] = 1;
    }

    void markBox(std::vector<std::uint8_t>& map, const sf::FloatRect& box) const
    {
        markArea(map, box.left, box.top, box.left + box.width, box.top + box.height);
    }

    void markTexels(std::vector<std::uint8_t>& map, const Placement& piece, const sf::Image& picture) const
    {
        for (unsigned int ty = 0; ty < picture.getSize().y; ++ty)
            for (unsigned int tx = 0; tx < picture.getSize().x; ++tx)
                if (picture.getPixel(tx, ty).a > 0)
                    markArea(map, piece.x + static_cast<float>(tx) * piece.scaleX, piece.y + static_cast<float>(ty) * piece.scaleY,
                             piece.x + static_cast<float>(tx + 1) * piece.scaleX,
                             piece.y + static_cast<float>(ty + 1) * piece.scaleY);
    }

    std::vector<int> prefixSums(const std::vector<std::uint8_t>& map) const
    {
        std::vector<int> sums(static_cast<std::size_t>((m_width + 1) * (m_height + 1)), 0);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                sums[static_cast<std::size_t>((x + 1) + (y + 1) * (m_width + 1))] =
                    map[index(x, y)] + sums[static_cast<std::size_t>(x + (y + 1) * (m_width + 1))] +
                    sums[static_cast<std::size_t>((x + 1) + y * (m_width + 1))] -
                    sums[static_cast<std::size_t>(x + y * (m_width + 1))];
        return sums;
    }

    /// Marked pixels under the character's box; every pixel it covers in part counts.
    int sumUnder(const std::vector<int>& sums, sf::Vector2f place) const
    {
        const int left = std::clamp(static_cast<int>(std::floor(place.x)), 0, m_width);
        const int top = std::clamp(static_cast<int>(std::floor(place.y)), 0, m_height);
        const int right = std::clamp(static_cast<int>(std::ceil(place.x + characterSide())), 0, m_width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(place.y + characterSide())), 0, m_height);
        auto at = [&](int x, int y) { return sums[static_cast<std::size_t>(x + y * (m_width + 1))]; };
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    }

    sf::Image m_walls;
    int m_width;
    int m_height;
    std::vector<Box> m_boxes;
    std::vector<Box> m_toolBoxes;
    std::vector<int> m_solidSums;
    std::vector<int> m_toolSums;
};

sf::FloatRect characterAt(sf::Vector2f place)
{
    return sf::FloatRect(place.x, place.y, characterSide(), characterSide());
}

class HouseReachability : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { world = new World(); }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static World* world;
};

World* HouseReachability::world = nullptr;

TEST_F(HouseReachability, TheStartPlaceTouchesNothing)
{
    const sf::FloatRect start = characterAt(startPlace);
    for (const World::Box& box : world->furnitureBoxes())
        EXPECT_FALSE(overlaps(start, box.bounds)) << box.name;
    for (const World::Box& box : world->toolBoxes())
        EXPECT_FALSE(overlaps(start, box.bounds)) << box.name;
    EXPECT_FALSE(world->touchesFurnitureOrWalls(startPlace));
    EXPECT_FALSE(world->touchesTool(startPlace));
}

TEST_F(HouseReachability, NoPieceOrToolOverlapsAnotherOrHidesUnderTheWalls)
{
    std::vector<World::Box> all = world->furnitureBoxes();
    all.insert(all.end(), world->toolBoxes().begin(), world->toolBoxes().end());
    for (std::size_t a = 0; a < all.size(); ++a)
    {
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_FALSE(overlaps(all[a].bounds, all[b].bounds)) << all[a].name << " and " << all[b].name;
        const sf::FloatRect& box = all[a].bounds;
        const sf::Image& walls = world->walls();
        const bool inside = box.left >= 0.f && box.top >= 0.f &&
                            box.left + box.width <= static_cast<float>(walls.getSize().x) &&
                            box.top + box.height <= static_cast<float>(walls.getSize().y);
        EXPECT_TRUE(inside) << all[a].name << " lies outside the house";
        if (!inside)
            continue;
        unsigned int covered = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(std::ceil(box.top + box.height)); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(std::ceil(box.left + box.width)); ++x)
                if (walls.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)).a > 0)
                    ++covered;
        EXPECT_EQ(covered, 0u) << all[a].name << " lies under the walls";
    }
}

const sf::Vector2i directions[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

/// Every place the character can walk to from the start without touching anything,
/// on the grid of whole movement steps within the scroll bounds.
class Walkable
{
public:
    explicit Walkable(const World& world)
        : m_world(world)
        , m_firstColumn(-static_cast<int>(std::floor(startPlace.x / stepDistance())))
        , m_lastColumn(static_cast<int>(std::floor((scrollRight - startPlace.x) / stepDistance())))
        , m_firstRow(-static_cast<int>(std::floor(startPlace.y / stepDistance())))
        , m_lastRow(static_cast<int>(std::floor((scrollBottom - startPlace.y) / stepDistance())))
        , m_reached(static_cast<std::size_t>(columns() * rows()), false)
    {
        std::deque<sf::Vector2i> queue{sf::Vector2i(0, 0)};
        m_reached[slot({0, 0})] = true;
        while (!queue.empty())
        {
            const sf::Vector2i here = queue.front();
            queue.pop_front();
            for (const sf::Vector2i direction : directions)
            {
                const sf::Vector2i next = here + direction;
                if (inside(next) && !m_reached[slot(next)] && isFree(placeOf(next)))
                {
                    m_reached[slot(next)] = true;
                    queue.push_back(next);
                }
            }
        }
    }

    /// Whether one step from a reached place touches `target` while `alsoClear` holds there.
    template <typename Condition>
    bool oneStepTouches(const sf::FloatRect& target, Condition alsoClear) const
    {
        for (int row = m_firstRow; row <= m_lastRow; ++row)
            for (int column = m_firstColumn; column <= m_lastColumn; ++column)
            {
                if (!m_reached[slot({column, row})])
                    continue;
                for (const sf::Vector2i direction : {sf::Vector2i(0, 0), directions[0], directions[1], directions[2],
                                                     directions[3]})
                {
                    const sf::Vector2f place = placeOf(sf::Vector2i(column, row) + direction);
                    if (overlaps(characterAt(place), target) && alsoClear(place))
                        return true;
                }
            }
        return false;
    }

    /// The widest band, in lattice lanes, along which the character walks into `target` going
    /// `direction` (see WalkingIntoEachToolFindsABandAtLeast24PixelsWide): a lane counts when a
    /// reached place in it is one step from a place that overlaps `target` and where `clearAt` holds.
    template <typename Condition>
    int widestLaneRun(const sf::FloatRect& target, sf::Vector2i direction, Condition clearAt) const
    {
        const bool acrossColumns = direction.x == 0;
        const int firstLane = acrossColumns ? m_firstColumn : m_firstRow;
        const int lastLane = acrossColumns ? m_lastColumn : m_lastRow;
        const int firstDepth = acrossColumns ? m_firstRow : m_firstColumn;
        const int lastDepth = acrossColumns ? m_lastRow : m_lastColumn;
        int widest = 0;
        int run = 0;
        for (int lane = firstLane; lane <= lastLane; ++lane)
        {
            bool counts = false;
            for (int depth = firstDepth; depth <= lastDepth && !counts; ++depth)
            {
                const sf::Vector2i here = acrossColumns ? sf::Vector2i(lane, depth) : sf::Vector2i(depth, lane);
                const sf::Vector2i next = here + direction;
                counts = m_reached[slot(here)] && inside(next) && overlaps(characterAt(placeOf(next)), target) &&
                         clearAt(placeOf(next));
            }
            run = counts ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        return widest;
    }

private:
    int columns() const { return m_lastColumn - m_firstColumn + 1; }
    int rows() const { return m_lastRow - m_firstRow + 1; }
    bool inside(sf::Vector2i cell) const
    {
        return cell.x >= m_firstColumn && cell.x <= m_lastColumn && cell.y >= m_firstRow && cell.y <= m_lastRow;
    }
    std::size_t slot(sf::Vector2i cell) const
    {
        return static_cast<std::size_t>((cell.x - m_firstColumn) + (cell.y - m_firstRow) * columns());
    }
    static sf::Vector2f placeOf(sf::Vector2i cell)
    {
        return startPlace + sf::Vector2f(static_cast<float>(cell.x) * stepDistance(), static_cast<float>(cell.y) * stepDistance());
    }
    bool isFree(sf::Vector2f place) const
    {
        return !m_world.touchesFurnitureOrWalls(place) && !m_world.touchesTool(place);
    }

    const World& m_world;
    int m_firstColumn;
    int m_lastColumn;
    int m_firstRow;
    int m_lastRow;
    std::vector<bool> m_reached;
};

TEST_F(HouseReachability, EveryToolCanBePickedUpOnFoot)
{
    const Walkable walkable(*world);
    for (const World::Box& tool : world->toolBoxes())
    {
        // A tool is taken only by a step that touches it and no furniture or wall.
        EXPECT_TRUE(walkable.oneStepTouches(
            tool.bounds, [](sf::Vector2f place) { return !world->touchesFurnitureOrWalls(place); }))
            << tool.name;
    }
}

// A tool is easy to reach when there is room to aim at it. The character stands only on
// the lattice of whole movement steps from the start, so for one direction of approach
// take the lanes of that lattice across it: the columns for an approach from above or
// below, the rows for one from the left or right. A lane counts when some place in it is
// reached from the start over free floor and the one step from there in the direction of
// approach overlaps the tool's box while touching no furniture, wall or other tool: then
// walking straight along that lane ends in the step that picks the tool up, wherever the
// walk began. The band is the longest run of consecutive lanes that count, and its width
// is their number times the step length, each lane standing for one step of the player's
// aim. (The lateral offsets that work, taken as real numbers, form an interval up to a
// step narrower or wider, depending on where the lattice falls: an interval of 8 px may
// hold 3 lanes, 10 px; but the character only ever stands on the lanes.) Every tool
// needs a band at least 24 px wide from one direction at least, 8 lanes.
TEST_F(HouseReachability, WalkingIntoEachToolFindsABandAtLeast24PixelsWide)
{
    constexpr float leastWidth = 24.f;
    const Walkable walkable(*world);
    const std::vector<World::Box>& tools = world->toolBoxes();
    const char* const approaches[4] = {"from below", "from above", "from the right", "from the left"};
    for (std::size_t t = 0; t < tools.size(); ++t)
    {
        const auto clearAt = [&](sf::Vector2f place) {
            for (std::size_t other = 0; other < tools.size(); ++other)
                if (other != t && overlaps(characterAt(place), tools[other].bounds))
                    return false;
            return !world->touchesFurnitureOrWalls(place);
        };
        float widest = 0.f;
        std::ostringstream widths;
        widths << std::fixed << std::setprecision(1);
        for (int d = 0; d < 4; ++d)
        {
            const float width = static_cast<float>(walkable.widestLaneRun(tools[t].bounds, directions[d], clearAt)) *
                                stepDistance();
            widest = std::max(widest, width);
            widths << (d == 0 ? "" : ", ") << approaches[d] << " " << width << " px";
        }
        EXPECT_GE(widest, leastWidth) << tools[t].name << ": " << widths.str();
    }
}

TEST_F(HouseReachability, EveryWaterObjectCanBeReachedOnFoot)
{
    const Walkable walkable(*world);
    for (const PlacedPicture* water : Layout::waterObjects)
        EXPECT_TRUE(walkable.oneStepTouches(world->furnitureBox(water->name).bounds, [](sf::Vector2f) { return true; }))
            << water->name;
}

TEST(HouseReachabilityCover, FloorAndWallsCoverEveryPlaceTheCharacterReaches)
{
    const sf::Vector2u floor = loadImage(committedFile(Layout::floor.path)).getSize();
    const sf::Vector2u walls = loadImage(committedFile(Layout::walls.path)).getSize();
    for (const sf::Vector2u size : {floor, walls})
    {
        EXPECT_GE(static_cast<float>(size.x), scrollRight + characterSide());
        EXPECT_GE(static_cast<float>(size.y), scrollBottom + characterSide());
    }
}

} // namespace

#include "GlyphOutline.hpp"

#include <cstddef>

namespace
{
/// A unit border of one inked pixel, in bitmap corners (y down), directed so
/// that the ink lies on its right in font space.
struct Edge
{
    int x0, y0, x1, y1;
    int dx() const { return x1 - x0; }
    int dy() const { return y1 - y0; }
};

bool inked(const std::vector<std::string>& rows, int x, int y)
{
    if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= static_cast<int>(rows[y].size()))
        return false;
    return rows[y][x] == '#';
}

std::vector<Edge> borderEdges(const std::vector<std::string>& rows)
{
    std::vector<Edge> edges;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
        {
            if (!inked(rows, x, y))
                continue;
            if (!inked(rows, x - 1, y))
                edges.push_back({x, y + 1, x, y});
            if (!inked(rows, x, y - 1))
                edges.push_back({x, y, x + 1, y});
            if (!inked(rows, x + 1, y))
                edges.push_back({x + 1, y, x + 1, y + 1});
            if (!inked(rows, x, y + 1))
                edges.push_back({x + 1, y + 1, x, y + 1});
        }
    return edges;
}

/// The edge that follows `edges[current]`. Where two patches touch only at a
/// corner, two edges leave it; taking the right turn first keeps them apart.
std::size_t nextEdge(const std::vector<Edge>& edges, std::size_t current)
{
    const Edge& in = edges[current];
    // Preference in bitmap coordinates: right turn, straight on, left turn.
    const int wanted[3][2] = {{-in.dy(), in.dx()}, {in.dx(), in.dy()}, {in.dy(), -in.dx()}};
    for (const auto& direction : wanted)
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (edges[i].x0 == in.x1 && edges[i].y0 == in.y1 && edges[i].dx() == direction[0]
                && edges[i].dy() == direction[1])
                return i;
    return current; // unreachable: every border is closed
}
} // namespace

namespace GlyphOutline
{
std::vector<Contour> trace(const std::vector<std::string>& rows, int rowsAboveBaseline)
{
    const std::vector<Edge> edges = borderEdges(rows);
    std::vector<bool> used(edges.size(), false);
    std::vector<Contour> contours;
    for (std::size_t start = 0; start < edges.size(); ++start)
    {
        if (used[start])
            continue;
        std::vector<std::size_t> loop;
        for (std::size_t e = start; !used[e]; e = nextEdge(edges, e))
        {
            used[e] = true;
            loop.push_back(e);
        }
        // Keep only the corners: where the direction changes.
        Contour contour;
        for (std::size_t i = 0; i < loop.size(); ++i)
        {
            const Edge& before = edges[loop[(i + loop.size() - 1) % loop.size()]];
            const Edge& edge = edges[loop[i]];
            if (before.dx() != edge.dx() || before.dy() != edge.dy())
                contour.push_back({edge.x0, rowsAboveBaseline - edge.y0});
        }
        contours.push_back(contour);
    }
    return contours;
}
} // namespace GlyphOutline

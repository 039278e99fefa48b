/*
 * Lists the one-tile ring around a rectangle in a fixed clockwise order, and turns any list of
 * tiles into a QRegion by first merging them into horizontal runs.
 */
#include <engine/View/Graphic/Factory/Tile_area.h>

#include <algorithm>

namespace Korvane {

std::vector<QPoint> Tile_area::ring(QRect const& r)
{
    std::vector<QPoint> tiles;
    // A w x h rectangle has a ring of 2(w + h) + 4 tiles: for 3 x 2, that is 3 + 2 + 3 + 2 + 4 =
    // 14.
    tiles.reserve(std::size_t(2 * (r.width() + r.height()) + 4));
    tiles.emplace_back(r.left() - 1, r.top() - 1);
    for (int x = r.left(); x <= r.right(); ++x)
        tiles.emplace_back(x, r.top() - 1);
    tiles.emplace_back(r.right() + 1, r.top() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        tiles.emplace_back(r.right() + 1, y);
    tiles.emplace_back(r.right() + 1, r.bottom() + 1);
    for (int x = r.left(); x <= r.right(); ++x)
        tiles.emplace_back(x, r.bottom() + 1);
    tiles.emplace_back(r.left() - 1, r.bottom() + 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        tiles.emplace_back(r.left() - 1, y);
    return tiles;
}

QRegion Tile_area::region(std::vector<QPoint> tiles)
{
    // Uniting tiles one by one costs a pass over the whole region each; runs of tiles
    // along the rows are united instead.
    std::sort(tiles.begin(), tiles.end(), [](QPoint const& a, QPoint const& b) {
        // Row-major order puts each row's tiles side by side from left to right, which both unique
        // and the run merging below depend on.
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    std::vector<QRect> runs;
    for (QPoint const& tile : tiles) {
        // A tile extends the last run only when it is in the same row, directly right of it:
        // (4,2), (5,2), (7,2) give runs x 4..5 and x 7.
        if (!runs.empty() && runs.back().top() == tile.y() && runs.back().right() + 1 == tile.x())
            runs.back().setRight(tile.x());
        else
            runs.emplace_back(tile, QSize(1, 1));
    }
    QRegion result;
    for (QRect const& run : runs)
        result += run;
    return result;
}

} // namespace Korvane

/*
 * Checks the classic terrain repair against a brute-force rule. After a stroke is painted and
 * validate_map walks it, every tile must be drawable, meaning at least one 2x2 block containing it
 * matches its own terrain. Helpers build maps from letter rows, paint a region clipped to the map,
 * and diff two maps into a region, so the changes validate_map reports can be compared with the
 * real ones. validate_view is checked separately: given the old and new maps, it must report the
 * ring of tiles whose classic look changed.
 */
#include <engine/Model/Matrix.h>
#include <engine/View/Graphic/Factory/Classic_terrain_repair.h>
#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>

#include "support/Terrain_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane;
using korvane_test::rows_of;
using korvane_test::terrain;

// A tile is drawable when, around at least one corner, all three neighbours that close a 2x2 block
// with it share its terrain. Neighbours off the map count as matching. In the row "gddgg", the
// tile at x=1 passes through its second triple, whose only in-map neighbour (x=2) is dirt. A lone
// d in "ggdgg" fails all four triples. The function reads map[0], so the map needs at least one
// column.
bool drawable(Terrain_matrix const& map, QPoint const& p)
{
    // Each triple holds the (dx, dy) offsets of the two side neighbours and the diagonal neighbour
    // around one corner of the tile.
    static constexpr int triples[4][3][2] = {{{-1, 0}, {-1, -1}, {0, -1}},
                                             {{0, -1}, {1, -1}, {1, 0}},
                                             {{0, 1}, {-1, 1}, {-1, 0}},
                                             {{1, 0}, {1, 1}, {0, 1}}};
    int const w = int(map.size());
    int const h = int(map[0].size());
    for (auto const& triple : triples) {
        bool complete = true;
        for (auto const& d : triple) {
            int const x = p.x() + d[0];
            int const y = p.y() + d[1];
            if (x >= 0 && x < w && y >= 0 && y < h && map[std::size_t(x)][std::size_t(y)] != get(map, p))
                complete = false;
        }
        if (complete)
            return true;
    }
    return false;
}

// Collects every cell where the two maps differ as 1x1 rectangles. Only a's bounds are walked, so
// b must be at least as large as a in both directions.
QRegion differing_tiles(Terrain_matrix const& a, Terrain_matrix const& b)
{
    QRegion region;
    for (std::size_t x = 0; x < a.size(); ++x)
        for (std::size_t y = 0; y < a[x].size(); ++y)
            if (a[x][y] != b[x][y])
                region |= QRect(int(x), int(y), 1, 1);
    return region;
}

// Clips each rectangle of the region to the map, so the parts of a stroke past any edge are
// dropped. The callers still pass the unclipped region on to validate_map.
void paint(Terrain_matrix* map, QRegion const& region, Terrain brush)
{
    for (QRect const& r : region)
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (x >= 0 && y >= 0 && x < int(map->size()) && y < int((*map)[0].size()))
                    (*map)[std::size_t(x)][std::size_t(y)] = brush;
}

TEST(Terrain_repair, lone_tile_in_a_row_widens_towards_the_first_corner)
{
    Terrain_matrix map = terrain({"ggggg"});
    paint(&map, QRect(2, 0, 1, 1), Dirt);
    QRegion changed;
    // One dirt tile in a row of grass is not drawable. The repair sets the grass at x=1 to dirt,
    // and changed names only that tile, not the painted one.
    Classic_terrain_repair::validate_map(&map, QRect(2, 0, 1, 1), Dirt, &changed);
    EXPECT_EQ(rows_of(map), (std::vector<std::string>{"gddgg"}));
    EXPECT_EQ(changed, QRegion(1, 0, 1, 1));
}

struct Stroke_case {
    std::string name;
    std::vector<std::string> rows;
    QRegion painted;
    Terrain brush;
};

void PrintTo(Stroke_case const& c, std::ostream* os) { *os << c.name; }

class Terrain_repair_stroke : public testing::TestWithParam<Stroke_case> {};

// Whatever the stroke, the walk ends with every tile drawable, and changed holds
// exactly the tiles it set, none painted.
TEST_P(Terrain_repair_stroke, leaves_every_tile_drawable_and_reports_only_its_changes)
{
    Stroke_case const& c = GetParam();
    Terrain_matrix map = terrain(c.rows);
    paint(&map, c.painted, c.brush);
    // before is taken after painting, so painted tiles appear in the diff only if the repair
    // rewrote them.
    Terrain_matrix const before = map;
    // changed starts with an off-map sentinel tile, so the expectation also shows that
    // validate_map adds to the region instead of replacing it.
    QRegion changed(QRect(100, 100, 1, 1));
    Classic_terrain_repair::validate_map(&map, c.painted, c.brush, &changed);
    EXPECT_EQ(changed, differing_tiles(before, map) | QRect(100, 100, 1, 1));
    for (int x = 0; x < int(map.size()); ++x)
        for (int y = 0; y < int(map[0].size()); ++y)
            EXPECT_TRUE(drawable(map, QPoint(x, y))) << x << ',' << y;
}

// The strokes run straight, diagonal, partly or wholly past the map edges, and into a
// checkerboard. validate_map always receives the unclipped painted region.
INSTANTIATE_TEST_SUITE_P(
    Strokes, Terrain_repair_stroke,
    testing::Values(
        Stroke_case{"one_tile_wide_column", {"ggggggg", "ggggggg", "ggggggg", "ggggggg", "ggggggg"},
                    QRegion(3, 0, 1, 5), Dirt},
        Stroke_case{"one_tile_wide_row_of_ocean", {"ggggggg", "ggggggg", "ggggggg", "ggggggg"}, QRegion(0, 2, 7, 1),
                    Ocean},
        Stroke_case{"diagonal_dots", {"sssssss", "sssssss", "sssssss", "sssssss", "sssssss"},
                    QRegion(1, 1, 1, 1) | QRegion(2, 2, 1, 1) | QRegion(3, 3, 1, 1), Snow},
        Stroke_case{"stroke_running_off_the_map", {"ggggg", "ggggg", "ggggg"}, QRegion(3, 1, 9, 1), Lava},
        Stroke_case{"stroke_wholly_off_the_map", {"ggg", "ggg"}, QRegion(10, 10, 1, 4), Lava},
        Stroke_case{"checkerboard_around", {"gdgdgdg", "dgdgdgd", "gdgdgdg", "dgdgdgd", "gdgdgdg"},
                    QRegion(3, 2, 1, 1), Desert}),
    [](testing::TestParamInfo<Stroke_case> const& info) { return info.param.name; });

TEST(Terrain_repair, painted_tiles_off_the_map_are_never_touched)
{
    Terrain_matrix map = terrain({"ggg", "ggg"});
    QRegion changed;
    // Both rectangles lie wholly outside the 3x2 map, one left of and above it, one just past its
    // right edge, and nothing is painted beforehand.
    Classic_terrain_repair::validate_map(&map, QRegion(-5, -5, 2, 20) | QRegion(3, 0, 1, 1), Dirt, &changed);
    EXPECT_EQ(rows_of(map), (std::vector<std::string>{"ggg", "ggg"}));
    EXPECT_TRUE(changed.isEmpty());
}

struct View_case {
    std::string name;
    std::vector<std::string> old_rows;
    std::vector<std::string> new_rows;
    QRegion region;
    QRegion classic_changed;
};

void PrintTo(View_case const& c, std::ostream* os) { *os << c.name; }

class Classic_terrain_view_validation : public testing::TestWithParam<View_case> {};

TEST_P(Classic_terrain_view_validation, reports_the_ring_tiles_whose_look_changed)
{
    View_case const& c = GetParam();
    Terrain_matrix const old_map = terrain(c.old_rows);
    Terrain_matrix const map = terrain(c.new_rows);
    QRegion classic;
    // In the dirt dot case the result is the 3x3 block around (2,1) minus the dot itself; a grass
    // dot in dirt and an unchanged map report nothing.
    Classic_terrain_repair::validate_view(map, c.region, old_map, &classic);
    EXPECT_EQ(classic, c.classic_changed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Classic_terrain_view_validation,
    testing::Values(
        View_case{"dirt_dot_on_grass", {"ggggg", "ggggg", "ggggg"}, {"ggggg", "ggdgg", "ggggg"}, QRegion(2, 1, 1, 1),
                  QRegion(1, 0, 3, 3) - QRegion(2, 1, 1, 1)},
        View_case{"grass_dot_on_dirt_changes_no_classic_piece", {"ddddd", "ddddd", "ddddd"},
                  {"ddddd", "ddgdd", "ddddd"}, QRegion(2, 1, 1, 1), QRegion()},
        View_case{"unchanged_terrain", {"ggg", "ggg"}, {"ggg", "ggg"}, QRegion(0, 0, 3, 1), QRegion()}),
    [](testing::TestParamInfo<View_case> const& info) { return info.param.name; });

} // namespace

/*
 * Tests the tile id that Ovyx_terrain_tiles builds for a map cell from its terrain and the
 * terrains around it. Each neighbourhood case draws a small map with terrain() and asks get_id for
 * one tile. It then checks the packed value, a zero variant and the outline kind read back through
 * unpack_corner and outline_kind for each of the four corners. Two more tests pack terrain and
 * variant by hand, and one checks the sheet row chosen per terrain.
 */
#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>

#include "support/Terrain_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane;
using korvane_test::terrain;

// rows is drawn with terrain(), tile is an x, y position inside it, and id is the exact value
// get_id must return.
struct Identity_case {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    unsigned long id;
    int outline_kinds[4]; // per corner: south-west, north-west, north-east, south-east
};

void PrintTo(Identity_case const& c, std::ostream* os) { *os << c.name; }

class Ovyx_terrain_identity : public testing::TestWithParam<Identity_case> {};

TEST_P(Ovyx_terrain_identity, packs_corners_and_terrain)
{
    Identity_case const& c = GetParam();
    unsigned long const id = Ovyx_terrain_tiles::get_id(terrain(c.rows), c.tile);
    EXPECT_EQ(id, c.id);
    // get_id sets no variant, so it must read back as 0.
    EXPECT_EQ(Ovyx_terrain_tiles::unpack_variant(id), 0);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(Ovyx_terrain_tiles::outline_kind(Ovyx_terrain_tiles::unpack_corner(corner, id)),
                  c.outline_kinds[corner])
            << "corner " << corner;
}

// A lone tile gets all-zero corners, just like a tile ringed by its own terrain, and the two edge
// cases show that neighbours outside the map add no outline.
INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, Ovyx_terrain_identity,
    testing::Values(Identity_case{"all_own_terrain", {"ggg", "ggg", "ggg"}, {1, 1}, 0, {0, 0, 0, 0}},
                    Identity_case{"lava_alone", {"l"}, {0, 0}, 7ul << 16, {0, 0, 0, 0}},
                    Identity_case{"north_differs", {"gdg", "ggg", "ggg"}, {1, 1}, (4 << 3) | (1 << 6), {0, 4, 3, 0}},
                    Identity_case{"only_the_north_east_diagonal", {"ggd", "ggg", "ggg"}, {1, 1}, 2 << 6, {0, 0, 1, 0}},
                    Identity_case{"both_sides_of_the_south_west_corner", {"ggg", "dgg", "gdg"}, {1, 1},
                                  5 | (1 << 3) | (4 << 9), {2, 3, 0, 4}},
                    Identity_case{"every_neighbour_differs", {"ddd", "dsd", "ddd"}, {1, 1}, 0xFFFul | (3ul << 16),
                                  {2, 2, 2, 2}},
                    Identity_case{"map_corner_sees_no_outside", {"gd", "dd"}, {0, 0}, 1 | (4 << 6) | (7 << 9),
                                  {3, 0, 4, 2}},
                    Identity_case{"far_corner_of_a_wide_map_sees_no_outside", {"ggd", "gdg"}, {2, 1},
                                  4 | (5 << 3) | (1 << 6), {4, 2, 3, 0}}),
    [](testing::TestParamInfo<Identity_case> const& info) { return info.param.name; });

TEST(Ovyx_terrain_identity, variant_never_spills_into_the_terrain)
{
    unsigned long id = 0;
    Ovyx_terrain_tiles::pack_terrain(Snow, id);
    // 17 reads back as 1, so the variant keeps only its four low bits and cannot reach the terrain
    // field.
    Ovyx_terrain_tiles::pack_variant(17, id);
    EXPECT_EQ(Ovyx_terrain_tiles::unpack_terrain(id), Snow);
    EXPECT_EQ(Ovyx_terrain_tiles::unpack_variant(id), 1);
    Ovyx_terrain_tiles::pack_variant(15, id);
    Ovyx_terrain_tiles::pack_terrain(Beach, id);
    // Packing Beach after Snow leaves no Snow bits, so pack_terrain replaces its field; the
    // expected value holds variant 15 from bit 12 and Beach as 8 from bit 16.
    EXPECT_EQ(id, (15ul << 12) | (8ul << 16));
}

TEST(Ovyx_terrain_identity, lava_and_beach_share_the_last_sheet_row)
{
    // Beach reuses Lava's row 7 instead of taking a row of its own.
    EXPECT_EQ(Ovyx_terrain_tiles::sheet_row(Desert), 6);
    EXPECT_EQ(Ovyx_terrain_tiles::sheet_row(Lava), 7);
    EXPECT_EQ(Ovyx_terrain_tiles::sheet_row(Beach), 7);
}

} // namespace

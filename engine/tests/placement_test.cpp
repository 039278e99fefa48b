/*
 * Tests the placement rules for streams and map objects: whether a stream may go on a tile,
 * whether an object's footprint fits the map and its trigger cells, and whether the terrain under
 * it matches a Place such as land, beach or ocean. Maps and footprints are drawn as rows of
 * characters and turned into a Map by draw_terrain or into a decoration object by make_object.
 * Each group of cases builds a fresh Map, adds any existing objects or streams, and compares
 * can_place_stream or can_place_object with the expected answer. The last test checks that these
 * queries leave the map unchanged.
 */
#include <engine/Model/Placement.h>

#include <engine/Model/Map.h>
#include <engine/Model/Object_decoration.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

namespace {

using Korvane::Map;
using Korvane::Place;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
using Drawing = std::vector<std::string>;

// Drawings list rows from the top (y = 0) down; a row's characters are x = 0, 1, ...

// '.' land (grass), '~' ocean, 'b' land of another kind (beach).
void draw_terrain(Drawing const& rows, Map* map)
{
    // Width comes from the first row, so the drawing must not be empty and all rows must be
    // equally long; every character other than '~' and 'b' becomes grass.
    map->init(QSize(int(rows.front().size()), int(rows.size())));
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[std::size_t(y)].size()); ++x) {
            char const c = rows[std::size_t(y)][std::size_t(x)];
            Korvane::Terrain const t = c == '~' ? Korvane::Ocean : c == 'b' ? Korvane::Beach : Korvane::Grass;
            map->set_terrain(t, QPoint(x, y));
        }
    }
}

// '.' yes, 'x' no, 't' trigger.
Object_ptr make_object(Drawing const& rows)
{
    QSize const size(int(rows.front().size()), int(rows.size()));
    // The matrix is indexed [x][y], with width columns of height cells each, so drawing row y
    // fills element y of every column.
    Korvane::Passability_matrix matrix(std::size_t(size.width()),
                                       std::vector<Korvane::Passability>(std::size_t(size.height())));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            char const c = rows[std::size_t(y)][std::size_t(x)];
            // For example, building {"xxx", "xtx"} gives matrix[1][1] = trigger and no for every
            // other cell.
            matrix[std::size_t(x)][std::size_t(y)] = c == 'x' ? Korvane::no : c == 't' ? Korvane::trigger : Korvane::yes;
        }
    }
    return boost::make_shared<Korvane::Object_decoration>(size, matrix);
}

template <typename Case>
std::string case_name(::testing::TestParamInfo<Case> const& info)
{
    return info.param.name;
}

// This order fixes the position of each answer in one_tile_ocean_map_is_ocean_but_no_beach.
std::vector<Place> const every_place{Korvane::land, Korvane::land_beach, Korvane::ocean_beach, Korvane::ocean,
                                     Korvane::any};

// ---------------------------------------------------------------- streams

struct Stream_place_case {
    std::string name;
    Drawing terrain;
    QPoint tile;
    Place place;
    bool expected;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Stream_place_case const& c, std::ostream* os) { *os << c.name; }

class Stream_by_place : public ::testing::TestWithParam<Stream_place_case> {};

TEST_P(Stream_by_place, follows_the_terrain_of_the_tile_and_its_neighbours)
{
    Stream_place_case const& c = GetParam();
    Map map;
    draw_terrain(c.terrain, &map);
    // The stream's kind plays no part.
    EXPECT_EQ(Korvane::can_place_stream(Korvane::River_clear, c.tile, c.place, map), c.expected);
    EXPECT_EQ(Korvane::can_place_stream(Korvane::Road_cobblestone, c.tile, c.place, map), c.expected);
}

// Land only at (0, 0); (1, 1) is ocean with that land diagonally, and (3, 2) is open sea.
Drawing const ocean_corner{
    ".~~~",
    "~~~~",
    "~~~~",
};
// Beach at (0, 0), grass over the first two rows, and ocean along the bottom row y = 2.
Drawing const shore_below{
    "b...",
    "....",
    "~~~~",
};
Drawing const one_ocean_tile{"~"};
Drawing const one_land_tile{"."};

// The beach places count diagonal neighbours but never the area outside the map. Tile (0, 0) of
// shore_below has ocean only two rows down, so it is no land beach, while (0, 1) touches the ocean
// row directly below. Place(7) is accepted as well.
INSTANTIATE_TEST_SUITE_P(
    Placement, Stream_by_place,
    ::testing::Values(
        Stream_place_case{"land_on_land", shore_below, {1, 0}, Korvane::land, true},
        Stream_place_case{"land_on_other_land_terrain", shore_below, {0, 0}, Korvane::land, true},
        Stream_place_case{"land_on_ocean", shore_below, {0, 2}, Korvane::land, false},
        Stream_place_case{"land_beach_next_to_ocean", shore_below, {0, 1}, Korvane::land_beach, true},
        Stream_place_case{"land_beach_with_ocean_only_diagonally", ocean_corner, {0, 0}, Korvane::land_beach, true},
        Stream_place_case{"land_beach_at_edge_without_ocean_inside", shore_below, {0, 0}, Korvane::land_beach, false},
        Stream_place_case{"land_beach_on_ocean", shore_below, {1, 2}, Korvane::land_beach, false},
        Stream_place_case{"land_beach_on_single_land_tile", one_land_tile, {0, 0}, Korvane::land_beach, false},
        Stream_place_case{"ocean_beach_next_to_land", shore_below, {3, 2}, Korvane::ocean_beach, true},
        Stream_place_case{"ocean_beach_with_land_only_diagonally", ocean_corner, {1, 1}, Korvane::ocean_beach, true},
        Stream_place_case{"ocean_beach_in_open_sea", ocean_corner, {3, 2}, Korvane::ocean_beach, false},
        Stream_place_case{"ocean_beach_on_land", shore_below, {0, 1}, Korvane::ocean_beach, false},
        Stream_place_case{"ocean_beach_on_single_ocean_tile", one_ocean_tile, {0, 0}, Korvane::ocean_beach, false},
        Stream_place_case{"ocean_on_ocean", ocean_corner, {3, 2}, Korvane::ocean, true},
        Stream_place_case{"ocean_on_single_ocean_tile", one_ocean_tile, {0, 0}, Korvane::ocean, true},
        Stream_place_case{"ocean_on_land", ocean_corner, {0, 0}, Korvane::ocean, false},
        Stream_place_case{"land_on_single_ocean_tile", one_ocean_tile, {0, 0}, Korvane::land, false},
        Stream_place_case{"any_on_land", shore_below, {0, 0}, Korvane::any, true},
        Stream_place_case{"any_on_ocean", one_ocean_tile, {0, 0}, Korvane::any, true},
        Stream_place_case{"unknown_place_on_ocean", one_ocean_tile, {0, 0}, Place(7), true}),
    case_name<Stream_place_case>);

TEST(Stream_placement, refused_only_where_the_tile_already_holds_that_stream)
{
    Map map;
    map.init(QSize(2, 1));
    QPoint const busy(0, 0);
    map.add_stream(Korvane::River_icy, busy);
    map.add_stream(Korvane::Road_gravel, busy);

    // Only the two held streams are refused on the busy tile, and every stream fits on the empty
    // tile beside it.
    for (int s = 0; s < Korvane::stream_count; ++s) {
        auto const stream = Korvane::Stream(s);
        bool const held = stream == Korvane::River_icy || stream == Korvane::Road_gravel;
        EXPECT_EQ(Korvane::can_place_stream(stream, busy, map), !held) << "stream " << s;
        EXPECT_TRUE(Korvane::can_place_stream(stream, QPoint(1, 0), map)) << "stream " << s;
    }
}

TEST(Stream_placement, a_repeated_stream_still_blocks_after_one_is_removed)
{
    Map map;
    map.init(QSize(1, 1));
    map.add_stream(Korvane::Road_dirt, QPoint(0, 0));
    map.add_stream(Korvane::Road_dirt, QPoint(0, 0));
    // The tile counts copies: after one removal the second road still blocks, and only the second
    // removal frees the tile.
    map.remove_stream(Korvane::Road_dirt, QPoint(0, 0));
    EXPECT_FALSE(Korvane::can_place_stream(Korvane::Road_dirt, QPoint(0, 0), map));
    map.remove_stream(Korvane::Road_dirt, QPoint(0, 0));
    EXPECT_TRUE(Korvane::can_place_stream(Korvane::Road_dirt, QPoint(0, 0), map));
}

// ---------------------------------------------------------------- objects, general test

struct Placed {
    Drawing footprint;
    QPoint position;
};

struct General_case {
    std::string name;
    std::vector<Placed> already_there;
    Placed candidate;
    bool expected;
};

void PrintTo(General_case const& c, std::ostream* os) { *os << c.name; }

class Object_general : public ::testing::TestWithParam<General_case> {};

TEST_P(Object_general, checks_the_map_and_the_trigger_cells)
{
    General_case const& c = GetParam();
    Map map;
    // The map is 4 by 4, so block_3x3 fits at positions 0 and 1 and sticks out at 2.
    map.init(QSize(4, 4));
    // Objects are added in list order, which the last two cases rely on.
    for (Placed const& placed : c.already_there)
        map.add_object(make_object(placed.footprint), placed.position);

    EXPECT_EQ(Korvane::can_place_object(make_object(c.candidate.footprint), c.candidate.position, map), c.expected);
}

Drawing const block_3x3{"xxx", "xxx", "xxx"};
Drawing const walkable_2x2{"..", ".."};
Drawing const single_no{"x"};
Drawing const single_trigger{"t"};
Drawing const single_yes{"."};
// A building entered from its bottom-middle cell.
Drawing const building{"xxx", "xtx"};

// The building at (1, 2) covers x 1 to 3 and y 2 to 3, with its trigger on tile (2, 3). A trigger
// is refused on a no or trigger tile, and a blocked cell is refused on a trigger tile, while
// blocked cells may overlap each other. The last two cases show that the tile reports the
// passability of the object added last.
INSTANTIATE_TEST_SUITE_P(
    Placement, Object_general,
    ::testing::Values(
        General_case{"fits_at_the_top_left_corner", {}, {block_3x3, {0, 0}}, true},
        General_case{"fits_at_the_bottom_right_corner", {}, {block_3x3, {1, 1}}, true},
        General_case{"sticks_out_right_and_below", {}, {block_3x3, {2, 2}}, false},
        General_case{"sticks_out_left", {}, {block_3x3, {-1, 0}}, false},
        General_case{"sticks_out_above", {}, {block_3x3, {0, -1}}, false},
        General_case{"walkable_cells_outside_count_too", {}, {walkable_2x2, {3, 0}}, false},
        General_case{"empty_map_takes_a_trigger", {}, {building, {1, 2}}, true},
        General_case{"blocked_cells_overlap_freely", {{block_3x3, {0, 0}}}, {block_3x3, {1, 1}}, true},
        General_case{"trigger_refused_on_a_blocked_tile", {{single_no, {2, 3}}}, {building, {1, 2}}, false},
        General_case{"trigger_refused_on_a_trigger_tile", {{single_trigger, {2, 3}}}, {building, {1, 2}}, false},
        General_case{"blocked_cells_beside_the_trigger_overlap_a_blocked_tile", {{single_no, {1, 3}}},
                     {building, {1, 2}}, true},
        General_case{"blocked_cell_refused_on_a_trigger_tile", {{single_trigger, {1, 1}}}, {block_3x3, {0, 0}},
                     false},
        General_case{"walkable_cell_fine_on_a_trigger_tile", {{single_trigger, {0, 0}}}, {walkable_2x2, {0, 0}},
                     true},
        General_case{"trigger_fine_where_an_object_is_walkable", {{single_yes, {2, 3}}}, {building, {1, 2}}, true},
        General_case{"older_trigger_hidden_by_a_newer_blocker", {{single_trigger, {2, 3}}, {single_no, {2, 3}}},
                     {single_no, {2, 3}}, true},
        General_case{"newer_trigger_over_an_older_blocker", {{single_no, {2, 3}}, {single_trigger, {2, 3}}},
                     {single_no, {2, 3}}, false}),
    case_name<General_case>);

// ---------------------------------------------------------------- objects, by place

struct Object_place_case {
    std::string name;
    Drawing footprint;
    QPoint position;
    Place place;
    bool expected;
};

void PrintTo(Object_place_case const& c, std::ostream* os) { *os << c.name; }

class Object_by_place : public ::testing::TestWithParam<Object_place_case> {};

// Land on the left and the top, ocean in the bottom-right corner.
Drawing const bay{
    "......",
    "......",
    "...~~~",
    "...~~~",
    "...~~~",
};

TEST_P(Object_by_place, looks_at_the_terrain_under_blocked_cells_inside_the_map)
{
    Object_place_case const& c = GetParam();
    Map map;
    draw_terrain(bay, &map);
    // The candidate is never added, so only the terrain of bay decides.
    EXPECT_EQ(Korvane::can_place_object(make_object(c.footprint), c.position, c.place, map), c.expected);
}

Drawing const pair_across{"xx"};
Drawing const pair_down{"x", "x"};
Drawing const blocked_then_walkable{"x."};
// 8 by 8 cells, larger than the 6 by 5 bay in both directions.
Drawing const big_block(8, std::string(8, 'x'));

// Walkable cells are skipped, trigger cells are judged like blocked ones, and cells off the map
// are ignored. Land and ocean need every judged cell on that terrain, so a footprint wholly off
// the map passes. The beaches also need at least one judged cell next to the other terrain,
// counting diagonals, so wholly off the map fails. For example, big_block at (-5, -5) covers x and
// y 0 to 2, and tile (2, 2) touches ocean at (3, 2) and (3, 3), so land_beach passes. At (-6, -6)
// it reaches only 0 to 1, so land_beach fails.
INSTANTIATE_TEST_SUITE_P(
    Placement, Object_by_place,
    ::testing::Values(
        Object_place_case{"land_inland", block_3x3, {0, 0}, Korvane::land, true},
        Object_place_case{"land_with_one_cell_on_ocean", pair_across, {2, 2}, Korvane::land, false},
        Object_place_case{"land_walkable_cell_over_ocean", blocked_then_walkable, {2, 2}, Korvane::land, true},
        Object_place_case{"land_trigger_cell_on_ocean", single_trigger, {3, 2}, Korvane::land, false},
        Object_place_case{"land_sticking_out_over_land", pair_across, {5, 0}, Korvane::land, true},
        Object_place_case{"land_wholly_off_the_map", single_no, {-1, -1}, Korvane::land, true},

        Object_place_case{"land_beach_on_shore", single_no, {2, 2}, Korvane::land_beach, true},
        Object_place_case{"land_beach_shore_only_diagonal", single_no, {2, 1}, Korvane::land_beach, true},
        Object_place_case{"land_beach_inland", single_no, {0, 0}, Korvane::land_beach, false},
        Object_place_case{"land_beach_one_cell_reaches_shore", pair_across, {1, 2}, Korvane::land_beach, true},
        Object_place_case{"land_beach_one_cell_on_ocean", pair_across, {2, 2}, Korvane::land_beach, false},
        Object_place_case{"land_beach_sticking_out_on_shore", pair_down, {2, 4}, Korvane::land_beach, true},
        Object_place_case{"land_beach_sticking_out_inland", pair_down, {0, -1}, Korvane::land_beach, false},
        Object_place_case{"land_beach_wholly_off_the_map", single_no, {-1, -1}, Korvane::land_beach, false},

        Object_place_case{"ocean_beach_on_shore", single_no, {3, 2}, Korvane::ocean_beach, true},
        Object_place_case{"ocean_beach_trigger_on_shore", single_trigger, {3, 4}, Korvane::ocean_beach, true},
        Object_place_case{"ocean_beach_open_sea", single_no, {5, 4}, Korvane::ocean_beach, false},
        Object_place_case{"ocean_beach_one_cell_reaches_shore", pair_across, {3, 3}, Korvane::ocean_beach, true},
        Object_place_case{"ocean_beach_one_cell_on_land", pair_across, {2, 3}, Korvane::ocean_beach, false},
        Object_place_case{"ocean_beach_sticking_out_on_shore", pair_down, {3, 4}, Korvane::ocean_beach, true},
        Object_place_case{"ocean_beach_sticking_out_in_open_sea", pair_across, {5, 4}, Korvane::ocean_beach, false},
        Object_place_case{"ocean_beach_wholly_off_the_map", single_no, {6, 4}, Korvane::ocean_beach, false},

        Object_place_case{"ocean_open_sea", pair_across, {4, 3}, Korvane::ocean, true},
        Object_place_case{"ocean_with_one_cell_on_land", pair_across, {2, 3}, Korvane::ocean, false},
        Object_place_case{"ocean_sticking_out_over_ocean", pair_across, {5, 3}, Korvane::ocean, true},
        Object_place_case{"ocean_wholly_off_the_map", single_no, {6, 5}, Korvane::ocean, true},

        Object_place_case{"land_big_block_over_the_corner", big_block, {-6, -6}, Korvane::land, true},
        Object_place_case{"land_beach_big_block_over_the_corner", big_block, {-6, -6}, Korvane::land_beach, false},
        Object_place_case{"ocean_big_block_over_the_bay", big_block, {-2, -2}, Korvane::ocean, false},
        Object_place_case{"land_beach_big_block_down_to_the_shore", big_block, {-5, -5}, Korvane::land_beach, true},

        Object_place_case{"any_over_land_and_ocean", block_3x3, {2, 1}, Korvane::any, true},
        Object_place_case{"unknown_place_over_land", block_3x3, {0, 0}, Place(9), true}),
    case_name<Object_place_case>);

TEST(Object_by_place, walkable_footprint_passes_land_and_ocean_and_fails_beaches_everywhere)
{
    Map map;
    draw_terrain(bay, &map);
    auto const walkable = make_object(walkable_2x2);
    // Positions reach one tile past each edge of the bay. With no judged cell, land and ocean
    // always hold, and neither beach ever finds a shore cell.
    for (int x = -1; x <= 6; ++x) {
        for (int y = -1; y <= 5; ++y) {
            QPoint const p(x, y);
            EXPECT_TRUE(Korvane::can_place_object(walkable, p, Korvane::land, map)) << x << ", " << y;
            EXPECT_TRUE(Korvane::can_place_object(walkable, p, Korvane::ocean, map)) << x << ", " << y;
            EXPECT_FALSE(Korvane::can_place_object(walkable, p, Korvane::land_beach, map)) << x << ", " << y;
            EXPECT_FALSE(Korvane::can_place_object(walkable, p, Korvane::ocean_beach, map)) << x << ", " << y;
        }
    }
}

TEST(Object_by_place, one_tile_ocean_map_is_ocean_but_no_beach)
{
    Map map;
    draw_terrain(one_ocean_tile, &map);
    auto const buoy = make_object(single_no);
    std::vector<bool> answers;
    // The answers follow every_place: land and both beaches fail, while ocean and any pass; the
    // lone ocean tile has no land neighbour, so it is no ocean beach.
    for (Place place : every_place)
        answers.push_back(Korvane::can_place_object(buoy, QPoint(0, 0), place, map));
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, true}));
}

TEST(Object_by_place, placing_never_changes_the_map)
{
    Map map;
    draw_terrain(bay, &map);
    // A trigger at (1, 1) and a stream at (2, 2) give the queries something to overwrite; house at
    // (1, 0) puts one of its blocked cells on that trigger tile.
    map.add_object(make_object(single_trigger), QPoint(1, 1));
    map.add_stream(Korvane::River_clear, QPoint(2, 2));
    auto const house = make_object(building);

    for (Place place : every_place)
        Korvane::can_place_object(house, QPoint(1, 0), place, map);
    // The overload without a Place is called as well.
    Korvane::can_place_object(house, QPoint(1, 0), map);
    Korvane::can_place_stream(Korvane::River_clear, QPoint(2, 2), map);

    // The trigger, the free tile (1, 0) and the single stream must all read as before.
    EXPECT_EQ(map.passability(QPoint(1, 1)), Korvane::trigger);
    EXPECT_EQ(map.passability(QPoint(1, 0)), Korvane::yes);
    std::vector<Korvane::Stream> streams;
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_EQ(streams, std::vector<Korvane::Stream>{Korvane::River_clear});
}

} // namespace

/*
 * Tests the classic set's tile rules. transition reads a tile's neighbours, given as rows of
 * terrain letters, and chooses a piece and a turn. to_key and from_key pack a piece and variant
 * into a 12-bit key, a frame file number above two low bits, and read it back. Further tests check
 * that the terrains' file ranges follow each other, that keys the writer never gives are refused,
 * and that every key read is written back unchanged.
 */
#include <engine/Model/Format_error.h>
#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>

#include "support/Terrain_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Korvane;
using Tiles = Classic_terrain_tiles;
using korvane_test::terrain;

struct Transition_case {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    Tiles::Tile kind;
    int rotation;
};

void PrintTo(Transition_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Classic_transition : public testing::TestWithParam<Transition_case> {};

TEST_P(Classic_transition, gives_the_piece_and_turn_of_the_neighbourhood)
{
    // The map is indexed column first, and the piece keeps the terrain of the tile itself.
    Transition_case const& c = GetParam();
    Terrain_matrix const map = terrain(c.rows);
    Tiles::Piece const piece = Tiles::transition(map, c.tile);
    EXPECT_EQ(piece.terrain, map[std::size_t(c.tile.x())][std::size_t(c.tile.y())]);
    EXPECT_EQ(piece.tile, c.kind);
    EXPECT_EQ(piece.rotation, c.rotation);
}

// Each string is a row running north to south, with letters read west to east across it, as the
// case names show. A 3 by 3 map with the tile at (1, 1) brings all eight neighbours in reach, and
// cells off the map give no border.
INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, Classic_transition,
    testing::Values(
        Transition_case{"all_own_terrain", {"ggg", "ggg", "ggg"}, {1, 1}, Tiles::Full, 0},
        Transition_case{"corner_tile_of_a_map", {"gg", "gg"}, {0, 0}, Tiles::Full, 0},
        Transition_case{"ocean_north_swaps_to_code_2_edge", {"gog", "ggg", "ggg"}, {1, 1}, Tiles::Edge_2, 0},
        Transition_case{"dirt_east_needs_no_turn", {"ggg", "ggd", "ggg"}, {1, 1}, Tiles::Edge_1, 1},
        Transition_case{"dirt_south_turned_twice", {"ggg", "ggg", "gdg"}, {1, 1}, Tiles::Edge_1, 2},
        Transition_case{"dirt_west_turned_once", {"ggg", "dgg", "ggg"}, {1, 1}, Tiles::Edge_1, 3},
        Transition_case{"dirt_north_east_corner", {"ggd", "ggg", "ggg"}, {1, 1}, Tiles::Corner_1, 0},
        Transition_case{"dirt_north_and_east", {"gdg", "ggd", "ggg"}, {1, 1}, Tiles::Sides_1, 0},
        Transition_case{"dirt_south_and_west", {"ggg", "dgg", "gdg"}, {1, 1}, Tiles::Sides_1, 2},
        Transition_case{"mixed_borders_north_and_east", {"gdd", "ggo", "ggg"}, {1, 1}, Tiles::Mixed_12, 0},
        Transition_case{"swapped_corner_takes_two_more_turns", {"ogg", "ggg", "ggd"}, {1, 1}, Tiles::Corner_2, 3},
        Transition_case{"swapped_mixed_10_becomes_a_turned_edge", {"ggd", "ggo", "ggo"}, {1, 1}, Tiles::Edge_2, 1},
        Transition_case{"neighbourhood_outside_the_table_is_full", {"gdg", "ggo", "ggg"}, {1, 1}, Tiles::Full, 0},
        Transition_case{"dirt_shows_no_land_border", {"ggg", "gdg", "ggg"}, {1, 1}, Tiles::Full, 0},
        Transition_case{"dirt_shows_an_ocean_border", {"ddd", "ddd", "dod"}, {1, 1}, Tiles::Edge_2, 2},
        Transition_case{"beach_never_shows_a_border", {"ooo", "obo", "ooo"}, {1, 1}, Tiles::Full, 0},
        Transition_case{"ocean_against_land_is_code_2", {"ogo", "ooo", "ooo"}, {1, 1}, Tiles::Edge_2, 0},
        Transition_case{"map_edge_gives_no_border", {"dgg", "ggg"}, {1, 0}, Tiles::Edge_1, 3}),
    [](testing::TestParamInfo<Transition_case> const& info) { return info.param.name; });

struct Key_case {
    std::string name;
    Tiles::Piece piece;
    int variant;
    std::uint16_t key;
};

void PrintTo(Key_case const& c, std::ostream* os) { *os << c.name; }

class Classic_terrain_key : public testing::TestWithParam<Key_case> {};

// The low bits are not always the turn, since some turns are stored as frame files of their own.
// The cases therefore pin down where each piece's key lands.
TEST_P(Classic_terrain_key, codes_file_number_and_rotation)
{
    Key_case const& c = GetParam();
    EXPECT_EQ(Tiles::to_key(c.piece, c.variant), c.key);
    Tiles::View_fields const back = Tiles::from_key(c.key);
    EXPECT_EQ(back.piece, c.piece);
    EXPECT_EQ(back.variant, c.variant);
}

// As one worked case, lava Mixed_9 at turn 3 with variant 0 gives (208 + 34) * 4 + 3, which is
// 971.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Classic_terrain_key,
    testing::Values(Key_case{"grass_full_variant_5", {Grass, Tiles::Full, 0}, 5, (30 + 38 + 5) * 4},
                    Key_case{"ocean_full_variant_2", {Ocean, Tiles::Full, 0}, 2, (16 + 2) * 4},
                    Key_case{"beach_full_variant_16", {Beach, Tiles::Full, 0}, 16, (415 + 16) * 4},
                    Key_case{"grass_edge_rotation_1_from_own_files", {Grass, Tiles::Edge_1, 1}, 2, (30 + 8 + 2) * 4},
                    Key_case{"grass_edge_rotation_3", {Grass, Tiles::Edge_1, 3}, 0, (30 + 8) * 4 + 2},
                    Key_case{"grass_edge_rotation_2", {Grass, Tiles::Edge_1, 2}, 1, (30 + 1) * 4 + 2},
                    Key_case{"lava_mixed_9", {Lava, Tiles::Mixed_9, 3}, 0, (208 + 34) * 4 + 3},
                    Key_case{"dirt_ocean_edge_rotation_1", {Dirt, Tiles::Edge_2, 1}, 3, (321 + 8 + 3) * 4},
                    Key_case{"snow_code_2_corner", {Snow, Tiles::Corner_2, 2}, 1, (92 + 28 + 1) * 4 + 2},
                    Key_case{"ocean_sides", {Ocean, Tiles::Sides_2, 1}, 3, (4 + 3) * 4 + 1}),
    [](testing::TestParamInfo<Key_case> const& info) { return info.param.name; });

// Every terrain, tile kind, turn and variant in range must round-trip. Requiring more than 1000
// pieces guards against tables that are nearly empty.
TEST(Classic_terrain_key, every_piece_of_every_terrain_comes_back)
{
    int pieces = 0;
    for (Terrain t : Tiles::file_order)
        for (int tile = 0; tile < Tiles::tile_count; ++tile)
            for (int rotation = 0; rotation < 4; ++rotation)
                for (int v = 0; v < Tiles::variants(t, Tiles::Tile(tile)); ++v) {
                    Tiles::Piece const piece{t, Tiles::Tile(tile), rotation};
                    Tiles::View_fields const back = Tiles::from_key(Tiles::to_key(piece, v));
                    ASSERT_EQ(back.piece, piece) << t << ' ' << tile << ' ' << rotation << ' ' << v;
                    ASSERT_EQ(back.variant, v);
                    ++pieces;
                }
    EXPECT_GT(pieces, 1000);
}

// In file_order each terrain's files start where the previous terrain's end, and the files total
// 432.
TEST(Classic_terrain_key, frame_files_of_the_terrains_do_not_overlap)
{
    int next = 0;
    for (Terrain t : Tiles::file_order) {
        EXPECT_EQ(Tiles::first_file(t), next) << t;
        next += Tiles::file_count(t);
    }
    EXPECT_EQ(next, 432);
}

// A damaged key names no frame, or a piece in a form the writer never gives: refused
// rather than read past a table or rewritten as another piece.
TEST(Classic_terrain_key, a_key_the_writer_never_gives_is_refused)
{
    struct Refused {
        char const* why;
        std::uint16_t key;
    };
    // The refused keys cover unused files inside a terrain's range, numbers past the last file,
    // and turns a piece is never written with.
    Refused const cases[] = {
        {"bits above the file number", 0x1000 | 4},
        {"ocean file never read", 22 * 4},
        {"last ocean file never read", 29 * 4 + 1},
        {"first number past the files", 432 * 4},
        {"last number", 1023 * 4 + 3},
        {"the 14 09 of a damaged map", 0x0914},
        {"edge of rotation-1 files at rotation 3", (30 + 8) * 4 + 3},
        {"edge of rotation-1 files at rotation 1", (30 + 8) * 4 + 1},
        {"edge of rotation-0 files at rotation 1", (30 + 1) * 4 + 1},
        {"code-2 edge at rotation 3", (30 + 16) * 4 + 3},
        {"dirt edge at rotation 1", (321 + 8) * 4 + 1},
    };
    for (Refused const& c : cases)
        EXPECT_THROW(Tiles::from_key(c.key), Format_error) << c.why;
}

// What the reader takes, the writer gives back: a file read and saved keeps its keys.
TEST(Classic_terrain_key, every_key_read_is_written_back_unchanged)
{
    int read = 0;
    // Tries all 4096 values of a 12-bit key; each accepted one must rebuild the same key and name
    // a variant within range.
    for (unsigned key = 0; key < 4096; ++key) {
        std::optional<Tiles::View_fields> fields;
        try {
            fields = Tiles::from_key(std::uint16_t(key));
        } catch (Format_error const&) {
            // A refused key throws Format_error and is skipped without being counted.
            continue;
        }
        ++read;
        ASSERT_EQ(Tiles::to_key(fields->piece, fields->variant), key) << key;
        ASSERT_LT(fields->variant, Tiles::variants(fields->piece.terrain, fields->piece.tile)) << key;
    }
    // The 424 frame files that are read, at four rotations, but the 112 files of
    // straight edges (8 in each of 14 edge sets) only at two.
    EXPECT_EQ(read, 424 * 4 - 112 * 2);
}

} // namespace

/*
 * Tests the classic and Ovyx stream piece tables and the 32-bit and sheet-index keys that name
 * their pieces. Each piece test builds a small map from text rows, takes the 3x3 stream mask
 * around one tile with Stream_neighbourhood::get_mask9, and looks up the first matching row in
 * each table. The key tests check that to_key and from_key round-trip, that rows sharing a picture
 * come back as one row, and that impossible keys and identities throw Format_error. The Ovyx tests
 * do the same for the sheet index.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Factory/Classic_stream_pieces.h>
#include <engine/View/Graphic/Factory/Ovyx_stream_pieces.h>
#include <engine/View/Graphic/Factory/Stream_neighbourhood.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Korvane;
using Classic = Classic_stream_pieces;
using Ovyx = Ovyx_stream_pieces;
using Mask9 = Stream_neighbourhood::Mask9;

// rows[y][x]: '#' carries the stream, '*' another stream, '.' nothing.
Map stream_map(std::vector<std::string> const& rows, Stream s)
{
    // The map takes its width from the first row, so rows must not be empty and should all have
    // the same length.
    Map map;
    map.init(QSize(int(rows[0].size()), int(rows.size())));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[0].size()); ++x) {
            if (rows[std::size_t(y)][std::size_t(x)] == '#')
                map.add_stream(s, {x, y});
            // A '*' tile gets a stream other than s, so the mask must skip it for the lookup to
            // ignore foreign streams.
            if (rows[std::size_t(y)][std::size_t(x)] == '*')
                map.add_stream(s == Road_dirt ? Road_gravel : Road_dirt, {x, y});
        }
    return map;
}

// Returns the first row of the classic river or road table whose mask matches the tile's
// neighbourhood, so the expected rows below are first matches.
int find_row(std::vector<std::string> const& rows, QPoint const& tile, Stream s)
{
    Mask9 mask;
    Stream_neighbourhood::get_mask9(s, tile, stream_map(rows, s), &mask);
    if (Classic::is_river(s))
        return Stream_neighbourhood::find(Classic::river_masks(), mask);
    return Stream_neighbourhood::find(Classic::road_masks(), mask);
}

// One neighbourhood case: classic_row is the expected classic table row and ovyx_kind the kind of
// the first matching Ovyx mask row.
struct Piece_case {
    std::string name;
    std::vector<std::string> rows;
    QPoint tile;
    Stream stream;
    int classic_row;
    int ovyx_kind;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(Piece_case const& c, std::ostream* os) { *os << c.name; }

class Stream_piece : public testing::TestWithParam<Piece_case> {};

TEST_P(Stream_piece, first_row_contained_in_the_neighbourhood)
{
    Piece_case const& c = GetParam();
    EXPECT_EQ(find_row(c.rows, c.tile, c.stream), c.classic_row);
    Mask9 mask;
    Stream_neighbourhood::get_mask9(c.stream, c.tile, stream_map(c.rows, c.stream), &mask);
    int const ovyx_row = Stream_neighbourhood::find(Ovyx::masks(), mask);
    // A negative result means no row matched, and it would otherwise be used as an index below.
    ASSERT_GE(ovyx_row, 0);
    EXPECT_EQ(Ovyx::masks()[std::size_t(ovyx_row)].kind, c.ovyx_kind);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbourhoods, Stream_piece,
    testing::Values(Piece_case{"lone_river", {"...", ".#.", "..."}, {1, 1}, River_clear, 17, 0},
                    Piece_case{"river_north_and_east", {".#.", ".##", "..."}, {1, 1}, River_icy, 8, 4},
                    Piece_case{"river_t_north_west_south", {".#.", "##.", ".#."}, {1, 1}, River_muddy, 4, 7},
                    Piece_case{"river_everywhere_is_a_crossing", {"###", "###", "###"}, {1, 1}, River_lava, 0, 2},
                    Piece_case{"river_on_the_map_border", {"##", ".."}, {0, 0}, River_clear, 15, 1},
                    Piece_case{"river_diagonals_only", {"#.#", ".#.", "#.#"}, {1, 1}, River_clear, 17, 0},
                    Piece_case{"other_streams_do_not_count", {"*#*", "*#*", "***"}, {1, 1}, Road_dirt, 22, 0},
                    Piece_case{"lone_road", {"...", ".#.", "..."}, {1, 1}, Road_dirt, 25, 0},
                    Piece_case{"road_to_the_south", {"...", ".#.", ".#."}, {1, 1}, Road_dirt, 21, 0},
                    Piece_case{"road_corner_with_south_west_diagonal", {"...", ".##", "##."}, {1, 1}, Road_gravel,
                               5, 6},
                    Piece_case{"road_corner_without_diagonal", {"...", ".##", ".#."}, {1, 1}, Road_gravel, 13, 6},
                    Piece_case{"road_crossing", {".#.", "###", ".#."}, {1, 1}, Road_cobblestone, 0, 2}),
    [](testing::TestParamInfo<Piece_case> const& info) { return info.param.name; });

// The tables give turned rows explicitly; they must be the turns of the rows they follow.
TEST(Stream_neighbourhood, turned_rows_are_turns_of_their_kind)
{
    // Rows 6 to 8 are rows 5 turned one to three times, and rows 2 and 4 are rows 1 and 3 turned
    // twice; the road table adds rows 10 to 12 as turns of row 9.
    auto const& river = Classic::river_masks();
    for (int row : {6, 7, 8})
        EXPECT_EQ(Stream_neighbourhood::rotate_mask9(river[5].mask, row - 5), river[std::size_t(row)].mask) << row;
    EXPECT_EQ(Stream_neighbourhood::rotate_mask9(river[1].mask, 2), river[2].mask);
    EXPECT_EQ(Stream_neighbourhood::rotate_mask9(river[3].mask, 2), river[4].mask);
    auto const& road = Classic::road_masks();
    for (int row : {6, 7, 8})
        EXPECT_EQ(Stream_neighbourhood::rotate_mask9(road[5].mask, row - 5), road[std::size_t(row)].mask) << row;
    for (int row : {10, 11, 12})
        EXPECT_EQ(Stream_neighbourhood::rotate_mask9(road[9].mask, row - 9), road[std::size_t(row)].mask) << row;
    // from_rows reads three '/'-separated rows; the west arm turned once becomes the north arm,
    // which fixes the turning direction.
    EXPECT_EQ(Stream_neighbourhood::rotate_mask9(Stream_neighbourhood::from_rows(".../##./..."), 1),
              Stream_neighbourhood::from_rows(".#./.#./..."));
}

// Tile_identity is filled as {stream, above_piece, own_piece, variant}, with -1 meaning no piece.
struct Key_case {
    std::string name;
    Classic::Tile_identity id;
    std::uint32_t key;
};

void PrintTo(Key_case const& c, std::ostream* os) { *os << c.name; }

class Classic_stream_key : public testing::TestWithParam<Key_case> {};

TEST_P(Classic_stream_key, codes_the_pieces)
{
    Key_case const& c = GetParam();
    EXPECT_EQ(Classic::to_key(c.id), c.key);
    Classic::Tile_identity const back = Classic::from_key(c.key);
    EXPECT_EQ(back.stream, c.id.stream);
    EXPECT_EQ(back.above_piece, c.id.above_piece);
    EXPECT_EQ(back.own_piece, c.id.own_piece);
    EXPECT_EQ(back.variant, c.id.variant);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Classic_stream_key,
    testing::Values(Key_case{"icy_corner_north_east_variant_2", {River_icy, -1, 8, 2}, 0x0001000B},
                    Key_case{"muddy_t_junction_variant_1", {River_muddy, -1, 4, 1}, 0x00020022},
                    Key_case{"clear_crossing", {River_clear, -1, 0, 0}, 0x00000010},
                    Key_case{"dirt_road_end_joining_south", {Road_dirt, -1, 21, 0}, 0x0004FF38},
                    // Row 25, the lone road, is drawn as row 22 and comes back as that row.
                    Key_case{"tile_south_of_a_road_end", {Road_dirt, 22, -1, 0}, 0x00043AFF},
                    Key_case{"gravel_crossing_below_a_straight", {Road_gravel, 17, 0, 0}, 0x00052840}),
    [](testing::TestParamInfo<Key_case> const& info) { return info.param.name; });

TEST(Classic_stream_key, every_piece_comes_back_as_the_same_picture)
{
    // Every identity the tables allow gets a key. A river has only its own piece and a per-kind
    // variant count; a road may have an above piece, an own piece or both, and has a single
    // variant.
    for (int stream = 0; stream < stream_count; ++stream) {
        bool const river = Classic::is_river(stream);
        auto const& table = river ? Classic::river_masks() : Classic::road_masks();
        for (int own = river ? 0 : -1; own < int(table.size()); ++own)
            for (int above = -1; above < (river ? 0 : int(table.size())); ++above) {
                // A tile with neither piece has no key, as the refused-identity test checks.
                if (own < 0 && above < 0)
                    continue;
                int const variants = river ? Classic::river_variants(table[std::size_t(own)].kind) : 1;
                for (int v = 0; v < variants; ++v) {
                    std::uint32_t const key = Classic::to_key({stream, above, own, v});
                    Classic::Tile_identity const back = Classic::from_key(key);
                    // Only the key and the piece's kind and rotation must survive, not the row
                    // index, because rows with the same picture share a key; for example, road row
                    // 25 comes back as row 22.
                    ASSERT_EQ(Classic::to_key(back), key) << stream << ' ' << above << ' ' << own << ' ' << v;
                    if (own >= 0) {
                        EXPECT_EQ(table[std::size_t(back.own_piece)].kind, table[std::size_t(own)].kind);
                        EXPECT_EQ(table[std::size_t(back.own_piece)].rotation, table[std::size_t(own)].rotation);
                    }
                }
            }
    }
}

TEST(Classic_stream_key, road_variant_is_not_stored)
{
    // Variant 7 gives the same key as variant 0, so the variant is lost on the way back.
    EXPECT_EQ(Classic::to_key({Road_dirt, -1, 21, 7}), 0x0004FF38u);
    EXPECT_EQ(Classic::from_key(0x0004FF38).variant, 0);
}

TEST(Classic_stream_key, key_naming_no_piece_is_refused)
{
    // Each key fails a different check in from_key.
    for (std::uint32_t key : {0x00070000u,  // no stream 7
                              0x00000034u,  // river frame 13
                              0x00000011u,  // crossing turned once
                              0x00000115u,  // bits between frame and stream
                              0x0004FF04u,  // road frame 1
                              0x0004FF41u,  // road crossing turned once
                              0x0004FFFFu}) // no road piece at all
        EXPECT_THROW(Classic::from_key(key), Format_error) << std::hex << key;
}

TEST(Classic_stream_key, identity_no_key_can_hold_is_refused_before_writing)
{
    // These identities lie outside the set the round-trip test builds, for example a river with an
    // above piece, a road with neither piece, or stream 7.
    for (Classic::Tile_identity const& id : {Classic::Tile_identity{River_clear, -1, 18, 0},
                                             Classic::Tile_identity{River_clear, -1, 0, 1},
                                             Classic::Tile_identity{River_clear, 3, 5, 0},
                                             Classic::Tile_identity{Road_dirt, -1, -1, 0},
                                             Classic::Tile_identity{Road_dirt, 26, -1, 0},
                                             Classic::Tile_identity{7, -1, 0, 0}})
        EXPECT_THROW(Classic::to_key(id), Format_error);
}

// Ovyx::Tile_identity is {stream, kind, variant}, and each valid sheet index maps to one identity
// and back.
TEST(Ovyx_stream_key, sheet_index_round_trips_through_the_group)
{
    EXPECT_EQ(Ovyx::id_to_pixmap_index({River_lava, 4, 1}), 53);
    EXPECT_EQ(Ovyx::id_to_pixmap_index({River_clear, 0, 0}), 22);
    EXPECT_EQ(Ovyx::id_to_pixmap_index({Road_gravel, 3, 1}), 7);
    for (int index = 0; index < Ovyx::cell_count; ++index)
        EXPECT_EQ(Ovyx::id_to_pixmap_index(Ovyx::pixmap_index_to_id(index)), index);
    // The first cell belongs to Road_cobblestone and the last one, 65, to River_lava kind 10
    // variant 1.
    Ovyx::Tile_identity const first = Ovyx::pixmap_index_to_id(0);
    EXPECT_EQ(first.stream, Road_cobblestone);
    Ovyx::Tile_identity const last = Ovyx::pixmap_index_to_id(65);
    EXPECT_EQ(last.stream, River_lava);
    EXPECT_EQ(last.kind, 10);
    EXPECT_EQ(last.variant, 1);
}

TEST(Ovyx_stream_key, index_past_the_sheet_is_refused)
{
    // Index 66 lies one past the last cell, and 255 lies far past it.
    EXPECT_THROW(Ovyx::pixmap_index_to_id(66), Format_error);
    EXPECT_THROW(Ovyx::pixmap_index_to_id(255), Format_error);
    // Kind 11 and variant 2 are outside what the sheet holds, so no index exists for them.
    EXPECT_THROW(Ovyx::id_to_pixmap_index({River_clear, 11, 0}), Format_error);
    EXPECT_THROW(Ovyx::id_to_pixmap_index({River_clear, 0, 2}), Format_error);
}

} // namespace

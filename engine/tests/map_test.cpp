/*
 * Checks Map, a grid of terrain and per-tile ordered stream lists that holds placed objects. The
 * tile's passability is decided by the newest covering object whose cell is not yes, and is yes
 * when no such object exists. The tests cover area queries that return the newest object first,
 * undo-style index and insert calls for streams and objects, copies that share objects but not
 * placement, and the binary body that save and load write. Test_object supplies only a size and a
 * passability matrix, while decoration() builds real decoration objects for the tests whose saved
 * body holds objects. saved_body and load_body run at version 4 with no languages, and each
 * successful load must consume every byte. The randomized test checks the map's answers against a
 * plain list scanned in full.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_base.h>
#include <engine/Model/Object_decoration.h>
#include <engine/tests/support/Map_rows.h>
#include <engine/tests/support/Tiles_outside.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using korvane_test::cells;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::passability_rows;
using korvane_test::save_bytes;
using korvane_test::size_of;
using korvane_test::to_hex;
using Korvane::Map;
using Korvane::Passability;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

namespace {

// A footprint-only object: enough for the placement logic, which never looks
// further than size() and passability().
class Test_object : public Korvane::Object_base {
public:
    // Forwards the size and cell matrix to Object_base.
    Test_object(QSize const& size, Korvane::Passability_matrix const& matrix)
        : Object_base(size, matrix)
    {
    }
    // Returns a new copy of the same footprint.
    Test_object* clone() const override { return new Test_object(*this); }
    // Gives the class the Loki visitor hook.
    LOKI_DEFINE_VISITABLE()
};

// Each string is one row of the footprint, using the letters n, t and y that passability_rows also
// prints.
Object_ptr footprint(std::vector<std::string> const& rows)
{
    return Object_ptr(new Test_object(size_of(rows), cells(rows)));
}

Object_ptr decoration(std::vector<std::string> const& rows)
{
    return Object_ptr(new Korvane::Object_decoration(size_of(rows), cells(rows)));
}

// The map body holds no texts, so save and load get an empty language list.
std::vector<int> const no_languages;

std::string saved_body(Map const& map)
{
    return save_bytes([&](auto& ar) { map.save(ar, 4u, no_languages); });
}

void load_body(Map& map, std::string const& bytes, QSize const& size)
{
    // A body that leaves bytes unread fails the expectation.
    std::size_t const left = load_bytes(bytes, [&](auto& ar) { map.load(ar, 4u, no_languages, size); });
    EXPECT_EQ(left, 0u);
}

std::vector<Object_ptr> objects_in(Map const& map, QRegion const& region)
{
    std::vector<Object_ptr> found;
    map.get_objects(region, &found);
    return found;
}

std::vector<Object_ptr> all_objects(Map const& map)
{
    std::vector<Object_ptr> found;
    map.get_objects(&found);
    return found;
}

} // namespace

TEST(Map, new_map_is_grass_without_streams_and_walkable)
{
    Map map;
    EXPECT_EQ(map.size(), QSize(0, 0));
    map.init(QSize(4, 3));
    EXPECT_EQ(map.size(), QSize(4, 3));
    // The vector starts non-empty, so an empty result shows that get_streams replaces it.
    std::vector<Korvane::Stream> streams{Korvane::Road_dirt};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(map.terrain(QPoint(x, y)), Korvane::Grass);
            map.get_streams(QPoint(x, y), &streams);
            EXPECT_TRUE(streams.empty());
            EXPECT_EQ(map.passability(QPoint(x, y)), Korvane::yes);
        }
}

TEST(Map, terrain_is_kept_per_tile)
{
    Map map;
    map.init(QSize(4, 3));
    map.set_terrain(Korvane::Lava, QPoint(3, 2));
    map.set_terrain(Korvane::Ocean, QPoint(0, 1));
    EXPECT_EQ(map.terrain(QPoint(3, 2)), Korvane::Lava);
    EXPECT_EQ(map.terrain(QPoint(0, 1)), Korvane::Ocean);
    EXPECT_EQ(map.terrain(QPoint(1, 0)), Korvane::Grass);

    // The whole ground at once, [x][y], whatever the matrix held before.
    Korvane::Terrain_matrix ground(7, std::vector<Korvane::Terrain>(1, Korvane::Snow));
    map.get_terrain(&ground);
    ASSERT_EQ(ground.size(), 4u);
    for (int x = 0; x < 4; ++x) {
        ASSERT_EQ(ground[std::size_t(x)].size(), 3u);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(ground[std::size_t(x)][std::size_t(y)], map.terrain(QPoint(x, y))) << x << ", " << y;
    }
}

TEST(Map, streams_keep_order_and_repeats_and_removal_takes_the_first)
{
    using namespace Korvane;
    Map map;
    map.init(QSize(2, 2));
    QPoint const tile(1, 1);
    map.add_stream(Road_dirt, tile);
    map.add_stream(River_icy, tile);
    // A repeated stream is appended again rather than merged.
    map.add_stream(Road_dirt, tile);
    std::vector<Stream> streams{River_lava, River_lava};
    map.get_streams(tile, &streams);
    EXPECT_EQ(streams, (std::vector<Stream>{Road_dirt, River_icy, Road_dirt}));

    // Only the first Road_dirt goes.
    map.remove_stream(Road_dirt, tile);
    // Removing a stream the tile does not hold does nothing.
    map.remove_stream(Road_cobblestone, tile);
    map.get_streams(tile, &streams);
    EXPECT_EQ(streams, (std::vector<Stream>{River_icy, Road_dirt}));
    map.get_streams(QPoint(0, 0), &streams);
    EXPECT_TRUE(streams.empty());
}

// Undoing stream edits on a tile of repeats: a removed stream put back at its index,
// and the stream an add appended taken back, give the tile its order again, and so the
// one stream the file keeps.
TEST(Map, streams_put_back_at_their_index_or_taken_back_from_the_end_regain_their_order)
{
    using namespace Korvane;
    std::vector<Stream> const held{Road_dirt, River_icy, Road_dirt, River_clear};
    QPoint const tile(1, 0);
    auto const streams = [&](Map const& map) {
        std::vector<Stream> found;
        map.get_streams(tile, &found);
        return found;
    };
    // Road_gravel is not among the held streams; the others are, and Road_dirt appears twice.
    for (Stream const edited : {Road_dirt, River_icy, River_clear, Road_gravel}) {
        Map map;
        map.init(QSize(2, 2));
        for (Stream s : held)
            map.add_stream(s, tile);
        std::string const before = saved_body(map);

        map.add_stream(edited, tile);
        // remove_last_stream undoes the add just made, whatever repeats precede it.
        map.remove_last_stream(edited, tile);
        EXPECT_EQ(streams(map), held) << edited;
        // For Road_dirt this is the index of its first occurrence, 0, which is the one
        // remove_stream takes out.
        std::size_t const place = map.stream_index(edited, tile);
        map.remove_stream(edited, tile);
        map.insert_stream(edited, tile, place);
        // A stream the tile does not hold is placed last.
        std::vector<Stream> expected = held;
        if (std::find(held.begin(), held.end(), edited) == held.end())
            expected.push_back(edited);
        EXPECT_EQ(streams(map), expected) << edited;
        // For Road_gravel the tile now has five streams, but the body keeps only the first one, so
        // the bytes stay the same.
        EXPECT_EQ(saved_body(map), before) << edited;
    }
}

TEST(Map, a_stream_inserted_past_the_end_comes_last_and_an_empty_tile_gets_a_list)
{
    using namespace Korvane;
    Map map;
    map.init(QSize(2, 2));
    // On an empty tile the index of any stream is 0.
    EXPECT_EQ(map.stream_index(Road_dirt, QPoint(0, 1)), 0u);
    // An index past the end of the list appends, so 5 on an empty list gives position 0 and 9 then
    // gives the last position.
    map.insert_stream(Road_dirt, QPoint(0, 1), 5);
    map.insert_stream(River_lava, QPoint(0, 1), 9);
    map.insert_stream(River_icy, QPoint(0, 1), 0);
    std::vector<Stream> streams;
    map.get_streams(QPoint(0, 1), &streams);
    EXPECT_EQ(streams, (std::vector<Stream>{River_icy, Road_dirt, River_lava}));
    std::vector<QPoint> tiles;
    map.get_stream_tiles(&tiles);
    EXPECT_EQ(tiles, std::vector<QPoint>{QPoint(0, 1)});
    for (Stream s : streams)
        map.remove_last_stream(s, QPoint(0, 1));
    // A removal from a now empty tile has no effect and raises nothing.
    map.remove_last_stream(Road_dirt, QPoint(0, 1));
    map.get_stream_tiles(&tiles);
    // A tile drops out of the stream tiles once its last stream is gone.
    EXPECT_TRUE(tiles.empty());
}

TEST(Map, stream_tiles_come_x_outer_y_inner_and_follow_removal)
{
    using namespace Korvane;
    Map map;
    map.init(QSize(3, 4));
    std::vector<QPoint> tiles{QPoint(9, 9)};
    map.get_stream_tiles(&tiles);
    EXPECT_TRUE(tiles.empty());
    map.add_stream(River_clear, QPoint(2, 0));
    map.add_stream(Road_dirt, QPoint(0, 3));
    map.add_stream(Road_gravel, QPoint(0, 1));
    // Two streams on one tile still list that tile once.
    map.add_stream(Road_gravel, QPoint(0, 1));
    map.get_stream_tiles(&tiles);
    EXPECT_EQ(tiles, (std::vector<QPoint>{QPoint(0, 1), QPoint(0, 3), QPoint(2, 0)}));
    map.remove_stream(Road_dirt, QPoint(0, 3));
    map.get_stream_tiles(&tiles);
    EXPECT_EQ(tiles, (std::vector<QPoint>{QPoint(0, 1), QPoint(2, 0)}));
}

// Each case places two objects at the same position; the one added later counts as newer.
TEST(Map, overlapping_objects_newest_blocking_cell_decides_and_removal_restores)
{
    using Rows = std::vector<std::string>;
    struct Case {
        char const* name;
        Rows older;
        Rows newer;
        Rows both;
        bool remove_newer_first;
        Rows after_first_removal;
    };
    // Both objects stand at (1, 0) of a 4 x 1 map.
    std::vector<Case> const cases = {
        {"newer trigger over older block", {"n"}, {"t"}, {"ytyy"}, true, {"ynyy"}},
        {"a walkable newer cell lets the older block through", {"nn"}, {"ty"}, {"ytny"}, true, {"ynny"}},
        {"older trigger under newer block", {"tn"}, {"n"}, {"ynny"}, false, {"ynyy"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Map map;
        map.init(QSize(4, 1));
        auto const older = footprint(c.older);
        auto const newer = footprint(c.newer);
        map.add_object(older, QPoint(1, 0));
        map.add_object(newer, QPoint(1, 0));
        EXPECT_EQ(passability_rows(map), c.both);
        map.remove_object(c.remove_newer_first ? newer : older);
        EXPECT_EQ(passability_rows(map), c.after_first_removal);
        map.remove_object(c.remove_newer_first ? older : newer);
        EXPECT_EQ(passability_rows(map), (Rows{"yyyy"}));
    }
}

TEST(Map, moving_recomputes_old_and_new_tiles_and_keeps_stacking_order)
{
    Map map;
    map.init(QSize(5, 2));
    auto const base = footprint({"n"});
    auto const top = footprint({"tt"});
    map.add_object(base, QPoint(0, 0));
    map.add_object(top, QPoint(0, 1));
    // The old tiles of top on the second row become walkable again, and the new ones take its
    // triggers.
    map.move_object(top, QPoint(3, 0));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"nyytt", "yyyyy"}));
    EXPECT_EQ(map.object_position(top), QPoint(3, 0));

    // Moved under the newer object, the older one stays below it.
    map.move_object(base, QPoint(4, 0));
    // At (4, 0) the top object is still newer, so its trigger decides over the base's block.
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yyytt", "yyyyy"}));
    EXPECT_EQ(objects_in(map, QRegion(4, 0, 1, 1)), (std::vector<Object_ptr>{top, base}));
    // Moving an object does not change the placing order.
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{base, top}));
}

TEST(Map, a_replacement_takes_the_place_order_and_stacking_of_the_old_object)
{
    Map map;
    map.init(QSize(5, 1));
    auto const bottom = footprint({"nnnnn"});
    auto const old = footprint({"t"});
    auto const top = footprint({"yyn"});
    map.add_object(bottom, QPoint(0, 0));
    map.add_object(old, QPoint(1, 0));
    map.add_object(top, QPoint(1, 0));
    // At (1, 0) the top cell is y, so the old trigger shows; at (2, 0) only bottom covers; at (3,
    // 0) top blocks.
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"ntnnn"}));

    // Wider than the old one; its trigger at (3, 0) stays under the top object's block.
    auto const wider = footprint({"ytt"});
    map.replace_object(old, wider);
    EXPECT_FALSE(map.has_object(old));
    EXPECT_EQ(map.object_position(wider), QPoint(1, 0));
    // The replacement takes the old object's slot in the placing order, between bottom and top.
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{bottom, wider, top}));
    EXPECT_EQ(objects_in(map, QRegion(3, 0, 1, 1)), (std::vector<Object_ptr>{top, wider, bottom}));
    // At (1, 0) the wider y lets the bottom block through, and (2, 0) takes the wider trigger.
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"nntnn"}));

    // Replacing back restores the first layout exactly.
    map.replace_object(wider, old);
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{bottom, old, top}));
    EXPECT_EQ(objects_in(map, QRegion(1, 0, 1, 1)), (std::vector<Object_ptr>{top, old, bottom}));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"ntnnn"}));
}

TEST(Map, replacing_an_absent_object_or_by_a_placed_one_changes_nothing)
{
    Map map;
    map.init(QSize(3, 1));
    auto const first = footprint({"n"});
    auto const second = footprint({"t"});
    map.add_object(first, QPoint(0, 0));
    map.add_object(second, QPoint(2, 0));

    // Neither object is on the map, so nothing changes.
    map.replace_object(footprint({"n"}), footprint({"t"}));
    // The replacement is already placed, so nothing changes.
    map.replace_object(first, second);
    // Replacing an object by itself also changes nothing.
    map.replace_object(first, first);
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{first, second}));
    EXPECT_EQ(map.object_position(second), QPoint(2, 0));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"nyt"}));
}

// Three objects overlapping on tile (1, 0), where the trigger of the second decides
// over the first's block: each removed and put back at its index has its place in the
// order, in the stacking and so in the file again.
TEST(Map, an_object_put_back_at_its_index_regains_order_stacking_and_file)
{
    for (std::size_t removed = 0; removed < 3; ++removed) {
        Map map;
        map.init(QSize(3, 1));
        std::vector<Object_ptr> const objects{decoration({"nn"}), decoration({"yt"}), decoration({"yn"})};
        for (std::size_t i = 0; i < objects.size(); ++i)
            map.add_object(objects[i], QPoint(i == 2 ? 1 : 0, 0));
        std::string const before = saved_body(map);
        Object_ptr const object = objects[removed];
        QPoint const position = map.object_position(object);
        std::size_t const index = map.object_index(object);
        EXPECT_EQ(index, removed);
        map.remove_object(object);
        map.insert_object(object, position, index);
        EXPECT_EQ(all_objects(map), objects) << removed;
        EXPECT_EQ(objects_in(map, QRegion(1, 0, 1, 1)), (std::vector<Object_ptr>{objects[2], objects[1], objects[0]}))
            << removed;
        // (0, 0) is the first object's n under a y; (1, 0) is the second's trigger under the
        // third's y; (2, 0) is the third's n.
        EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"ntn"})) << removed;
        EXPECT_EQ(saved_body(map), before) << removed;
    }
}

TEST(Map, an_index_past_the_end_puts_the_object_last_and_a_placed_one_stays)
{
    Map map;
    map.init(QSize(2, 1));
    auto const first = footprint({"n"});
    auto const second = footprint({"t"});
    map.add_object(first, QPoint(0, 0));
    // Index 7 is past the end of a one-object list, so the object goes last.
    map.insert_object(second, QPoint(1, 0), 7);
    // first is already placed, so this insert is ignored and first keeps its position.
    map.insert_object(first, QPoint(1, 0), 1);
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{first, second}));
    EXPECT_EQ(map.object_position(first), QPoint(0, 0));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"nt"}));
}

// Brushes and files can name any tile: outside the map each tile operation raises and
// the map stays as it was.
TEST(Map, tiles_outside_the_map_raise_and_change_nothing)
{
    Map map;
    map.init(QSize(2, 3));
    map.set_terrain(Korvane::Snow, QPoint(1, 2));
    map.add_stream(Korvane::River_clear, QPoint(0, 0));
    std::string const before = saved_body(map);
    std::vector<Korvane::Stream> streams;
    // tiles_just_outside lists tiles beyond the map's edges for the given size.
    for (QPoint const& tile : korvane_test::tiles_just_outside(map.size())) {
        EXPECT_THROW(map.terrain(tile), std::out_of_range) << tile.x() << "," << tile.y();
        EXPECT_THROW(map.set_terrain(Korvane::Lava, tile), std::out_of_range);
        EXPECT_THROW(map.add_stream(Korvane::Road_dirt, tile), std::out_of_range);
        EXPECT_THROW(map.remove_stream(Korvane::River_clear, tile), std::out_of_range);
        EXPECT_THROW(map.remove_last_stream(Korvane::River_clear, tile), std::out_of_range);
        EXPECT_THROW(map.stream_index(Korvane::River_clear, tile), std::out_of_range);
        EXPECT_THROW(map.insert_stream(Korvane::Road_dirt, tile, 0), std::out_of_range);
        EXPECT_THROW(map.get_streams(tile, &streams), std::out_of_range);
        EXPECT_THROW(map.passability(tile), std::out_of_range);
    }
    // None of the raising calls changed the terrain or the streams.
    EXPECT_EQ(saved_body(map), before);
}

TEST(Map, object_partly_outside_the_map_counts_only_inside)
{
    Map map;
    map.init(QSize(3, 2));
    auto const object = footprint({"nt", "tn"});
    // At (2, 1), only the object's top-left cell, an n, falls on the 3 x 2 map.
    map.add_object(object, QPoint(2, 1));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yyy", "yyn"}));
    // The query goes by the object's rectangle, not by the map, so a tile beyond the map's edge
    // still finds it.
    EXPECT_EQ(objects_in(map, QRegion(3, 2, 1, 1)), (std::vector<Object_ptr>{object}));
    // This region lies below the object without sharing a tile with it.
    EXPECT_TRUE(objects_in(map, QRegion(0, 2, 2, 5)).empty());
    map.move_object(object, QPoint(1, 1));
    // After the move, the object's top row falls on (1, 1) and (2, 1); its bottom row is off the
    // map.
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yyy", "ynt"}));
    map.remove_object(object);
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yyy", "yyy"}));
}

TEST(Map, area_query_needs_a_shared_tile)
{
    Map map;
    map.init(QSize(10, 10));
    // This object is checked against regions that touch it, overlap it, hold it or surround it.
    auto const object = footprint({"nn", "nn"}); // covers (4, 4) to (5, 5)
    map.add_object(object, QPoint(4, 4));
    struct Case {
        char const* name;
        QRegion region;
        bool found;
    };
    std::vector<Case> const cases = {
        {"touches the left border", QRegion(2, 4, 2, 2), false},
        {"touches the right border", QRegion(6, 4, 2, 2), false},
        {"touches the top border", QRegion(4, 2, 2, 2), false},
        {"touches the bottom border", QRegion(4, 6, 2, 2), false},
        {"touches a corner", QRegion(6, 6, 1, 1), false},
        {"shares one corner tile", QRegion(5, 5, 3, 3), true},
        {"lies inside", QRegion(4, 5, 1, 1), true},
        {"encloses", QRegion(0, 0, 10, 10), true},
        {"empty region", QRegion(), false},
        {"two rectangles around it", QRegion(3, 3, 1, 4).united(QRegion(6, 3, 1, 4)), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(objects_in(map, c.region).size(), c.found ? 1u : 0u) << c.name;
}

TEST(Map, area_query_lists_most_recent_first_each_once)
{
    Map map;
    map.init(QSize(6, 6));
    auto const a = footprint({"nnn"});
    auto const b = footprint({"y", "y"});
    auto const c = footprint({"t"});
    map.add_object(a, QPoint(0, 0));
    map.add_object(b, QPoint(2, 0));
    map.add_object(c, QPoint(5, 5));
    // Some of these rectangles cover the same object more than once, yet each object is listed
    // once, newest first.
    QRegion const region = QRegion(0, 0, 3, 1).united(QRegion(2, 1, 1, 1)).united(QRegion(5, 5, 1, 1));
    EXPECT_EQ(objects_in(map, region), (std::vector<Object_ptr>{c, b, a}));

    // The c already in the vector stays, and a is appended after it.
    std::vector<Object_ptr> out{c};
    map.get_objects(QRegion(0, 0, 1, 1), &out);
    EXPECT_EQ(out, (std::vector<Object_ptr>{c, a}));
}

TEST(Map, membership_and_calls_for_absent_objects_change_nothing)
{
    Map map;
    map.init(QSize(3, 3));
    auto const placed = footprint({"n"});
    auto const equal_but_other = footprint({"n"});
    map.add_object(placed, QPoint(1, 1));
    EXPECT_TRUE(map.has_object(placed));
    // Membership compares pointers; an object with the same footprint is a different object.
    EXPECT_FALSE(map.has_object(equal_but_other));

    map.remove_object(equal_but_other);
    map.move_object(equal_but_other, QPoint(0, 0));
    // Adding an object that is already placed is ignored, and its position stays (1, 1).
    map.add_object(placed, QPoint(2, 2));
    EXPECT_EQ(map.object_position(placed), QPoint(1, 1));
    EXPECT_EQ(all_objects(map), (std::vector<Object_ptr>{placed}));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yyy", "yny", "yyy"}));
}

TEST(Map, get_objects_appends_in_placing_order_with_or_without_positions)
{
    Map map;
    map.init(QSize(3, 3));
    auto const a = footprint({"n"});
    auto const b = footprint({"n"});
    auto const c = footprint({"n"});
    map.add_object(b, QPoint(2, 2));
    map.add_object(a, QPoint(0, 0));
    map.add_object(c, QPoint(1, 1));
    map.remove_object(a);
    // An object removed and added again goes to the end of the placing order.
    map.add_object(a, QPoint(0, 1));
    std::vector<Object_ptr> out{c};
    map.get_objects(&out);
    // The results are appended after the c already present, in placing order.
    EXPECT_EQ(out, (std::vector<Object_ptr>{c, b, c, a}));
    std::vector<std::pair<Object_ptr, QPoint>> placed{{c, QPoint(9, 9)}};
    // The positions come paired with their objects and are also appended.
    map.get_placed_objects(&placed);
    EXPECT_EQ(placed, (std::vector<std::pair<Object_ptr, QPoint>>{
                          {c, QPoint(9, 9)}, {b, QPoint(2, 2)}, {c, QPoint(1, 1)}, {a, QPoint(0, 1)}}));
}

TEST(Map, clear_empties_everything)
{
    Map map;
    map.init(QSize(3, 3));
    map.add_object(footprint({"n"}), QPoint(1, 1));
    map.clear();
    EXPECT_EQ(map.size(), QSize(0, 0));
    EXPECT_TRUE(all_objects(map).empty());
    // Even a region far larger than the old map finds nothing.
    EXPECT_TRUE(objects_in(map, QRegion(-5, -5, 20, 20)).empty());
    map.init(QSize(2, 2));
    // Re-initialising after clear() shows no passability left over from the removed object.
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"yy", "yy"}));
}

TEST(Map, copies_share_objects_but_not_placement)
{
    using namespace Korvane;
    Map source;
    source.init(QSize(3, 2));
    auto const first = footprint({"nt"});
    auto const second = footprint({"n"});
    source.add_object(first, QPoint(0, 0));
    source.add_object(second, QPoint(2, 1));
    source.set_terrain(Snow, QPoint(1, 1));
    source.add_stream(River_muddy, QPoint(1, 1));

    Map copy(source);
    Map assigned;
    assigned.init(QSize(1, 1));
    assigned.add_object(footprint({"t"}), QPoint(0, 0));
    // Assignment replaces the target's own 1 x 1 map and its object with the source's content.
    assigned = source;
    for (Map* target : {&copy, &assigned}) {
        EXPECT_EQ(all_objects(*target), (std::vector<Object_ptr>{first, second}));
        EXPECT_EQ(passability_rows(*target), passability_rows(source));
        EXPECT_EQ(target->terrain(QPoint(1, 1)), Snow);
        // Each target moves, removes, repaints and adds streams on its own copy.
        target->move_object(first, QPoint(1, 1));
        target->remove_object(second);
        target->set_terrain(Lava, QPoint(1, 1));
        target->add_stream(Road_gravel, QPoint(0, 0));
    }
    EXPECT_EQ(source.object_position(first), QPoint(0, 0));
    EXPECT_EQ(all_objects(source), (std::vector<Object_ptr>{first, second}));
    // The source keeps its own placement and passability, so its objects' positions are not
    // shared.
    EXPECT_EQ(passability_rows(source), (std::vector<std::string>{"nty", "yyn"}));
    EXPECT_EQ(objects_in(source, QRegion(0, 0, 3, 2)), (std::vector<Object_ptr>{second, first}));
    EXPECT_EQ(source.terrain(QPoint(1, 1)), Snow);
    std::vector<Stream> streams;
    source.get_streams(QPoint(0, 0), &streams);
    EXPECT_TRUE(streams.empty());
}

// Random placing, moving and removing, checked against a plain list that walks every
// object for every question.
TEST(Map, index_answers_like_a_full_scan)
{
    struct Placed {
        Object_ptr object;
        QPoint position;
    };
    // A fixed seed makes every run repeat the same steps, so a failing step can be reproduced.
    std::mt19937 random(20240611);
    auto const pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Shapes of one to three rows, mixing all three cell kinds.
    std::vector<std::string> const shapes[] = {{"n"}, {"t"}, {"y"}, {"nt", "yn"}, {"nnn", "yty"}, {"t", "n", "y"}};

    Map map;
    QSize const size(9, 7);
    map.init(size);
    std::vector<Placed> reference;
    for (int step = 0; step < 400; ++step) {
        int const action = pick(0, 9);
        // Coordinates start at -2, so some objects stand partly off the map.
        QPoint const position(pick(-2, size.width() - 1), pick(-2, size.height() - 1));
        // Out of ten draws, five add, three move, one removes and one reinserts; an empty list
        // always adds.
        if (action < 5 || reference.empty()) {
            auto const object = footprint(shapes[pick(0, 5)]);
            map.add_object(object, position);
            reference.push_back({object, position});
        } else if (action < 8) {
            auto& moved = reference[std::size_t(pick(0, int(reference.size()) - 1))];
            map.move_object(moved.object, position);
            moved.position = position;
        } else if (action < 9) {
            auto const removed = reference.begin() + pick(0, int(reference.size()) - 1);
            map.remove_object(removed->object);
            reference.erase(removed);
        } else {
            // Taken out and put back elsewhere in the order, as undoing removals does.
            auto const taken = reference.begin() + pick(0, int(reference.size()) - 1);
            Placed const moved = *taken;
            map.remove_object(moved.object);
            reference.erase(taken);
            // The index may equal the list size, which puts the object last.
            std::size_t const index = std::size_t(pick(0, int(reference.size())));
            map.insert_object(moved.object, moved.position, index);
            reference.insert(reference.begin() + std::ptrdiff_t(index), moved);
        }

        for (int x = 0; x < size.width(); ++x)
            for (int y = 0; y < size.height(); ++y) {
                // The reference rule: walk newest first and let the first covering cell that is
                // not yes decide; stop when one does.
                Passability expected = Korvane::yes;
                for (auto it = reference.rbegin(); it != reference.rend() && expected == Korvane::yes; ++it)
                    if (QRect(it->position, it->object->size()).contains(QPoint(x, y)))
                        expected = it->object->passability(QPoint(x, y) - it->position);
                ASSERT_EQ(map.passability(QPoint(x, y)), expected) << "step " << step << " tile " << x << "," << y;
            }

        // A union of two random rectangles that may be empty, may lie off the map and may overlap
        // each other.
        QRegion const region = QRegion(pick(-4, 10), pick(-4, 8), pick(0, 4), pick(0, 4))
                                   .united(QRegion(pick(-4, 10), pick(-4, 8), pick(0, 4), pick(0, 4)));
        std::vector<Object_ptr> expected;
        // The reference answer lists every object whose rectangle meets the region, newest first.
        for (auto it = reference.rbegin(); it != reference.rend(); ++it)
            if (region.intersects(QRect(it->position, it->object->size())))
                expected.push_back(it->object);
        ASSERT_EQ(objects_in(map, region), expected) << "step " << step;
        std::vector<Object_ptr> in_order;
        for (Placed const& placed : reference)
            in_order.push_back(placed.object);
        ASSERT_EQ(all_objects(map), in_order) << "step " << step;
    }
}

TEST(Map_body, new_48_by_48_map_is_terrain_zeros_then_two_empty_counts)
{
    Map map;
    map.init(QSize(48, 48));
    // 2304 = 48 × 48 zero bytes of terrain, one per tile, followed by the stream count and object
    // count, both empty.
    EXPECT_EQ(saved_body(map), std::string(2304, '\0') + std::string(8, '\0'));
}

TEST(Map_body, only_the_first_stream_of_a_tile_is_stored)
{
    Map map;
    map.init(QSize(2, 2));
    map.set_terrain(Korvane::Beach, QPoint(0, 1));
    map.add_stream(Korvane::River_icy, QPoint(1, 0));
    map.add_stream(Korvane::Road_gravel, QPoint(1, 0));
    std::string const bytes = saved_body(map);
    EXPECT_EQ(to_hex(bytes), to_hex(from_hex(R"(
        00 08  00 00                 # terrain, x outer: (0, 1) is beach
        01 00 00 00  01 00  01       # one stream tile: (1, 0), icy river
        00 00 00 00                  # no objects
    )")));

    Map loaded;
    load_body(loaded, bytes, QSize(2, 2));
    std::vector<Korvane::Stream> streams;
    loaded.get_streams(QPoint(1, 0), &streams);
    // The stream added after the icy river on that tile is not in the file, so it does not come
    // back.
    EXPECT_EQ(streams, (std::vector<Korvane::Stream>{Korvane::River_icy}));
    EXPECT_EQ(loaded.terrain(QPoint(0, 1)), Korvane::Beach);
}

TEST(Map_body, loaded_objects_keep_the_file_order_and_make_the_passability)
{
    Map map;
    load_body(map, from_hex(R"(
        00 00 00 00 00 00            # terrain of a 3 x 2 map
        00 00 00 00                  # no streams
        03 00 00 00                  # three objects
        02 01  00  01 01 02          #   (2, 1): decoration 1 x 1, trigger
        00 00  00  02 01 01 01       #   (0, 0): decoration 2 x 1, no, no
        01 00  00  01 02 02 00       #   (1, 0): decoration 1 x 2, trigger, yes
    )"), QSize(3, 2));
    std::vector<Object_ptr> objects;
    map.get_objects(&objects);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(map.object_position(objects[0]), QPoint(2, 1));
    EXPECT_EQ(map.object_position(objects[1]), QPoint(0, 0));
    EXPECT_EQ(map.object_position(objects[2]), QPoint(1, 0));
    EXPECT_EQ(passability_rows(map), (std::vector<std::string>{"nty", "yyt"}));
    // The area query lists the loaded objects newest first, which is the reverse of the file
    // order.
    EXPECT_EQ(objects_in(map, QRegion(0, 0, 3, 2)), (std::vector<Object_ptr>{objects[2], objects[1], objects[0]}));
}

TEST(Map_body, failed_load_leaves_the_map_as_it_was)
{
    Map map;
    map.init(QSize(2, 1));
    auto const placed = decoration({"n"});
    map.add_object(placed, QPoint(1, 0));
    std::string const before = saved_body(map);
    struct Case {
        char const* body;
        bool format_error;
    };
    std::vector<Case> const cases = {
        {"00 09  00 00 00 00  00 00 00 00 # terrain 9", true},
        {"00 00  01 00 00 00  02 00 04  00 00 00 00 # stream off the map", true},
        {"00 00  02 00 00 00  00 00 04  00 00 05  00 00 00 00 # one stream tile given twice", true},
        {"00 00  00 00 00 00  01 00 00 00  00 01 00 01 01 01 # object off the map", true},
        {"00 00  00 00 00 00  01 00 00 00  00 00 00 01 # footprint cut short", false},
    };
    for (Case const& c : cases) {
        // Each case loads into the same map; load_body's unread-bytes check is never reached
        // because load raises.
        auto const read = [&] { load_body(map, from_hex(c.body), QSize(2, 1)); };
        if (c.format_error)
            EXPECT_THROW(read(), Korvane::Format_error) << c.body;
        else
            EXPECT_THROW(read(), boost::archive::archive_exception) << c.body;
        // Terrain, streams and objects are all as they were, so a failed load is all-or-nothing.
        EXPECT_EQ(saved_body(map), before) << c.body;
        // The placed decoration survives every failed load.
        EXPECT_TRUE(map.has_object(placed));
    }
}

/*
 * Tests Edit_controller, which applies terrain, stream, object and specification edits to the map,
 * its specifications and the hero pool, tells the view about each one, and records the way back in
 * the undo stack's pending command. Most tests run their edits through the fixture's edit helper,
 * and each such call is undone or redone as one step. The checks cover several rules: the model
 * changes before the view's own call runs, and undo gives back order and stacking. Hero identities
 * are locked in the pool, a player's playability is reset when its last object goes, and an edit
 * that throws part way is taken back whole.
 */
#include <editor/tests/support/Editor_fixture.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Combines gtest with Editor_fixture, which supplies the map, specifications, pool, undo
// controller, edits and the fake view used below.
class Edit_controller_test : public testing::Test, protected Editor_fixture {
protected:
    // The number of identities of a race that the pool still offers.
    int free_heroes(Race race) const { return pool.unlocked_count(race); }
    // Counts as locked whenever the identity is missing from the unlocked list, so an identity the
    // pool never had also reads as locked.
    bool locked(Race race, int identity) const
    {
        std::vector<int> free;
        pool.get_unlocked(race, &free);
        return std::find(free.begin(), free.end(), identity) == free.end();
    }
};

// Records the map's terrain of one tile whenever the view's own undo or redo call runs.
class Terrain_watching_view : public Fake_view {
public:
    // Must be set before any terrain edit, because the watch lambda dereferences it.
    Map const* map = nullptr;
    // Terrain of tile (0, 0) at each moment the view's own undo or redo call ran, in that order.
    std::vector<Terrain> seen;
    // Sizes of the command's call lists at the moment the view is told, which shows what the
    // controller had recorded by then.
    std::size_t redo_calls_before = 0;
    std::size_t undo_calls_before = 0;

    // Registers one lambda as both an undo call and a redo call, so the same probe reports the
    // model state whichever way the command is replayed.
    void terrain_changed(Terrain, QRegion const&, Undo_command& command) override
    {
        // Read before the view adds its own calls, so these counts hold only the controller's
        // calls.
        redo_calls_before = command.redo_calls().size();
        undo_calls_before = command.undo_calls().size();
        auto const watch = [this] { seen.push_back(map->terrain(QPoint(0, 0))); };
        command.add_undo_calls({watch});
        command.add_redo_calls({watch});
    }
};

// Builds the world by hand instead of using the fixture, so that the view can watch the map during
// undo and redo.
TEST(Edit_controller, terrain_records_one_call_per_tile_and_the_model_moves_before_the_view)
{
    Map map;
    map.init(QSize(6, 6));
    // Two tiles start with different terrains so that undo can be seen restoring each tile's own
    // previous terrain.
    map.set_terrain(Snow, QPoint(0, 0));
    map.set_terrain(Lava, QPoint(4, 4));
    Map_specifications specifications;
    Hero_pool pool;
    Undo_stack stack;
    Terrain_watching_view view;
    view.map = &map;
    Edit_controller edits(&map, &specifications, &pool, &stack, &view);

    // QRect(0, 0, 2, 3) covers x 0 to 1 and y 0 to 2, which is six tiles.
    QRegion region(QRect(0, 0, 2, 3));
    // Adds tiles (4, 4) and (5, 4), so the region holds eight tiles in all.
    region += QRect(4, 4, 2, 1);
    edits.set_terrain(Desert, region);
    // Eight redo calls, one per tile of the region. No undo calls were in the command when the
    // view was told.
    EXPECT_EQ(view.redo_calls_before, 8u);
    EXPECT_EQ(view.undo_calls_before, 0u);
    for (QPoint tile : {QPoint(0, 0), QPoint(1, 2), QPoint(4, 4), QPoint(5, 4)})
        EXPECT_EQ(map.terrain(tile), Desert);
    // (2, 0) lies outside the region and keeps Grass, the terrain a fresh map starts with.
    EXPECT_EQ(map.terrain(QPoint(2, 0)), Grass);

    // The pending command is committed directly on the stack, because no fixture helper is in use
    // here.
    stack.commit("Place Desert", true);
    stack.undo();
    EXPECT_EQ(map.terrain(QPoint(0, 0)), Snow);
    EXPECT_EQ(map.terrain(QPoint(4, 4)), Lava);
    // A tile that was Grass before the edit is back to Grass, not to a neighbour's terrain.
    EXPECT_EQ(map.terrain(QPoint(1, 1)), Grass);
    stack.redo();
    EXPECT_EQ(map.terrain(QPoint(4, 4)), Desert);
    // Undo took the model back before the view's call ran, redo changed it before.
    EXPECT_EQ(view.seen, (std::vector<Terrain>{Snow, Desert}));
}

TEST_F(Edit_controller_test, streams_apply_at_once_and_undo)
{
    // Stream(4) is built from a plain number and is used only as an opaque stream value.
    edit([&] { edits.add_stream(Stream(4), QPoint(2, 2)); });
    std::vector<Stream> streams;
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_EQ(streams, std::vector<Stream>{Stream(4)});
    edit([&] { edits.remove_stream(Stream(4), QPoint(2, 2)); });
    // The vector is reused here and comes back empty, so get_streams replaces its output rather
    // than appending to it.
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_TRUE(streams.empty());
    // The first undo takes back only the removal, because each edit helper call is its own step.
    undo.undo();
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_EQ(streams.size(), 1u);
    undo.undo();
    map.get_streams(QPoint(2, 2), &streams);
    EXPECT_TRUE(streams.empty());
    // The view logs each notification. Its undo calls log with a "view undo" prefix, newest step
    // first.
    EXPECT_EQ(view.log, (std::vector<std::string>{"stream_added", "stream_removed", "view undo stream_removed",
                                                  "view undo stream_added"}));
}

// A named set of stream edits to make on one tile, run as one undo step.
struct Stream_gesture {
    char const* name;
    std::function<void(Edit_controller&, QPoint const& tile)> edit;
};

// A tile holding a road, a river and the road again: the map file keeps its first
// stream, so undoing a gesture must give back the tile's streams in their order.
TEST_F(Edit_controller_test, undone_stream_edits_give_back_the_tile_s_streams_in_order)
{
    QPoint const tile(2, 2);
    // Road_dirt appears twice, so removals and additions must tell duplicates apart by position.
    std::vector<Stream> const held{Road_dirt, River_icy, Road_dirt};
    std::vector<Stream_gesture> const gestures{
        {"the first removed", [](Edit_controller& e, QPoint const& t) { e.remove_stream(Road_dirt, t); }},
        {"the middle removed", [](Edit_controller& e, QPoint const& t) { e.remove_stream(River_icy, t); }},
        {"all removed first to last",
         [](Edit_controller& e, QPoint const& t) {
             // The second remove_stream(Road_dirt) can only find the later road, because the first
             // road is already gone.
             e.remove_stream(Road_dirt, t);
             e.remove_stream(River_icy, t);
             e.remove_stream(Road_dirt, t);
         }},
        {"the first replaced, as a brush does",
         [](Edit_controller& e, QPoint const& t) {
             // Removing one stream and adding another in the same step, as a brush stroke does on
             // a tile.
             e.remove_stream(Road_dirt, t);
             e.add_stream(River_clear, t);
         }},
        {"a repeat of the first added", [](Edit_controller& e, QPoint const& t) { e.add_stream(Road_dirt, t); }},
        {"a repeat of the middle added", [](Edit_controller& e, QPoint const& t) { e.add_stream(River_icy, t); }},
    };
    // The three streams are placed in one step, so the first undo inside the loop never reaches
    // them.
    edit([&] {
        for (Stream stream : held)
            edits.add_stream(stream, tile);
    });
    // Returns a fresh vector on each call, so results from one check never leak into the next.
    auto const streams = [&] {
        std::vector<Stream> found;
        map.get_streams(tile, &found);
        return found;
    };
    // Each gesture starts from held, because the previous gesture ended undone.
    for (Stream_gesture const& gesture : gestures) {
        edit([&] { gesture.edit(edits, tile); });
        undo.undo();
        EXPECT_EQ(streams(), held) << gesture.name;
        // Redoing and undoing again checks that the way back still holds after the command has
        // been replayed.
        undo.redo();
        undo.undo();
        EXPECT_EQ(streams(), held) << gesture.name << ", undone again";
    }
}

// make_hero gives a Red hero unless a player is passed, as the Red count below shows.
TEST_F(Edit_controller_test, adding_a_hero_locks_its_identity_and_undo_unlocks_it)
{
    auto const hero = make_hero(Elf, 3);
    edit([&] { edits.add_object(hero, QPoint(1, 1)); });
    EXPECT_TRUE(map.has_object(hero));
    EXPECT_EQ(specifications.heroes_count(Red), 1);
    EXPECT_TRUE(locked(Elf, 3));
    // view.shown maps each shown object to its tile, and undo must empty it again.
    EXPECT_EQ(view.shown.at(hero.get()), QPoint(1, 1));
    undo.undo();
    EXPECT_FALSE(map.has_object(hero));
    // heroes_count with no player counts the heroes of all players.
    EXPECT_EQ(specifications.heroes_count(), 0);
    EXPECT_FALSE(locked(Elf, 3));
    EXPECT_TRUE(view.shown.empty());
    undo.redo();
    EXPECT_TRUE(locked(Elf, 3));
    EXPECT_EQ(map.object_position(hero), QPoint(1, 1));
}

// Identity 250 is what these tests use for a random hero. Adding, replacing or removing one must
// leave the pool's free count unchanged.
TEST_F(Edit_controller_test, a_random_hero_never_touches_the_pool)
{
    int const before = free_heroes(Human);
    auto const hero = make_hero(Human, 250);
    edit([&] { edits.add_object(hero, QPoint(0, 0)); });
    EXPECT_EQ(free_heroes(Human), before);
    auto const named = make_hero(Human, 250);
    // The replacement changes only the player, and that still must not touch the pool.
    named->set_player(Blue);
    edit([&] { edits.replace_object(hero, named); });
    EXPECT_EQ(free_heroes(Human), before);
    edit([&] { edits.remove_object(named); });
    EXPECT_EQ(free_heroes(Human), before);
    // Three undos take back the removal, the replacement and the addition, in that order.
    undo.undo();
    undo.undo();
    undo.undo();
    EXPECT_EQ(free_heroes(Human), before);
}

TEST_F(Edit_controller_test, replacing_a_hero_moves_the_lock_in_one_step)
{
    auto const hero = make_hero(Undead, 2);
    edit([&] { edits.add_object(hero, QPoint(3, 3)); });
    auto const same = make_hero(Undead, 2);
    // Replacing a hero with one of the same identity keeps that identity locked.
    edit([&] { edits.replace_object(hero, same); });
    EXPECT_TRUE(locked(Undead, 2));
    auto const other = make_hero(Undead, 7);
    // One replacement unlocks 2 and locks 7 in the same step, so one undo must swap them back.
    edit([&] { edits.replace_object(same, other); });
    EXPECT_FALSE(locked(Undead, 2));
    EXPECT_TRUE(locked(Undead, 7));
    EXPECT_EQ(map.object_position(other), QPoint(3, 3));
    EXPECT_FALSE(map.has_object(same));
    undo.undo();
    EXPECT_TRUE(locked(Undead, 2));
    EXPECT_FALSE(locked(Undead, 7));
    EXPECT_TRUE(map.has_object(same));
    EXPECT_EQ(map.object_position(same), QPoint(3, 3));
    // After undo the view shows the old object again and no longer shows the new one.
    EXPECT_EQ(view.shown.count(same.get()), 1u);
    EXPECT_EQ(view.shown.count(other.get()), 0u);
    undo.redo();
    EXPECT_TRUE(locked(Undead, 7));
    EXPECT_FALSE(locked(Undead, 2));
}

TEST_F(Edit_controller_test, replaced_objects_keep_their_places_in_order_and_stacking_through_undo_and_redo)
{
    // Placing order is below, hero, town, above. Three of them stand on (1, 1) and the town on (0,
    // 0).
    auto const below = make_decoration();
    auto const hero = make_hero(Human, 1);
    auto const town = make_town(Blue);
    auto const above = make_decoration();
    edit([&] {
        edits.add_object(below, QPoint(1, 1));
        edits.add_object(hero, QPoint(1, 1));
        edits.add_object(town, QPoint(0, 0));
        edits.add_object(above, QPoint(1, 1));
    });
    auto const objects = [&] {
        std::vector<Map::Object_ptr> all;
        map.get_objects(&all);
        return all;
    };
    auto const stack_at_1_1 = [&] {
        std::vector<Map::Object_ptr> found;
        map.get_objects(QRegion(1, 1, 1, 1), &found);
        return found;
    };
    using Objects = std::vector<Map::Object_ptr>;

    auto const edited_hero = make_hero(Human, 1);
    auto const edited_town = make_town(Blue);
    edit([&] {
        edits.replace_object(hero, edited_hero);
        edits.replace_object(town, edited_town);
    });
    // Replacements take the slots of the objects they replace in the map's object order, rather
    // than going to the end.
    EXPECT_EQ(objects(), (Objects{below, edited_hero, edited_town, above}));
    // Objects come back topmost first, which is the reverse of placing order. The town placed at
    // (0, 0) is also returned for tile (1, 1).
    EXPECT_EQ(stack_at_1_1(), (Objects{above, edited_town, edited_hero, below}));
    EXPECT_EQ(map.object_position(edited_town), QPoint(0, 0));

    undo.undo();
    EXPECT_EQ(objects(), (Objects{below, hero, town, above}));
    EXPECT_EQ(stack_at_1_1(), (Objects{above, town, hero, below}));
    // Undo registers the old objects back exactly once, so the counts stay at one.
    EXPECT_EQ(specifications.towns_count(Blue), 1);
    EXPECT_EQ(specifications.heroes_count(Red), 1);
    undo.redo();
    EXPECT_EQ(objects(), (Objects{below, edited_hero, edited_town, above}));
    EXPECT_EQ(stack_at_1_1(), (Objects{above, edited_town, edited_hero, below}));
}

// Three heroes of one player and three races on one tile: the map file keeps the order
// of placing and, per player, the races in the order of its heroes.
TEST_F(Edit_controller_test, removed_objects_come_back_to_their_places_in_order_registration_and_stacking)
{
    using Objects = std::vector<Map::Object_ptr>;
    // Three heroes of different races, all Red, so their order in the Red registration list can be
    // checked.
    Objects const heroes{make_hero(Human, 1), make_hero(Undead, 2), make_hero(Lord, 3)};
    edit([&] {
        for (auto const& hero : heroes)
            edits.add_object(hero, QPoint(1, 1));
    });
    // Captures three orders at once: placing order, stacking order on the tile, and Red's
    // registration order.
    auto const state = [&] {
        Objects placed;
        map.get_objects(&placed);
        Objects stacked;
        map.get_objects(QRegion(1, 1, 1, 1), &stacked);
        Objects registered;
        specifications.get_heroes(Red, &registered);
        return std::vector<Objects>{placed, stacked, registered};
    };
    std::vector<Objects> const before = state();
    // Indices into heroes: each hero alone, two out of order, and all three in a scrambled order.
    std::vector<std::vector<std::size_t>> const removals{{0}, {1}, {2}, {0, 2}, {2, 0, 1}};
    for (auto const& removal : removals) {
        edit([&] {
            for (std::size_t i : removal)
                edits.remove_object(heroes[i]);
        });
        undo.undo();
        // The failure message names the first removed index and how many heroes were removed.
        EXPECT_EQ(state(), before) << removal.front() << " of " << removal.size();
        undo.redo();
        undo.undo();
        EXPECT_EQ(state(), before) << removal.front() << " of " << removal.size();
    }
}

// Fails in the chosen notification, after doing and recording its own part.
class Failing_view : public Fake_view {
public:
    // Notification name to fail on. fail throws only when the name passed to it equals this.
    std::string failing;

    void terrain_changed(Terrain terrain, QRegion const& region, Undo_command& command) override
    {
        // The base class records and shows its part first, so a throw leaves view state and
        // recorded calls that the rollback must take back.
        Fake_view::terrain_changed(terrain, region, command);
        fail("terrain_changed");
    }
    void stream_added(Stream stream, QPoint const& tile, Undo_command& command) override
    {
        Fake_view::stream_added(stream, tile, command);
        fail("stream_added");
    }
    void stream_removed(Stream stream, QPoint const& tile, Undo_command& command) override
    {
        Fake_view::stream_removed(stream, tile, command);
        fail("stream_removed");
    }
    void object_added(Object_ptr const& object, QPoint const& position, Undo_command& command) override
    {
        Fake_view::object_added(object, position, command);
        fail("object_added");
    }
    void object_removed(Object_ptr const& object, QPoint const& position, Undo_command& command) override
    {
        Fake_view::object_removed(object, position, command);
        fail("object_removed");
    }
    void object_replaced(Object_ptr const& old_object, Object_ptr const& new_object, Undo_command& command) override
    {
        Fake_view::object_replaced(old_object, new_object, command);
        fail("object_replaced");
    }

private:
    // Called last in every override, after the base class has done its work.
    void fail(std::string const& notification) const
    {
        if (notification == failing)
            throw std::runtime_error(notification + " failed");
    }
};

// Pairs the notification expected to fail with the edit that triggers it. The edit gets the hero
// placed before the test.
struct Failing_edit {
    std::string notification;
    std::function<void(Edit_controller&, Map::Object_ptr const& placed)> edit;
};

// Whatever fails inside an edit, the model, the pool and what the view shows are as
// before, and nothing is left pending for the next record to take in.
TEST(Edit_controller, an_edit_that_fails_half_way_is_taken_back_whole)
{
    // One case per notification. The off-the-map case needs no failing notification, because the 4
    // by 4 map has tiles 0 to 3 and that region reaches 4.
    std::vector<Failing_edit> const failing_edits{
        {"terrain_changed", [](Edit_controller& e, auto const&) { e.set_terrain(Lava, QRegion(0, 0, 3, 2)); }},
        {"", [](Edit_controller& e, auto const&) { e.set_terrain(Lava, QRegion(2, 2, 3, 3)); }}, // off the map
        {"stream_added", [](Edit_controller& e, auto const&) { e.add_stream(River_clear, QPoint(1, 1)); }},
        {"stream_removed", [](Edit_controller& e, auto const&) { e.remove_stream(Road_dirt, QPoint(0, 0)); }},
        {"object_added", [](Edit_controller& e, auto const&) { e.add_object(make_hero(Elf, 4), QPoint(2, 2)); }},
        {"object_removed", [](Edit_controller& e, auto const& placed) { e.remove_object(placed); }},
        {"object_replaced",
         [](Edit_controller& e, auto const& placed) { e.replace_object(placed, make_hero(Undead, 6, Blue)); }},
    };
    // Each case builds a fresh world, so no failure carries over into the next case.
    for (Failing_edit const& failing : failing_edits) {
        Map map;
        map.init(QSize(4, 4));
        Map_specifications specifications;
        Hero_pool pool;
        Undo_stack stack;
        Failing_view view;
        Edit_controller edits(&map, &specifications, &pool, &stack, &view);
        Undo_controller undo(&stack, &view);
        // A non-default playability is part of the snapshot, so a rollback that reset it would be
        // caught.
        specifications.set_playability(Red, Computer_only);
        // A committed hero and road give the removal and replacement cases something to act on.
        auto const placed = make_hero(Human, 5);
        undo.begin();
        edits.add_object(placed, QPoint(1, 0));
        edits.add_stream(Road_dirt, QPoint(0, 0));
        undo.commit("before", true);
        // Serialises the map and the specifications with version 4 into bytes, so any leftover
        // change to the model shows up as a difference.
        auto const snapshot = [&] {
            std::vector<int> ls;
            specifications.get_ls(&ls);
            return korvane_test::save_bytes([&](auto& ar) {
                map.save(ar, 4, ls);
                specifications.save(ar, 4);
            });
        };
        auto const free_heroes = [&] {
            // One list per race from Human to Lord, indexed by the race's value.
            std::vector<std::vector<int>> free(4);
            for (int race = Human; race <= Lord; ++race)
                pool.get_unlocked(Race(race), &free[std::size_t(race)]);
            return free;
        };
        std::string const before = snapshot();
        auto const free_before = free_heroes();
        auto const shown_before = view.shown;

        view.failing = failing.notification;
        EXPECT_ANY_THROW(failing.edit(edits, placed)) << failing.notification;
        EXPECT_EQ(snapshot(), before) << failing.notification;
        EXPECT_EQ(free_heroes(), free_before) << failing.notification;
        EXPECT_EQ(view.shown, shown_before) << failing.notification;
        // After the failure nothing may stay in the pending command, or the next commit would take
        // in half of the failed edit.
        EXPECT_FALSE(stack.has_pending()) << failing.notification;
    }
}

// The lock follows the race as well as the identity: Human 3 is freed and Elf 3 is taken.
TEST_F(Edit_controller_test, a_hero_of_another_race_with_the_same_identity_moves_the_lock)
{
    auto const hero = make_hero(Human, 3);
    edit([&] { edits.add_object(hero, QPoint(0, 0)); });
    edit([&] { edits.replace_object(hero, make_hero(Elf, 3)); });
    EXPECT_FALSE(locked(Human, 3));
    EXPECT_TRUE(locked(Elf, 3));
    undo.undo();
    EXPECT_TRUE(locked(Human, 3));
    EXPECT_FALSE(locked(Elf, 3));
}

// The town is Green's only object, so removing it resets Green's playability to the default.
TEST_F(Edit_controller_test, removing_the_last_town_gives_the_default_playability_back_undoably)
{
    auto const town = make_town(Green);
    edit([&] { edits.add_object(town, QPoint(2, 2)); });
    edit([&] { edits.set_playability(Green, Computer_only); });
    edit([&] { edits.remove_object(town); });
    EXPECT_EQ(specifications.playability(Green), Map_specifications::default_playability);
    EXPECT_EQ(specifications.towns_count(Green), 0);
    // The playability reset sends nothing to the view, so the last notification is still the
    // removal.
    EXPECT_EQ(view.log.back(), "object_removed");
    undo.undo();
    EXPECT_EQ(specifications.playability(Green), Computer_only);
    EXPECT_EQ(specifications.towns_count(Green), 1);
    EXPECT_EQ(map.object_position(town), QPoint(2, 2));
    undo.redo();
    EXPECT_EQ(specifications.playability(Green), Map_specifications::default_playability);
}

// Green still has a hero after the town goes, so its playability stays.
TEST_F(Edit_controller_test, a_player_with_other_objects_keeps_its_playability)
{
    auto const town = make_town(Green);
    auto const hero = make_hero(Human, 1, Green);
    edit([&] {
        edits.add_object(town, QPoint(2, 2));
        edits.add_object(hero, QPoint(0, 0));
    });
    edit([&] { edits.set_playability(Green, Human_only); });
    edit([&] { edits.remove_object(town); });
    EXPECT_EQ(specifications.playability(Green), Human_only);
}

// Moving the hero to Blue leaves Yellow with nothing, so Yellow is reset in the same step, and
// undo gives it back.
TEST_F(Edit_controller_test, moving_the_last_hero_to_another_player_resets_the_old_player)
{
    auto const hero = make_hero(Lord, 4, Yellow);
    edit([&] { edits.add_object(hero, QPoint(5, 5)); });
    edit([&] { edits.set_playability(Yellow, Human_only); });
    auto const copy = make_hero(Lord, 4, Blue);
    edit([&] { edits.replace_object(hero, copy); });
    EXPECT_EQ(specifications.playability(Yellow), Map_specifications::default_playability);
    EXPECT_EQ(specifications.heroes_count(Blue), 1);
    EXPECT_EQ(specifications.heroes_count(Yellow), 0);
    undo.undo();
    EXPECT_EQ(specifications.playability(Yellow), Human_only);
    EXPECT_EQ(specifications.heroes_count(Yellow), 1);
    EXPECT_EQ(specifications.heroes_count(Blue), 0);
}

// The new town belongs to the same player, so the player never runs out of objects and keeps its
// playability.
TEST_F(Edit_controller_test, an_edit_of_the_same_player_keeps_its_playability)
{
    auto const town = make_town(Red);
    edit([&] { edits.add_object(town, QPoint(0, 0)); });
    edit([&] { edits.set_playability(Red, Computer_only); });
    edit([&] { edits.replace_object(town, make_town(Red)); });
    EXPECT_EQ(specifications.playability(Red), Computer_only);
}

TEST_F(Edit_controller_test, specification_edits_apply_at_once_undo_and_tell_the_view_nothing)
{
    MLString name;
    // Sets the text for language 37, one of the two languages passed to set_ls below.
    name.SetString(37, "North");
    Map_event event;
    event.set_name(name);
    edit([&] {
        edits.set_ls({37, 38});
        edits.set_name(name);
        edits.set_description(name);
        edits.set_difficulty(Map_specifications::Expert);
        edits.set_playability(Purple, Computer_only);
        edits.set_events({event});
    });
    std::vector<int> ls;
    specifications.get_ls(&ls);
    EXPECT_EQ(ls, (std::vector<int>{37, 38}));
    EXPECT_EQ(specifications.name(), name);
    EXPECT_EQ(specifications.description(), name);
    EXPECT_EQ(specifications.difficulty(), Map_specifications::Expert);
    EXPECT_EQ(specifications.playability(Purple), Computer_only);
    std::vector<Map_event> events;
    specifications.get_events(&events);
    EXPECT_EQ(events.size(), 1u);
    // Specification edits send nothing to the view.
    EXPECT_TRUE(view.log.empty());

    // All six changes were made in one step, so one undo gives back every default.
    undo.undo();
    specifications.get_ls(&ls);
    EXPECT_EQ(ls, Map_specifications::default_ls);
    EXPECT_EQ(specifications.name(), Map_specifications::default_name);
    EXPECT_EQ(specifications.description(), Map_specifications::default_description);
    EXPECT_EQ(specifications.difficulty(), Map_specifications::default_difficulty);
    EXPECT_EQ(specifications.playability(Purple), Map_specifications::default_playability);
    specifications.get_events(&events);
    EXPECT_TRUE(events.empty());
}

TEST_F(Edit_controller_test, discard_after_an_edit_restores_the_model)
{
    auto const hero = make_hero(Human, 5);
    // begin and discard are called directly instead of through the edit helper, to test discarding
    // a pending step.
    undo.begin();
    edits.add_object(hero, QPoint(4, 4));
    edits.set_terrain(Ocean, QRegion(QRect(0, 0, 2, 2)));
    // Discard takes back what is pending, including the pool lock and what the view shows, and
    // records nothing to undo.
    undo.discard();
    EXPECT_FALSE(map.has_object(hero));
    EXPECT_FALSE(locked(Human, 5));
    EXPECT_EQ(map.terrain(QPoint(1, 1)), Grass);
    EXPECT_FALSE(stack.can_undo());
    EXPECT_TRUE(view.shown.empty());
}

}

// A long random walk of edits, undos, redos and discards through the controllers, with
// the model checked after every step against the state recorded when it was last there,
// the fake view checked against the map, and the whole model checked every so often
// against a replay of the edits in effect on a fresh model.

#include <editor/tests/support/Editor_fixture.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

using namespace Editor_test;
using namespace Korvane;

namespace {

// A 6 by 6 map keeps every picked tile and rectangle small, and state() reads all 36 tiles after
// each step.
QSize const map_size(6, 6);

// One edit as data, so that it can be made again on another model. Objects are named
// by serial numbers, since each model has objects of its own.
struct Edit {
    // next_edit casts pick(9) to Kind, so the nine kinds must keep their order from 0 to 8; adding
    // a kind needs that count raised too.
    enum Kind { terrain, add_stream, remove_stream, add_object, remove_object, replace_object, playability, difficulty, languages } kind;
    Terrain terrain_value = Grass;
    QRegion region;
    Stream stream = Stream(0);
    QPoint tile;
    int serial = 0;
    int new_serial = 0;
    bool hero = false;
    Race race = Human;
    // Matches the fallback describe_new_object uses when it does not pick a free identity.
    int identity = 250;
    Player player = None;
    Playability playability_value = Human_or_computer;
    Map_specifications::Difficulty difficulty_value = Map_specifications::Normal;
    std::vector<int> ls;
};

using Object_row = std::tuple<int, int, int, bool, int, int>; // serial, x, y, hero, identity, player

// A snapshot of everything the walk can change, compared whole. For each player, counts packs
// heroes times 100 plus towns, so 2 heroes and 3 towns give 203.
struct State {
    std::vector<int> terrain;
    std::vector<std::vector<Stream>> streams;
    std::vector<Object_row> objects;
    std::vector<int> ls;
    int difficulty = 0;
    std::vector<int> playability;
    std::vector<int> counts;
    std::vector<int> free_heroes;

    bool operator==(State const& o) const
    {
        return std::tie(terrain, streams, objects, ls, difficulty, playability, counts, free_heroes) ==
               std::tie(o.terrain, o.streams, o.objects, o.ls, o.difficulty, o.playability, o.counts, o.free_heroes);
    }
};

// One model with its controllers and its objects by serial.
struct World : Editor_fixture {
    World()
        : Editor_fixture(map_size)
    {
    }

    // Filled only by create and never erased, so an object that an undo puts back still finds its
    // serial.
    std::map<int, Map::Object_ptr> objects;
    std::map<Object_base*, int> serials;

    // Gives a new object the edit's new_serial. A replay on a fresh World gives its own object the
    // same serial, so the two models' states compare equal.
    Map::Object_ptr create(Edit const& e)
    {
        Map::Object_ptr object = e.hero ? Map::Object_ptr(make_hero(e.race, e.identity, e.player))
                                        : Map::Object_ptr(make_town(e.player, e.race));
        objects[e.new_serial] = object;
        serials[object.get()] = e.new_serial;
        return object;
    }

    // remove_object and replace_object find their object by serial with at(), which throws for a
    // serial that create never registered.
    void apply(Edit const& e)
    {
        switch (e.kind) {
        case Edit::terrain: edits.set_terrain(e.terrain_value, e.region); break;
        case Edit::add_stream: edits.add_stream(e.stream, e.tile); break;
        case Edit::remove_stream: edits.remove_stream(e.stream, e.tile); break;
        case Edit::add_object: edits.add_object(create(e), e.tile); break;
        case Edit::remove_object: edits.remove_object(objects.at(e.serial)); break;
        case Edit::replace_object: edits.replace_object(objects.at(e.serial), create(e)); break;
        case Edit::playability: edits.set_playability(e.player, e.playability_value); break;
        case Edit::difficulty: edits.set_difficulty(e.difficulty_value); break;
        case Edit::languages: edits.set_ls(e.ls); break;
        }
    }

    int serial_of(Map::Object_ptr const& object) const
    {
        return serials.at(object.get());
    }

    // Terrain and streams are read column by column (x outer), one entry per tile. Objects are
    // sorted by serial, so the order in which the map lists them does not affect the comparison.
    State state() const
    {
        State s;
        for (int x = 0; x < map_size.width(); ++x) {
            for (int y = 0; y < map_size.height(); ++y) {
                s.terrain.push_back(map.terrain(QPoint(x, y)));
                // In their order: the map file keeps a tile's first stream only.
                std::vector<Stream> streams;
                map.get_streams(QPoint(x, y), &streams);
                s.streams.push_back(streams);
            }
        }
        std::vector<Map::Object_ptr> placed;
        map.get_objects(&placed);
        for (auto const& object : placed) {
            QPoint const p = map.object_position(object);
            auto const hero = boost::dynamic_pointer_cast<Object_hero>(object);
            // Anything that is not a hero is read as a town; a town's identity is recorded as -1.
            auto const town = boost::dynamic_pointer_cast<Object_town>(object);
            s.objects.emplace_back(serial_of(object), p.x(), p.y(), bool(hero), hero ? hero->identity() : -1,
                                   hero ? hero->player() : town->player());
        }
        std::sort(s.objects.begin(), s.objects.end());
        specifications.get_ls(&s.ls);
        s.difficulty = specifications.difficulty();
        // Walks the Player values from None to Purple inclusive, one playability and one count
        // entry each.
        for (int player = None; player <= Purple; ++player) {
            s.playability.push_back(specifications.playability(Player(player)));
            s.counts.push_back(specifications.heroes_count(Player(player)) * 100 +
                               specifications.towns_count(Player(player)));
        }
        for (int race = Human; race <= Lord; ++race)
            s.free_heroes.push_back(pool.unlocked_count(Race(race)));
        return s;
    }

    // The fake view's picture of the objects matches the map.
    bool view_in_step() const
    {
        std::vector<Map::Object_ptr> placed;
        map.get_objects(&placed);
        if (placed.size() != view.shown.size())
            return false;
        return std::all_of(placed.begin(), placed.end(), [this](Map::Object_ptr const& object) {
            auto const shown = view.shown.find(object.get());
            return shown != view.shown.end() && shown->second == map.object_position(object);
        });
    }
};

class Walker {
public:
    // mt19937 with a fixed seed gives the same walk on every run.
    explicit Walker(unsigned seed)
        : random_(seed)
    {
    }

    // Uniform in 0 to n-1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QPoint tile() { return QPoint(pick(map_size.width()), pick(map_size.height())); }

    // The width is 1 plus pick(6 - x), so the rectangle never passes the map edge. For example,
    // a.x = 4 gives a width of 1 or 2, covering x from 4 to 5 at most.
    QRect rect()
    {
        QPoint const a = tile();
        return QRect(a, QSize(1 + pick(map_size.width() - a.x()), 1 + pick(map_size.height() - a.y())));
    }

    // A valid edit of the world as it stands.
    Edit next_edit(World const& world, int* serials)
    {
        std::vector<Map::Object_ptr> placed;
        world.map.get_objects(&placed);
        for (;;) {
            Edit e;
            e.kind = Edit::Kind(pick(9));
            switch (e.kind) {
            case Edit::terrain:
                e.terrain_value = Terrain(pick(9));
                e.region = QRegion(rect());
                // Half the time a second rectangle is joined, so the region need not be a
                // rectangle.
                if (pick(2))
                    e.region += rect();
                return e;
            case Edit::add_stream:
                e.stream = Stream(pick(7));
                e.tile = tile();
                return e;
            case Edit::remove_stream: {
                e.tile = tile();
                std::vector<Stream> streams;
                world.map.get_streams(e.tile, &streams);
                if (streams.empty())
                    continue;
                e.stream = streams[pick(int(streams.size()))];
                return e;
            }
            case Edit::add_object:
                e.tile = tile();
                describe_new_object(world, &e, serials);
                return e;
            case Edit::remove_object:
            case Edit::replace_object:
                if (placed.empty())
                    continue;
                e.serial = world.serial_of(placed[pick(int(placed.size()))]);
                if (e.kind == Edit::replace_object)
                    describe_new_object(world, &e, serials);
                return e;
            case Edit::playability:
                e.player = Player(pick(8));
                e.playability_value = Playability(pick(3));
                return e;
            case Edit::difficulty:
                e.difficulty_value = Map_specifications::Difficulty(pick(5));
                return e;
            case Edit::languages:
                e.ls = {37};
                if (pick(2))
                    e.ls.push_back(38 + pick(3));
                return e;
            }
        }
    }

private:
    // As the dialogs do: only a free identity or the random hero.
    void describe_new_object(World const& world, Edit* e, int* serials)
    {
        // The counter is shared across the whole walk and increments before use, so the first
        // object gets serial 1. Serials used by discarded gestures are never reused.
        e->new_serial = ++*serials;
        e->hero = pick(3) != 0;
        e->race = Race(pick(4));
        e->player = Player(pick(8));
        std::vector<int> free;
        world.pool.get_unlocked(e->race, &free);
        // When the race has free identities, one is chosen with probability 3/4; otherwise the
        // edit uses 250.
        e->identity = free.empty() || pick(4) == 0 ? 250 : free[pick(int(free.size()))];
    }

    std::mt19937 random_;
};

// Names each differing field, for the assertion message; returns an empty string when the states
// are equal.
std::string differences(State const& a, State const& b)
{
    std::string out;
    if (a.terrain != b.terrain) out += " terrain";
    if (a.streams != b.streams) out += " streams";
    if (a.objects != b.objects) out += " objects";
    if (a.ls != b.ls) out += " ls";
    if (a.difficulty != b.difficulty) out += " difficulty";
    if (a.playability != b.playability) out += " playability";
    if (a.counts != b.counts) out += " counts";
    if (a.free_heroes != b.free_heroes) out += " free_heroes";
    return out;
}

// Applies the edits of the first count records, in order, to a fresh World with no undo or redo
// between them. Its state must equal the walked model's state.
State replay(std::vector<std::vector<Edit>> const& records, std::size_t count)
{
    World fresh;
    for (std::size_t i = 0; i < count; ++i) {
        for (Edit const& e : records[i])
            fresh.apply(e);
    }
    return fresh.state();
}

// records[i] holds the i-th gesture in the history and states[i] the state with the first i
// records in effect. current counts the records in effect, and states always has one entry more
// than records.
TEST(Undo_random_walk, ten_thousand_steps_match_the_recorded_states_and_a_replay)
{
    World world;
    Walker walker(20261212);
    int serials = 0;
    std::vector<std::vector<Edit>> records;
    std::vector<State> states{world.state()};
    std::size_t current = 0;

    for (int step = 0; step < 10000; ++step) {
        // A choice of 0 discards a gesture, 1 to 4 commit one, 5 to 7 undo and 8 or 9 redo.
        int const choice = walker.pick(10);
        if (choice < 5) {
            std::vector<Edit> gesture;
            world.undo.begin();
            // Each gesture has one to three edits, each drawn from the world as the previous edits
            // left it.
            for (int n = 1 + walker.pick(3); n > 0; --n) {
                gesture.push_back(walker.next_edit(world, &serials));
                world.apply(gesture.back());
            }
            if (choice == 0) {
                world.undo.discard();
                ASSERT_TRUE(world.state() == states[current]) << "discard at step " << step;
            } else {
                world.undo.commit("gesture", true);
                // A commit after undos drops the redo tail. For example, with current = 3 and 5
                // records, records shrinks to 3 and states to 4, then grows to 4 and 5, and
                // current becomes 4.
                records.resize(current);
                states.resize(current + 1);
                records.push_back(gesture);
                states.push_back(world.state());
                ++current;
            }
        } else if (choice < 8) {
            world.undo.undo();
            // An undo with nothing to undo is expected to change nothing, so current moves only
            // when it is above zero.
            if (current > 0) {
                --current;
            }
        } else {
            world.undo.redo();
            if (current < records.size()) {
                ++current;
            }
        }
        ASSERT_TRUE(world.state() == states[current]) << "step " << step << " choice " << choice
                                                        << differences(world.state(), states[current]);
        ASSERT_TRUE(world.view_in_step()) << "step " << step;
        // Both flags must agree with the position in the recorded history.
        ASSERT_EQ(world.stack.can_undo(), current > 0);
        ASSERT_EQ(world.stack.can_redo(), current < records.size());
        // A replay builds a whole new model, so it runs only at steps 999, 1999 and so on.
        if (step % 1000 == 999) {
            ASSERT_TRUE(replay(records, current) == world.state()) << "replay at step " << step;
        }
    }
    EXPECT_TRUE(replay(records, current) == world.state());
    // Counts the history, redo tail included, to show the walk committed a long run of gestures.
    EXPECT_GT(records.size(), 50u);
}

}

/*
 * Checks Map_specifications by building records through setters and add_object, saving them at
 * version 4 and comparing the bytes with hex strings, and by loading hand-written records at
 * versions 2 to 4. The helpers build one-cell heroes and towns whose owner is set before
 * registration, and they wrap save and load so that each successful load must consume every byte.
 * The tests show four rules. Heroes and towns are filed under the player they have when
 * registered. Getters of lists replace the output while getters of objects append to it. A failed
 * load leaves the record unchanged. A save raises Format_error before writing when a count or
 * language id does not fit its field.
 */
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>

#include <functional>
#include <string>
#include <vector>

using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::save_bytes;
using korvane_test::to_hex;
using Korvane::Map_specifications;
using Object_ptr = Map_specifications::Object_ptr;

namespace {

// One passability cell that is a trigger, shared by every hero and town built below; these tests
// never place objects, so the footprint only has to be valid.
Korvane::Passability_matrix const one_trigger_cell{{Korvane::trigger}};

// The owner is set before the pointer is returned, so add_object sees that player; the
// registration tests rely on the player at the moment of the call.
Object_ptr hero(Korvane::Race race, Korvane::Player player)
{
    auto* object = new Korvane::Object_hero(QSize(1, 1), one_trigger_cell, race);
    object->set_player(player);
    return Object_ptr(object);
}

// Same as hero(), for towns.
Object_ptr town(Korvane::Race race, Korvane::Player player)
{
    auto* object = new Korvane::Object_town(QSize(1, 1), one_trigger_cell, race);
    object->set_player(player);
    return Object_ptr(object);
}

// A string with a single entry under the given language; comparing a loaded text with it shows
// which language key the loader used.
Korvane::MLString text(int language, QString const& value)
{
    Korvane::MLString result;
    result.SetString(language, value);
    return result;
}

// Always saves at version 4, the version a new object reports.
std::string saved(Map_specifications const& specifications)
{
    return save_bytes([&](auto& ar) { specifications.save(ar, 4u); });
}

// load_bytes returns the number of bytes the reader left unread, so a non-zero count means the
// loader stopped early on a record it should have consumed.
void load(Map_specifications& specifications, std::string const& bytes, unsigned int version)
{
    std::size_t const left = load_bytes(bytes, [&](auto& ar) { specifications.load(ar, version); });
    EXPECT_EQ(left, 0u) << "bytes left unread";
}

// get_heroes appends, so a fresh vector holds exactly the heroes registered under that player.
std::vector<Object_ptr> heroes_of(Map_specifications const& specifications, Korvane::Player player)
{
    std::vector<Object_ptr> heroes;
    specifications.get_heroes(player, &heroes);
    return heroes;
}

// Same as heroes_of(), for towns.
std::vector<Object_ptr> towns_of(Map_specifications const& specifications, Korvane::Player player)
{
    std::vector<Object_ptr> towns;
    specifications.get_towns(player, &towns);
    return towns;
}

// Everything the record carries, for comparing two objects after a failed load.
std::string record_of(Map_specifications const& specifications)
{
    // The language ids are joined with spaces, followed by a bar and the saved bytes in hex, so
    // two records compare equal as strings only if both parts match.
    std::vector<int> ls;
    specifications.get_ls(&ls);
    std::string languages;
    for (int language : ls)
        languages += std::to_string(language) + " ";
    return languages + "| " + to_hex(saved(specifications));
}

} // namespace

TEST(Map_specifications, new_and_cleared_objects_save_the_same_seven_bytes)
{
    // The bytes of a record with nothing in it; clear() must bring a filled object back to exactly
    // these.
    std::string const empty_record = from_hex("00 00  01 00 00  00  00");
    Map_specifications specifications;
    // A new object reports version 4, the same version the saved() helper writes with.
    EXPECT_EQ(specifications.version(), 4u);
    EXPECT_EQ(saved(specifications), empty_record);

    // Every field is set, including a registered hero and two events, so that clear() has
    // something to reset in each one.
    specifications.set_ls({1, 2});
    specifications.set_name(text(1, "Name"));
    specifications.set_description(text(2, "About"));
    specifications.set_difficulty(Map_specifications::Expert);
    specifications.set_victory_condition(Map_specifications::Victory_condition(3));
    specifications.set_loss_condition(Map_specifications::Loss_condition(2));
    specifications.set_playability(Korvane::Red, Korvane::Computer_only);
    specifications.add_object(hero(Korvane::Human, Korvane::Red));
    specifications.set_events(std::vector<Korvane::Map_event>(2));
    specifications.clear();

    EXPECT_EQ(saved(specifications), empty_record);
    // clear() also drops the registered hero.
    EXPECT_EQ(specifications.heroes_count(), 0);
    // The playability set to Computer_only falls back to default_playability after clear().
    EXPECT_EQ(specifications.playability(Korvane::Red), Map_specifications::default_playability);
    EXPECT_TRUE(specifications.name().IsEmpty());
}

TEST(Map_specifications, registration_follows_the_player_at_call_time)
{
    using namespace Korvane;
    Map_specifications specifications;
    auto const red_hero = hero(Elf, Red);
    auto const blue_town = town(Lord, Blue);
    auto const unowned_hero = hero(Human, None);
    specifications.add_object(red_hero);
    specifications.add_object(blue_town);
    specifications.add_object(unowned_hero);
    // The same hero is registered a second time and counted twice, so duplicate registrations are
    // kept.
    specifications.add_object(red_hero);
    // A decoration is accepted but counted neither as a hero nor as a town.
    specifications.add_object(Object_ptr(new Object_decoration(QSize(1, 1), one_trigger_cell)));

    // The count without a player covers every owner: two Red entries plus one None entry make 3.
    EXPECT_EQ(specifications.heroes_count(), 3);
    EXPECT_EQ(specifications.heroes_count(Red), 2);
    EXPECT_EQ(specifications.heroes_count(None), 1);
    EXPECT_EQ(specifications.towns_count(), 1);
    EXPECT_EQ(specifications.towns_count(Blue), 1);

    // Changing the player without re-registering leaves the old registration.
    dynamic_cast<Object_hero&>(*red_hero).set_player(Green);
    // The removal looks under Green, where nothing is registered, so both Red entries stay.
    specifications.remove_object(red_hero);
    EXPECT_EQ(specifications.heroes_count(Red), 2);
    dynamic_cast<Object_hero&>(*red_hero).set_player(Red);
    // With the owner back at Red, only one of the two duplicate entries is removed.
    specifications.remove_object(red_hero);
    EXPECT_EQ(heroes_of(specifications, Red), (std::vector<Object_ptr>{red_hero}));

    std::vector<Object_ptr> all{blue_town};
    // The heroes are appended after the blue_town already in the vector.
    specifications.get_heroes(&all);
    EXPECT_EQ(all, (std::vector<Object_ptr>{blue_town, unowned_hero, red_hero}));
    // get_towns appends blue_town a second time, which makes four entries with the town last.
    specifications.get_towns(&all);
    EXPECT_EQ(all.back(), blue_town);
    EXPECT_EQ(all.size(), 4u);
}

TEST(Map_specifications, random_player_has_no_specifications)
{
    using namespace Korvane;
    Map_specifications specifications;
    // Random takes no playability, so the Computer_only set here is not kept.
    specifications.set_playability(Random, Computer_only);
    EXPECT_EQ(specifications.playability(Random), Map_specifications::default_playability);
    auto const random_hero = hero(Human, Random);
    specifications.add_object(random_hero);
    specifications.remove_object(random_hero);
    EXPECT_EQ(specifications.heroes_count(), 0);
    EXPECT_EQ(specifications.heroes_count(Random), 0);
    EXPECT_TRUE(heroes_of(specifications, Random).empty());
    // Nothing about Random reaches the saved record.
    EXPECT_EQ(saved(specifications), saved(Map_specifications()));
}

TEST(Map_specifications, getters_of_lists_replace_and_of_objects_append)
{
    Map_specifications specifications;
    specifications.set_ls({4, 9});
    // The vector starts with other values, to show that get_ls replaces its contents.
    std::vector<int> ls{1, 2, 3};
    specifications.get_ls(&ls);
    EXPECT_EQ(ls, (std::vector<int>{4, 9}));

    Korvane::Map_event event;
    event.set_time(12);
    specifications.set_events({event});
    // Three default events are in the output beforehand, and get_events leaves only the one stored
    // event.
    std::vector<Korvane::Map_event> events(3);
    specifications.get_events(&events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].time(), 12);

    // Never registered; it only stands in the output vector before the call, to show that
    // get_towns keeps it.
    auto const earlier = hero(Korvane::Lord, Korvane::Yellow);
    auto const registered = town(Korvane::Human, Korvane::Yellow);
    specifications.add_object(registered);
    std::vector<Object_ptr> towns{earlier};
    specifications.get_towns(Korvane::Yellow, &towns);
    EXPECT_EQ(towns, (std::vector<Object_ptr>{earlier, registered}));
}

// The file lists each player's races in the order of its heroes, then its towns: a hero
// put back at its index keeps the saved bytes.
TEST(Map_specifications, an_object_put_back_at_its_index_keeps_the_order_of_races)
{
    using namespace Korvane;
    // Three Red heroes of distinct races, so that the saved race list shows their order.
    std::vector<Object_ptr> const heroes{hero(Human, Red), hero(Undead, Red), hero(Lord, Red)};
    for (std::size_t removed = 0; removed < heroes.size(); ++removed) {
        Map_specifications specifications;
        for (Object_ptr const& object : heroes)
            specifications.add_object(object);
        std::string const before = saved(specifications);
        // The index of a hero matches its place in the adding order.
        std::size_t const index = specifications.object_index(heroes[removed]);
        EXPECT_EQ(index, removed);
        specifications.remove_object(heroes[removed]);
        // Putting the hero back at its old index must restore both the registration order and the
        // saved bytes.
        specifications.insert_object(heroes[removed], index);
        std::vector<Object_ptr> registered;
        specifications.get_heroes(Red, &registered);
        EXPECT_EQ(registered, heroes) << removed;
        EXPECT_EQ(saved(specifications), before) << removed;
    }
}

TEST(Map_specifications, saves_owners_with_distinct_races_and_skips_players_without_objects)
{
    using namespace Korvane;
    Map_specifications specifications;
    specifications.set_ls({1, 3});
    specifications.set_name(text(1, "A"));
    specifications.set_difficulty(Map_specifications::Expert);
    specifications.set_victory_condition(Map_specifications::Victory_condition(2));
    specifications.set_loss_condition(Map_specifications::Loss_condition(1));
    specifications.set_playability(Red, Human_only);
    specifications.set_playability(Blue, Computer_only);
    specifications.set_playability(Green, Computer_only);
    // Two elf heroes and an elf town give Red a single race in the file.
    specifications.add_object(hero(Elf, Red));
    specifications.add_object(hero(Elf, Red));
    specifications.add_object(town(Elf, Red));
    // random_race is cast to Race to make a town whose race is the random one.
    specifications.add_object(town(Race(random_race), Green));
    specifications.add_object(hero(Lord, Green));
    // This hero is owned by None, which is not written as an owner.
    specifications.add_object(hero(Undead, None));

    std::string const expected = from_hex(R"(
        02 00  01 00  03 00        # two languages: 1 and 3
        01 00 41 00  00 00         # name: "A" for 1, nothing for 3
        00 00  00 00               # description
        03 02 01                   # Expert, victory 2, loss 1
        02                         # two owners: None and Blue are not written
        01 01  01 01               # Red, human only, one race: elf
        03 02  02 03 fa            # Green, computer only, heroes' lord before the towns' random race
        00                         # no events
    )");
    // Comparing hex strings makes a failure print readable bytes.
    EXPECT_EQ(to_hex(saved(specifications)), to_hex(expected));

    Map_specifications reloaded;
    // The expected bytes are loaded back into a fresh object, with version 4.
    load(reloaded, expected, 4);
    EXPECT_EQ(reloaded.playability(Red), Human_only);
    EXPECT_EQ(reloaded.playability(Green), Computer_only);
    // Blue was set to Computer_only but had no objects, so it was not saved; after the round trip
    // it reads the default.
    EXPECT_EQ(reloaded.playability(Blue), Human_or_computer);
    // The races in the file do not create any hero or town objects.
    EXPECT_EQ(reloaded.heroes_count(), 0);
    EXPECT_EQ(reloaded.name(), text(1, "A"));
    EXPECT_EQ(reloaded.difficulty(), Map_specifications::Expert);
    EXPECT_EQ(reloaded.victory_condition(), Map_specifications::Victory_condition(2));
    EXPECT_EQ(reloaded.loss_condition(), Map_specifications::Loss_condition(1));
}

TEST(Map_specifications, older_versions_load)
{
    using namespace Korvane;
    // The same bytes at every version: a version-2 text and a text in the one
    // language of the later files look alike.
    std::string const texts = "01 00 4e 00  01 00 44 00   # name \"N\", description \"D\"\n";
    std::string const difficulty_and_blue = R"(
        04 00 00                   # Impossible
        01  02 01                  # Blue, human only
    )";
    std::string const one_event = R"(
        01                         # one event
          01 00 45 00  00 00       #   name "E", no message
          01 00 01 00  02          #   Red and Green; computer only
          05 00 00 00  07 00 00 00 #   day 5, period 7
          0a 00 00 00 01  00 00 00 00 00  00 00 00 00 01
          00 00 00 00 01  00 00 00 00 01  00 00 00 00 01
    )";
    std::string const language_7 = "01 00  07 00  # one language: 7\n";
    // Each case gives the version, the bytes to load, the language list expected afterwards and
    // the language key the texts should land under.
    struct Case {
        char const* name;
        unsigned int version;
        std::string bytes;
        std::vector<int> ls;
        int text_language;
    };
    std::vector<Case> const cases = {
        {"version 2: no list, one text per string, stored under 0", 2,
         texts + difficulty_and_blue + one_event, {7}, 0},
        {"version 3: a list, no races", 3, language_7 + texts + difficulty_and_blue + one_event, {7}, 7},
        {"version 4: races are skipped", 4,
         language_7 + texts + difficulty_and_blue + "03 00 01 02  # three races, read and dropped\n" + one_event,
         {7}, 7},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Map_specifications specifications;
        // A version-2 record has no language list, so the list {7} is set beforehand, and it
        // remains the list after loading.
        if (c.version == 2)
            specifications.set_ls({7});
        load(specifications, from_hex(c.bytes), c.version);
        std::vector<int> ls;
        specifications.get_ls(&ls);
        EXPECT_EQ(ls, c.ls);
        EXPECT_EQ(specifications.name(), text(c.text_language, "N"));
        EXPECT_EQ(specifications.description(), text(c.text_language, "D"));
        EXPECT_EQ(specifications.difficulty(), Map_specifications::Impossible);
        EXPECT_EQ(specifications.playability(Blue), Human_only);
        std::vector<Map_event> events;
        specifications.get_events(&events);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name(), text(c.text_language, "E"));
        // The event is for Red and Green only, so Blue is not included.
        EXPECT_FALSE(events[0].applicability(Blue));
        EXPECT_EQ(events[0].period(), 7);
        // give starts as true, so a false read back proves the event wrote it.
        int amount = 0;
        bool give = true;
        events[0].get_resource(Wood, &amount, &give);
        EXPECT_FALSE(give);
        events[0].get_resource(Stone, &amount, &give);
        // Stone must read back 10.
        EXPECT_EQ(amount, 10);
    }
}

TEST(Map_specifications, loading_appends_languages_and_events)
{
    Map_specifications specifications;
    // One language and one event are held before loading, to show that the load adds to them.
    specifications.set_ls({5});
    specifications.set_events(std::vector<Korvane::Map_event>(1));
    load(specifications, from_hex(R"(
        01 00  06 00               # language 6
        00 00 00 00  00 00 00 00   # name and description, for the whole list: 5 and 6
        01 00 00  00
        01                         # one event, all defaults
          00 00 00 00  00 00 00 00
          01 01 01 01  01  01 00 00 00  00 00 00 00
          00 00 00 00 01  00 00 00 00 01  00 00 00 00 01
          00 00 00 00 01  00 00 00 00 01  00 00 00 00 01
    )"), 4);
    std::vector<int> ls;
    specifications.get_ls(&ls);
    // The loaded language 6 follows the 5 already held.
    EXPECT_EQ(ls, (std::vector<int>{5, 6}));
    std::vector<Korvane::Map_event> events;
    specifications.get_events(&events);
    // The loaded event is added to the one already held.
    EXPECT_EQ(events.size(), 2u);
}

TEST(Map_specifications, bad_records_raise_and_change_nothing)
{
    // Language 7 joins the 3 already held, so each text is read for both.
    std::string const head = "01 00 07 00  00 00 00 00  00 00 00 00";
    // A complete record that loads on an object holding language 3 and sets Blue to Human_only, as
    // the last lines check.
    std::string const good = from_hex(head + "01 00 00  01 02 01 00  00");
    struct Case {
        char const* name;
        std::string bytes;
        // true expects Korvane::Format_error for a value out of range; false expects the archive's
        // own exception when the input runs out.
        bool format_error;
    };
    std::vector<Case> cases = {
        {"player byte 5", from_hex(head + "01 00 00  01 05 01 00  00"), true},
        {"player byte 8", from_hex(head + "01 00 00  01 08 01 00  00"), true},
        {"difficulty 5", from_hex(head + "05 00 00  00  00"), true},
        {"playability 3", from_hex(head + "01 00 00  01 02 03 00  00"), true},
        {"race count past the end", from_hex(head + "01 00 00  01 02 01 ff  00"), false},
        {"event count past the end", from_hex(head + "01 00 00  00  ff"), false},
        {"language count past the end", from_hex("ff ff 07 00"), false},
    };
    // Every proper prefix of the good record, from empty up to one byte short, must fail.
    for (std::size_t length = 0; length < good.size(); ++length)
        cases.push_back({"truncated", good.substr(0, length), false});

    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + to_hex(c.bytes));
        Map_specifications specifications;
        // Each case starts from a non-empty state (a language, a playability and a hero) so that a
        // partial load would show up.
        specifications.set_ls({3});
        specifications.set_playability(Korvane::Blue, Korvane::Computer_only);
        specifications.add_object(hero(Korvane::Human, Korvane::Red));
        std::string const before = record_of(specifications);
        // load_bytes is called directly, not through load(), because the unread-bytes check only
        // applies to a load that finishes.
        auto const read = [&] { load_bytes(c.bytes, [&](auto& ar) { specifications.load(ar, 4u); }); };
        if (c.format_error)
            EXPECT_THROW(read(), Korvane::Format_error);
        else
            EXPECT_THROW(read(), boost::archive::archive_exception);
        // The languages and saved bytes must match the snapshot, so a failed load changes nothing,
        // not even the language list it would have extended.
        EXPECT_EQ(record_of(specifications), before);
    }
    // Control run: the same good record does load.
    Map_specifications specifications;
    specifications.set_ls({3});
    load(specifications, good, 4);
    EXPECT_EQ(specifications.playability(Korvane::Blue), Korvane::Human_only);
}

TEST(Map_specifications, values_too_wide_for_their_fields_raise_before_writing)
{
    struct Case {
        char const* name;
        std::function<void(Map_specifications&)> prepare;
    };
    // Each case sets a count or an id that does not fit the field it is saved in.
    std::vector<Case> const cases = {
        {"256 events", [](auto& s) { s.set_events(std::vector<Korvane::Map_event>(256)); }},
        {"65,536 languages", [](auto& s) { s.set_ls(std::vector<int>(65536, 1)); }},
        {"language id 65,536", [](auto& s) { s.set_ls({1, 65536}); }},
        {"negative language id", [](auto& s) { s.set_ls({-1}); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Map_specifications specifications;
        c.prepare(specifications);
        std::stringbuf buffer;
        {
            // no_header keeps the archive from writing anything at construction, so the buffer
            // stays empty unless save writes.
            boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
            EXPECT_THROW(specifications.save(ar, 4u), Korvane::Format_error);
        }
        // Save raised before writing a single byte.
        EXPECT_EQ(buffer.str().size(), 0u);
    }
    // The largest values that fit, one language id of 65535 and 255 events, must save without
    // raising.
    Map_specifications widest;
    widest.set_ls({65535});
    widest.set_events(std::vector<Korvane::Map_event>(255));
    // Only the start of the record, where the language list sits, is compared.
    EXPECT_EQ(saved(widest).substr(0, 4), from_hex("01 00 ff ff"));
}

TEST(Map_specifications, copies_share_registered_objects)
{
    Map_specifications source;
    auto const registered = hero(Korvane::Human, Korvane::Purple);
    source.add_object(registered);
    // The copy keeps its own registration lists; removing from the copy leaves the source's list
    // intact.
    Map_specifications copy(source);
    copy.remove_object(registered);
    EXPECT_EQ(heroes_of(source, Korvane::Purple), (std::vector<Object_ptr>{registered}));
    EXPECT_TRUE(heroes_of(copy, Korvane::Purple).empty());
    Map_specifications assigned;
    assigned = source;
    // Assignment shares the registered object itself; the pointers are identical.
    EXPECT_EQ(heroes_of(assigned, Korvane::Purple).front().get(), registered.get());
    EXPECT_TRUE(towns_of(assigned, Korvane::Purple).empty());
}

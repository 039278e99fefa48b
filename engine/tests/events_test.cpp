/*
 * Checks how Map_event and Hero_event save to and load from headerless boost binary archives,
 * given a format version and a list of language ids. Expected records are hex text compared byte
 * for byte through the shared helpers: version 4 rows both ways, older versions on reading only.
 * Other tests cut records short, put bytes outside their tables or store values too large. They
 * require an archive stream error or Format_error that leaves the event as it was. Equality is
 * checked field by field, and copies must not share state.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Hero_event.h>
#include <engine/Model/Map_event.h>
#include <engine/tests/support/Value_coding_helpers.h>
#include <tests/support/Archive_bytes.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Korvane;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::ml;
using korvane_test::save_bytes;
using korvane_test::to_hex;

namespace {

// The error a boost archive raises when its input ends before the read does.
auto const input_stream_error =
    korvane_test::throws_archive_error(boost::archive::archive_exception::input_stream_error);

std::string const default_resources_hex = "00 00 00 00 01  00 00 00 00 01  00 00 00 00 01 "
                                          "00 00 00 00 01  00 00 00 00 01  00 00 00 00 01";
std::string const default_map_event_hex = "01 01 01 01  01  01 00 00 00  00 00 00 00" + default_resources_hex;
std::string const default_hero_event_head_hex = "01 01 01 01  01  01";
// Starts with a space so that repeated copies stay apart when concatenated.
std::string const empty_slot_hex = " ff ff 00 00 00 00";
std::string const default_hero_event_tail_hex = "00 00 00 00  00 00 00 00 01" + default_resources_hex;

std::string repeated(std::string const& hex, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += hex;
    return text;
}

// Moves every field away from its default. The name has a text only in language 1 and the message
// only in language 0, so each has one empty language when saved with languages 0 and 1.
Map_event rich_map_event()
{
    Map_event event;
    event.set_name(ml({{1, "Ab"}}));
    event.set_message(ml({{0, QString::fromUtf8("\xc3\xa9")}}));
    event.set_applicability(Blue, false);
    event.set_playability(Computer_only);
    event.set_time(300);
    event.set_period(7);
    event.set_resource(Stone, -5, true);
    event.set_resource(Gold, 1000, false);
    return event;
}

std::string const rich_map_event_hex = "00 00  02 00 41 00 62 00 "   // name: none for 0, "Ab" for 1
                                       "01 00 e9 00  00 00 "         // message
                                       "01 00 01 01  02 "            // applicability, playability
                                       "2c 01 00 00  07 00 00 00 "   // time 300, period 7
                                       "fb ff ff ff 01  00 00 00 00 01  00 00 00 00 01 "
                                       "00 00 00 00 01  00 00 00 00 01  e8 03 00 00 00";

// Slots 0 and 5 are set and slots 1 to 4 stay empty. Slot 5 takes the largest creature id that
// fits sixteen signed bits, with a count above 65535.
Hero_event rich_hero_event()
{
    Hero_event event;
    event.set_message(ml({{0, "Hi"}, {1, "Ho"}}));
    event.set_applicability(Yellow, false);
    event.set_playability(Human_or_computer);
    event.set_cancel_after_first_visit(false);
    event.set_creature(0, 12, 30);
    event.set_creature(5, 32767, 70000);
    event.set_experience(5000);
    event.set_spell_points(-10, false);
    event.set_resource(Crystal, 3, false);
    return event;
}

std::string const rich_hero_event_hex = "02 00 48 00 69 00  02 00 48 00 6f 00 "  // message
                                        "01 01 01 00  00  00 "                   // applicability, playability, cancel
                                        "0c 00 1e 00 00 00 " + repeated(empty_slot_hex, 4) +
                                        " ff 7f 70 11 01 00 "                    // 32767 x 70000
                                        "88 13 00 00  f6 ff ff ff 00 "           // experience, spell points
                                        "00 00 00 00 01  00 00 00 00 01  00 00 00 00 01 "
                                        "00 00 00 00 01  03 00 00 00 00  00 00 00 00 01";

// start is the event the bytes load into, and expected is what it must equal afterwards. A version
// without some field leaves that field of start as it was, which the version 3 rows rely on.
template <class Event>
struct Record_case {
    char const* name;
    unsigned int version;
    std::vector<int> ls;
    std::string hex;
    Event start;
    Event expected;
};

// Rows of the current version must also save to their bytes.
template <class Event>
void check_records(std::vector<Record_case<Event>> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string const bytes = from_hex(c.hex);
        // Saving is only tried with version 4, so older rows are read-only.
        if (c.version == 4) {
            EXPECT_EQ(to_hex(save_bytes([&](auto& ar) { c.expected.save(ar, 4u, c.ls); })), to_hex(bytes));
        }
        // Loads into a copy of start rather than into a fresh event.
        Event read = c.start;
        EXPECT_EQ(load_bytes(bytes, [&](auto& ar) { read.load(ar, c.version, c.ls); }), 0u);
        EXPECT_TRUE(read == c.expected);
    }
}

// Takes the event by value and returns the changed copy, so constants such as fresh can be passed.
Hero_event with_creature(Hero_event event, int slot, int creature, int count)
{
    event.set_creature(slot, creature, count);
    return event;
}

Hero_event with_message(Hero_event event, MLString const& message)
{
    event.set_message(message);
    return event;
}

} // namespace

TEST(Map_event, records_match_their_bytes)
{
    Map_event const fresh;
    Map_event version_2 = fresh;
    version_2.set_name(ml({{0, "N"}}));
    // In version 2 the name and message carry one text each instead of one per language. The row
    // therefore puts two texts before a language-less version 4 record, and the name read is
    // expected under language 0.
    check_records<Map_event>({
        {"new event, no languages", 4, {}, default_map_event_hex, fresh, fresh},
        {"every field set, two languages", 4, {0, 1}, rich_map_event_hex, fresh, rich_map_event()},
        {"version 2: one text each", 2, {0, 1}, "01 00 4e 00  00 00" + default_map_event_hex, fresh, version_2},
    });
}

TEST(Hero_event, records_match_their_bytes)
{
    Hero_event const fresh;
    Hero_event const slot_5_set = with_creature(fresh, 5, 9, 9);
    // Five slots between the same head and tail as version 4: the first is read as creature 7 with
    // count 2, the other four are empty.
    std::string const five_slots = default_hero_event_head_hex + " 07 00 02 00 00 00" +
                                   repeated(empty_slot_hex, 4) + default_hero_event_tail_hex;
    // The two version 3 rows differ only in start: a slot 5 set beforehand survives the load,
    // since version 3 has no sixth slot.
    check_records<Hero_event>({
        {"new event, no languages", 4, {},
         default_hero_event_head_hex + repeated(empty_slot_hex, 6) + default_hero_event_tail_hex, fresh, fresh},
        {"every field set, two languages", 4, {0, 1}, rich_hero_event_hex, fresh, rich_hero_event()},
        {"version 3: five slots", 3, {}, five_slots, fresh, with_creature(fresh, 0, 7, 2)},
        {"version 3 keeps slot 5", 3, {}, five_slots, slot_5_set, with_creature(slot_5_set, 0, 7, 2)},
        {"version 2: one text, five slots", 2, {0, 1}, "02 00 48 00 69 00 " + five_slots, fresh,
         with_message(with_creature(fresh, 0, 7, 2), ml({{0, "Hi"}}))},
    });
}

TEST(Hero_event, version_4_reader_misreads_a_version_3_record)
{
    // A version 3 record has one slot fewer. A version 4 reader therefore takes tail bytes as the
    // sixth slot and runs out before the record ends.
    std::string const bytes =
        from_hex(default_hero_event_head_hex + repeated(empty_slot_hex, 5) + default_hero_event_tail_hex);
    Hero_event read;
    EXPECT_THAT([&] { load_bytes(bytes, [&](auto& ar) { read.load(ar, 4u, {}); }); }, input_stream_error);
}

TEST(Events, short_input_raises_a_stream_error_at_every_length_and_changes_nothing)
{
    std::vector<int> const ls = {0, 1};
    Map_event map_event;
    Hero_event hero_event;
    struct Case {
        char const* name;
        std::string bytes;
        std::function<void(boost::archive::binary_iarchive&)> load;
        std::function<bool()> unchanged;
    };
    // Each case keeps one event across all lengths, so a partial read left behind by one cut would
    // show at the next check.
    std::vector<Case> const cases = {
        {"map event", from_hex(rich_map_event_hex), [&](auto& ar) { map_event.load(ar, 4u, ls); },
         [&] { return map_event == Map_event(); }},
        {"hero event", from_hex(rich_hero_event_hex), [&](auto& ar) { hero_event.load(ar, 4u, ls); },
         [&] { return hero_event == Hero_event(); }},
    };
    for (auto const& c : cases) {
        // Every length from zero up to one byte short of the full record is tried.
        for (std::size_t length = 0; length < c.bytes.size(); ++length) {
            EXPECT_THAT([&] { load_bytes(c.bytes.substr(0, length), c.load); }, input_stream_error)
                << c.name << " cut to " << length;
            // The event must still equal a fresh one, so a failed load may keep nothing it read
            // before the input ended.
            EXPECT_TRUE(c.unchanged()) << c.name << " cut to " << length;
        }
    }
}

TEST(Events, playability_byte_outside_its_table_raises_a_format_error)
{
    std::string map_bytes = from_hex(default_map_event_hex);
    std::string hero_bytes = from_hex(default_hero_event_head_hex + repeated(empty_slot_hex, 6) +
                                      default_hero_event_tail_hex);
    // Byte 4 is the playability byte in both records, and 3 lies outside its table.
    map_bytes[4] = hero_bytes[4] = 3;
    Map_event map_event;
    Hero_event hero_event;
    EXPECT_THROW(load_bytes(map_bytes, [&](auto& ar) { map_event.load(ar, 4u, {}); }), Format_error);
    EXPECT_THROW(load_bytes(hero_bytes, [&](auto& ar) { hero_event.load(ar, 4u, {}); }), Format_error);
    // The Format_error leaves both events as they were.
    EXPECT_TRUE(map_event == Map_event());
    EXPECT_TRUE(hero_event == Hero_event());
}

TEST(Events, any_nonzero_flag_byte_reads_as_true)
{
    Map_event map_event;
    // Both flags are saved false, so the nonzero bytes written over them are told apart from the
    // true defaults they must read back as.
    map_event.set_applicability(Red, false);
    map_event.set_resource(Wood, 0, false);
    std::string map_bytes = save_bytes([&](auto& ar) { map_event.save(ar, 4u, {}); });
    map_bytes[0] = 2;        // Red
    map_bytes[13 + 9] = 'x'; // wood's flag
    load_bytes(map_bytes, [&](auto& ar) { map_event.load(ar, 4u, {}); });
    EXPECT_TRUE(map_event == Map_event());

    Hero_event hero_event;
    hero_event.set_cancel_after_first_visit(false);
    std::string hero_bytes = save_bytes([&](auto& ar) { hero_event.save(ar, 4u, {}); });
    // A byte with only the top bit set still reads as true.
    hero_bytes[5] = char(0x80);
    load_bytes(hero_bytes, [&](auto& ar) { hero_event.load(ar, 4u, {}); });
    EXPECT_TRUE(hero_event.cancel_after_first_visit());
}

TEST(Hero_event, creature_ids_must_fit_sixteen_signed_bits)
{
    struct Case {
        int creature;
        bool fits;
    };
    // Sixteen signed bits hold -32768 to 32767, and each case sits at or just past one end. 40000
    // fits sixteen unsigned bits yet is still refused.
    std::vector<Case> const cases = {{-1, true}, {32767, true}, {-32768, true},
                                     {32768, false}, {40000, false}, {-32769, false}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.creature);
        Hero_event const event = with_creature(Hero_event(), 3, c.creature, 1);
        std::stringbuf buffer;
        {
            // The archive lives in its own block, so it is gone before the buffer is read back.
            boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
            if (!c.fits) {
                EXPECT_THROW(event.save(ar, 4u, {}), Format_error);
                // With no_header the archive writes nothing of its own, so an empty buffer shows
                // that save wrote nothing before throwing.
                EXPECT_EQ(buffer.str(), "");
                continue;
            }
            event.save(ar, 4u, {});
        }
        Hero_event read;
        load_bytes(buffer.str(), [&](auto& ar) { read.load(ar, 4u, {}); });
        EXPECT_TRUE(read == event);
    }
}

TEST(Events, a_too_long_text_writes_nothing_of_its_string)
{
    Map_event event;
    // Language 0's text is short, yet the buffer stays empty too. The 65536 characters of language
    // 1 are refused before any byte of the record is written.
    event.set_name(ml({{0, "a"}, {1, QString(65536, 'x')}}));
    std::stringbuf buffer;
    boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
    EXPECT_THROW(event.save(ar, 4u, {0, 1}), Format_error);
    EXPECT_EQ(buffer.str(), "");
}

namespace {

template <class Event>
struct Change {
    char const* name;
    std::function<void(Event&)> apply;
    // Whether the change leaves the event equal to a fresh one.
    bool still_equal;
};

template <class Event>
void check_changes(std::vector<Change<Event>> const& changes)
{
    for (auto const& change : changes) {
        Event changed;
        change.apply(changed);
        // Both operators and both argument orders are checked, so a one-sided or inconsistent
        // comparison fails.
        EXPECT_EQ(changed == Event(), change.still_equal) << change.name;
        EXPECT_EQ(changed != Event(), !change.still_equal) << change.name;
        EXPECT_EQ(Event() == changed, change.still_equal) << change.name;
    }
}

} // namespace

TEST(Map_event, compares_every_field)
{
    // An empty text in a language counts as no text. Setting Red applicable changes nothing, so
    // Red starts applicable.
    check_changes<Map_event>({
        {"name", [](auto& e) { e.set_name(ml({{0, "x"}})); }, false},
        {"name with an empty text only", [](auto& e) { e.set_name(ml({{3, ""}})); }, true},
        {"message", [](auto& e) { e.set_message(ml({{0, "x"}})); }, false},
        {"applicability", [](auto& e) { e.set_applicability(Green, false); }, false},
        {"applicability set as it was", [](auto& e) { e.set_applicability(Red, true); }, true},
        {"playability", [](auto& e) { e.set_playability(Computer_only); }, false},
        {"time", [](auto& e) { e.set_time(2); }, false},
        {"period", [](auto& e) { e.set_period(1); }, false},
        {"resource amount", [](auto& e) { e.set_resource(Gold, 1, true); }, false},
        {"resource flag", [](auto& e) { e.set_resource(Stone, 0, false); }, false},
    });
}

TEST(Hero_event, compares_every_field)
{
    // As for map events, an empty text equals none, and each other change makes the event differ.
    check_changes<Hero_event>({
        {"message", [](auto& e) { e.set_message(ml({{0, "x"}})); }, false},
        {"message with an empty text only", [](auto& e) { e.set_message(ml({{3, ""}})); }, true},
        {"applicability", [](auto& e) { e.set_applicability(Yellow, false); }, false},
        {"playability", [](auto& e) { e.set_playability(Human_or_computer); }, false},
        {"cancel after first visit", [](auto& e) { e.set_cancel_after_first_visit(false); }, false},
        {"creature id", [](auto& e) { e.set_creature(5, 1, 0); }, false},
        {"creature count", [](auto& e) { e.set_creature(0, -1, 1); }, false},
        {"experience", [](auto& e) { e.set_experience(1); }, false},
        {"spell points amount", [](auto& e) { e.set_spell_points(1, true); }, false},
        {"spell points flag", [](auto& e) { e.set_spell_points(0, false); }, false},
        {"resource amount", [](auto& e) { e.set_resource(Mercury, -1, true); }, false},
        {"resource flag", [](auto& e) { e.set_resource(Sulfur, 0, false); }, false},
    });
}

TEST(Events, copies_are_independent)
{
    // The hero is copy-constructed and the map copy-assigned. Changing slots, texts and resources
    // of the copies leaves each original equal to a newly built rich event.
    Hero_event const hero = rich_hero_event();
    Hero_event hero_copy(hero);
    hero_copy.set_creature(0, 1, 1);
    hero_copy.set_message(ml({{0, "other"}}));
    EXPECT_TRUE(hero == rich_hero_event());

    Map_event const map = rich_map_event();
    Map_event map_copy;
    map_copy = map;
    EXPECT_TRUE(map_copy == map);
    map_copy.set_resource(Gold, 1, true);
    map_copy.set_name(ml({{1, "other"}}));
    EXPECT_TRUE(map == rich_map_event());
}

TEST(Events, applicability_of_other_players_is_not_recorded)
{
    Map_event map_event;
    Hero_event hero_event;
    // Map_event keeps Orange in memory and then differs from a fresh event. Yet its saved bytes
    // equal a fresh event's, and the reloaded events compare equal to fresh ones.
    map_event.set_applicability(Orange, true);
    hero_event.set_applicability(Orange, true);
    EXPECT_TRUE(map_event.applicability(Orange));
    EXPECT_FALSE(map_event == Map_event());

    std::string const map_bytes = save_bytes([&](auto& ar) { map_event.save(ar, 4u, {}); });
    std::string const hero_bytes = save_bytes([&](auto& ar) { hero_event.save(ar, 4u, {}); });
    EXPECT_EQ(map_bytes, save_bytes([](auto& ar) { Map_event().save(ar, 4u, {}); }));
    EXPECT_EQ(hero_bytes, save_bytes([](auto& ar) { Hero_event().save(ar, 4u, {}); }));

    Map_event map_read;
    Hero_event hero_read;
    load_bytes(map_bytes, [&](auto& ar) { map_read.load(ar, 4u, {}); });
    load_bytes(hero_bytes, [&](auto& ar) { hero_read.load(ar, 4u, {}); });
    EXPECT_TRUE(map_read == Map_event());
    EXPECT_TRUE(hero_read == Hero_event());
    // After loading, asking a hero event about Orange throws out_of_range.
    EXPECT_THROW(hero_read.applicability(Orange), std::out_of_range);
}

// The six slots are the record's; a slot outside them is the caller's error, and it
// changes nothing.
TEST(Hero_event, a_creature_slot_outside_the_six_is_refused)
{
    Hero_event event = rich_hero_event();
    int creature = 0, count = 0;
    // -1 lies just below slot 0 and 6 just past slot 5.
    for (int slot : {-1, 6}) {
        EXPECT_THROW(event.get_creature(slot, &creature, &count), std::out_of_range) << slot;
        EXPECT_THROW(event.set_creature(slot, 1, 1), std::out_of_range) << slot;
    }
    // Neither the failing gets nor the failing sets changed the event.
    EXPECT_TRUE(event == rich_hero_event());
}

/*
 * Tests the version-4 binary record of each map object class. Hand-worked hex records must equal
 * what save_object writes, must read back into an equal object, must write the same bytes again,
 * and must raise a stream error when cut short at any length. Records from versions 2 and 3 read
 * with defaults for newer fields and report how many trailing bytes were left unread. Bytes naming
 * values outside their tables raise Format_error, and objects whose values overflow their fields
 * raise Format_error before any byte is written. Every failing load leaves the caller's pointer as
 * it was.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Value_coding.h>
#include <engine/tests/support/Object_samples.h>

#include <boost/archive/archive_exception.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <ostream>

using namespace Korvane;
using namespace korvane_test;

namespace {

using Object_ptr = boost::shared_ptr<Object_base>;

// Builds an MLString by setting each (language, text) pair in order; an empty list yields a
// default-constructed MLString.
MLString text(std::initializer_list<std::pair<int, QString>> entries)
{
    MLString result;
    for (auto const& entry : entries)
        result.SetString(entry.first, entry.second);
    return result;
}

// The smallest hero: one trigger cell, human, every other field at its default. In its record
// identity -1 becomes the byte FF, which reads back as 255.
Object_hero default_hero()
{
    return Object_hero(one_cell(), trigger_cell(), Human);
}

// A hero with each optional part filled: a 2 x 2 footprint, creatures in two of the six slots, two
// primary skills, three spells, two secondary skills, and a biography in languages 0 and 2. One
// biography text holds a non-ASCII letter, so it checks that texts are written as 16-bit units (E9
// 00).
Object_hero full_hero()
{
    Object_hero hero(QSize(2, 2), cells({{no, no}, {no, trigger}}), Elf);
    hero.set_player(Blue);
    hero.set_identity(7);
    hero.set_creature(0, 12, 1000);
    hero.set_creature(2, 300, 5);
    hero.set_primary_skill(Primary_skill(0), 10);
    hero.set_primary_skill(Primary_skill(2), 4);
    hero.set_spells({Spell(17), Spell(0), Spell(53)});
    hero.set_secondary_skills({{Secondary_skill(5), Secondary_skill_level(2)}, {Secondary_skill(0), Secondary_skill_level(1)}});
    hero.set_biography(text({{0, "Hi"}, {2, QString::fromUtf8("Olé")}}));
    return hero;
}

// Town with creatures in the first and last slots and three building changes: Castle enabled but
// not built, Marketplace built, Laboratory disabled. The record lists every building of the race
// as an enabled/built byte pair, so each change shows in its own pair.
Object_town changed_town()
{
    Object_town town(QSize(2, 1), cells({{trigger}, {no}}), Undead);
    town.set_player(Red);
    town.set_name(text({{0, "Ab"}}));
    town.set_creature(0, 0, 1);
    town.set_creature(5, 40, 7);
    town.set_building("Castle", true, false);
    town.set_building("Marketplace", true, true);
    town.set_building("Laboratory", false, false);
    return town;
}

// Sets the two monster fields that version 3 records lack; monster_version_3 leaves their bytes
// "04 01" unread.
Object_monster savage_monster()
{
    Object_monster monster(one_cell(), trigger_cell(), Monster(42));
    monster.set_quantity(1000);
    monster.set_disposition(Savage);
    monster.set_never_flees(true);
    return monster;
}

// Puts a creature in the sixth slot, which version 3 events lack. Removing 100 gold is written as
// a four-byte two's-complement value, 9C FF FF FF, followed by a flag byte.
Object_event guarded_event()
{
    Hero_event event;
    event.set_message(text({{0, "Go"}}));
    event.set_applicability(Blue, false);
    event.set_playability(Human_or_computer);
    event.set_cancel_after_first_visit(false);
    event.set_creature(0, 3, 20);
    event.set_creature(5, 7, 2);
    event.set_experience(500);
    event.set_spell_points(10, false);
    event.set_resource(Gold, -100, false);
    Object_event object(one_cell(), trigger_cell());
    object.set_event(event);
    return object;
}

// Its kind 0x11 and Green are written as the two bytes "11 03" after the footprint.
Object_owned green_site()
{
    Object_owned owned(one_cell(), trigger_cell(), Owned(0x11));
    owned.set_player(Green);
    return owned;
}

// Texts in languages 0 and 2 are written as two length-prefixed texts in that order: "02 00 48 00
// 69 00" then "01 00 78 00".
Object_sign sign()
{
    Object_sign sign(one_cell(), trigger_cell());
    sign.set_message(text({{0, "Hi"}, {2, "x"}}));
    return sign;
}

// A 1 x 2 footprint whose player alone follows it, as the byte 07.
Object_lighthouse purple_lighthouse()
{
    Object_lighthouse lighthouse(QSize(1, 2), cells({{no, trigger}}));
    lighthouse.set_player(Purple);
    return lighthouse;
}

// One record of each class at version 4, worked out by hand from the format.
struct Golden_record {
    // Case name, used as the test instance name and in printed listings.
    char const* name;
    // Builds a fresh object that must write exactly these bytes.
    std::function<Object_ptr()> make;
    // Record as hex text, with a note after # on most lines explaining the bytes.
    char const* hex;
    // The object the bytes read back as, where it differs from make.
    std::function<Object_ptr()> read_back = nullptr;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Golden_record const& c, std::ostream* os) { *os << c.name; }

// Each record opens with a class tag byte, from 00 for decoration to 0A for lighthouse. Then comes
// the footprint: width, height, and one passability byte per cell, column by column. For example,
// "02 01 01 02" is 2 x 1 with no (01) then trigger (02). The class's own fields follow.
std::vector<Golden_record> const golden_records{
    {"decoration_2x1", [] { return shared(Object_decoration(QSize(2, 1), cells({{no}, {trigger}}))); },
     "00        # tag: decoration\n"
     "02 01 01 02 # 2 x 1: no, trigger"},
    {"default_hero", [] { return shared(default_hero()); },
     "01        # tag: hero\n"
     "01 01 02  # 1 x 1: trigger\n"
     "00 00 FF  # human, no owner, identity -1\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00  # six empty slots\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "02 02 FF FF FF 02 FF FF  # a human's primary skills\n"
     "00 00 00 00  # no spells\n"
     "00 00 00 00  # no secondary skills\n"
     "00        # no biography",
     [] {
         // Reading the byte FF gives identity 255, not the -1 of default_hero, so the read-back
         // object differs from the written one.
         auto hero = default_hero();
         hero.set_identity(255);
         return shared(hero);
     }},
    {"hero_with_spells_skills_and_biography", [] { return shared(full_hero()); },
     "01                 # tag: hero\n"
     "02 02 01 01 01 02  # 2 x 2: column 0 no, no; column 1 no, trigger\n"
     "01 02 07           # elf, blue, identity 7\n"
     "0C 00 E8 03 00 00  # creature 12 x 1000\n"
     "FF FF 00 00 00 00\n"
     "2C 01 05 00 00 00  # creature 300 x 5\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "0A 02 04 FF FF FF 03 FF  # attack 10, school 2 learnt at 4\n"
     "03 00 00 00  03 08  02 00  07 08  # spells 17, 0, 53\n"
     "02 00 00 00  05 02  00 01         # secondary skills (5, 2), (0, 1)\n"
     "01                          # has a biography\n"
     "02 00 48 00 69 00           # language 0: Hi\n"
     "03 00 4F 00 6C 00 E9 00     # language 2: Olé"},
    {"default_town_of_random_race", [] { return shared(Object_town(one_cell(), trigger_cell(), Race(random_race))); },
     "02        # tag: town\n"
     "01 01 02  # 1 x 1: trigger\n"
     "FA 00     # random race, no owner\n"
     "00 00 00 00  # no name in languages 0 and 2\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "01 01  01 01  01 00 01 00  01 00 01 00  # castle, tavern built; market, guild, specials not\n"
     "01 01  01 00 01 00 01 00 01 00 01 00    # only the first dwelling built"},
    {"town_with_garrison_and_changed_buildings", [] { return shared(changed_town()); },
     "02           # tag: town\n"
     "02 01 02 01  # 2 x 1: trigger, no\n"
     "02 01        # undead, red\n"
     "02 00 41 00 62 00  00 00  # name: Ab, nothing in language 2\n"
     "00 00 01 00 00 00         # creature 0 x 1\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "28 00 07 00 00 00         # creature 40 x 7\n"
     "01 00  # Castle enabled, not built\n"
     "01 01  # Tavern\n"
     "01 01  # Marketplace built\n"
     "01 00  01 00  01 00  # Mage guild, Pile of sculls, School of darkness\n"
     "01 01  # Crypt\n"
     "01 00  01 00  01 00  01 00  # Graveyard, Ruins, Estate, Hall of darkness\n"
     "00 00  # Laboratory disabled"},
    {"monster_with_disposition", [] { return shared(savage_monster()); },
     "03           # tag: monster\n"
     "01 01 02     # 1 x 1: trigger\n"
     "2A           # monster 42\n"
     "E8 03 00 00  # 1000 of them\n"
     "04 01        # savage, never flees"},
    {"artifact", [] { return shared(Object_artifact(one_cell(), trigger_cell(), Artifact(0x23))); },
     "04 01 01 02 23"},
    {"resource", [] { return shared(Object_resource(one_cell(), trigger_cell(), Gold)); },
     "05 01 01 02 05"},
    {"resource_pile_of_kind_6", [] { return shared(Object_resource(one_cell(), trigger_cell(), Resource(6))); },
     "05 01 01 02 06"},
    {"random_resource_pile", [] { return shared(Object_resource(one_cell(), trigger_cell(), Resource(250))); },
     "05 01 01 02 FA"},
    {"owned_site", [] { return shared(green_site()); },
     "06 01 01 02  11 03  # kind 0x11, green"},
    {"trigger", [] { return shared(Object_trigger(QSize(2, 2), cells({{no, no}, {trigger, yes}}), Trigger(9))); },
     "07  02 02 01 01 02 00  09"},
    {"event_with_six_slots", [] { return shared(guarded_event()); },
     "08                  # tag: event\n"
     "01 01 02            # 1 x 1: trigger\n"
     "02 00 47 00 6F 00  00 00  # message: Go, nothing in language 2\n"
     "01 00 01 01         # all but blue\n"
     "00 00               # human or computer, not cancelled after the first visit\n"
     "03 00 14 00 00 00   # creature 3 x 20\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "07 00 02 00 00 00   # creature 7 x 2 in the sixth slot\n"
     "F4 01 00 00         # experience 500\n"
     "0A 00 00 00 00      # takes 10 spell points\n"
     "00 00 00 00 01  00 00 00 00 01  00 00 00 00 01  00 00 00 00 01  00 00 00 00 01\n"
     "9C FF FF FF 00      # takes 100 gold"},
    {"sign", [] { return shared(sign()); },
     "09  01 01 02  02 00 48 00 69 00  01 00 78 00  # Hi, x"},
    {"lighthouse", [] { return shared(purple_lighthouse()); },
     "0A  01 02 01 02  07  # 1 x 2: no, trigger; purple"},
};

// Runs each golden record through writing, reading and cutting short.
class Golden_object_record : public testing::TestWithParam<Golden_record> {};

TEST_P(Golden_object_record, is_written_as_worked_out)
{
    // Compares hex texts rather than raw bytes, so a mismatch prints readable bytes.
    EXPECT_EQ(to_hex(save_object(GetParam().make())), to_hex(from_hex(GetParam().hex)));
}

TEST_P(Golden_object_record, reads_back_whole_and_writes_the_same_bytes)
{
    // The same bytes also feed the rewrite at the end, so the comparison is with the original
    // record, not with save_object's output.
    auto const bytes = from_hex(GetParam().hex);
    // read_back is used only where the bytes cannot bring back the object that wrote them, as with
    // default_hero's identity.
    auto const expected = (GetParam().read_back ? GetParam().read_back : GetParam().make)();
    Object_ptr object;
    // load_object returns the count of bytes left unread; 0 means the record took every byte.
    EXPECT_EQ(load_object(bytes, 4, object), 0u);
    ASSERT_TRUE(object);
    EXPECT_TRUE(same_object(*object, *expected));
    // Kinds and races take no part in comparison: writing again shows them.
    EXPECT_EQ(to_hex(save_object(object)), to_hex(bytes));
}

TEST_P(Golden_object_record, cut_short_anywhere_raises_stream_error_and_keeps_the_pointer)
{
    auto const bytes = from_hex(GetParam().hex);
    // Tries every prefix from empty to one byte short; the full length is excluded because it
    // loads.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A fresh non-null pointer on each pass, so a failed load that reset or replaced it would
        // show.
        auto const previous = shared(Object_decoration(one_cell(), trigger_cell()));
        Object_ptr object = previous;
        EXPECT_THROW(load_object(bytes.substr(0, length), 4, object), boost::archive::archive_exception)
            << "cut after " << length << " bytes";
        // Compares pointers, not objects: the caller must keep the very same object after a
        // failure.
        EXPECT_EQ(object, previous);
    }
}

// Names each instance after its case, so a failure reads as
// Object_records/Golden_object_record.<test>/<case name>.
INSTANTIATE_TEST_SUITE_P(Object_records, Golden_object_record, testing::ValuesIn(golden_records),
                         [](auto const& info) { return std::string(info.param.name); });

// Records of older files, read with the defaults that the newer fields take.
struct Old_record {
    char const* name;
    // Format version passed to load_object; it decides which fields the record holds.
    unsigned int version;
    char const* hex;
    // Builds the object the record must read as, with newer fields at their defaults.
    std::function<Object_ptr()> expected;
    // Count of trailing bytes after the record that load_object must leave unread and report.
    std::size_t unread;
};

void PrintTo(Old_record const& c, std::ostream* os) { *os << c.name; }

// All that a version 2 or 3 hero record carries: race, player and identity.
Object_hero yellow_lord_hero()
{
    Object_hero hero(one_cell(), trigger_cell(), Lord);
    hero.set_player(Yellow);
    hero.set_identity(11);
    return hero;
}

// In version 3 towns one castle byte stands for both Castle and Tavern, so both are set enabled,
// and built or not together.
Object_town red_human_town(MLString const& name, bool castle)
{
    Object_town town(one_cell(), trigger_cell(), Human);
    town.set_player(Red);
    town.set_name(name);
    town.set_building("Castle", true, castle);
    town.set_building("Tavern", true, castle);
    return town;
}

// guarded_event without its sixth slot. get_event copies the event out; the cleared copy (creature
// -1, count 0) is then set back.
Object_event event_without_sixth_slot()
{
    auto object = guarded_event();
    Hero_event event;
    object.get_event(&event);
    event.set_creature(5, -1, 0);
    object.set_event(event);
    return object;
}

// Shared by the version 2 and version 3 hero cases: both records end after the identity byte, so
// the last two bytes stay unread.
char const* const old_hero = "01  01 01 02  03 04 0B  # lord, yellow, identity 11\n"
                             "AA BB  # not part of the record";

// Version 2 town and sign records carry one text, which goes to language 0; version 3 carries one
// per language, as version 4 does.
std::vector<Old_record> const old_records{
    {"hero_version_3", 3, old_hero, [] { return shared(yellow_lord_hero()); }, 2},
    {"hero_version_2", 2, old_hero, [] { return shared(yellow_lord_hero()); }, 2},
    {"town_version_3_with_castle", 3,
     "02  01 01 02  00 01  02 00 41 00 62 00  00 00  # human, red, Ab\n"
     "01  # castle",
     [] { return shared(red_human_town(text({{0, "Ab"}}), true)); }, 0},
    {"town_version_3_without_castle", 3,
     "02  01 01 02  00 01  02 00 41 00 62 00  00 00\n"
     "00  # no castle",
     [] { return shared(red_human_town(text({{0, "Ab"}}), false)); }, 0},
    {"town_version_2_has_one_name", 2,
     "02  01 01 02  00 01  02 00 41 00 62 00  # the only name goes to language 0\n"
     "00",
     [] { return shared(red_human_town(text({{0, "Ab"}}), false)); }, 0},
    {"monster_version_3", 3,
     "03  01 01 02  2A  E8 03 00 00\n"
     "04 01  # not part of the record",
     [] {
         // Quantity only: a version 3 monster has no disposition or flee flag, so those keep their
         // defaults.
         Object_monster monster(one_cell(), trigger_cell(), Monster(42));
         monster.set_quantity(1000);
         return shared(monster);
     },
     2},
    {"event_version_3_has_five_slots", 3,
     "08  01 01 02  02 00 47 00 6F 00  00 00  01 00 01 01  00 00\n"
     "03 00 14 00 00 00\n"
     "FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00  FF FF 00 00 00 00\n"
     "F4 01 00 00  0A 00 00 00 00\n"
     "00 00 00 00 01  00 00 00 00 01  00 00 00 00 01  00 00 00 00 01  00 00 00 00 01\n"
     "9C FF FF FF 00",
     [] { return shared(event_without_sixth_slot()); }, 0},
    {"sign_version_2_has_one_text", 2, "09  01 01 02  02 00 48 00 69 00",
     [] {
         // Only language 0: the single text of a version 2 sign.
         Object_sign sign(one_cell(), trigger_cell());
         sign.set_message(text({{0, "Hi"}}));
         return shared(sign);
     },
     0},
};

// Reads each old record and cuts it short.
class Old_object_record : public testing::TestWithParam<Old_record> {};

TEST_P(Old_object_record, reads_with_defaults_for_newer_fields)
{
    Object_ptr object;
    // The unread count shows the reader stopped at the record's end for that version.
    EXPECT_EQ(load_object(from_hex(GetParam().hex), GetParam().version, object), GetParam().unread);
    ASSERT_TRUE(object);
    // Every field the old record lacks must equal its default in expected.
    EXPECT_TRUE(same_object(*object, *GetParam().expected()));
}

TEST_P(Old_object_record, cut_short_anywhere_raises_stream_error_and_keeps_the_pointer)
{
    auto const bytes = from_hex(GetParam().hex);
    // Cuts only inside the record. A cut into the trailing bytes still leaves a whole record,
    // which loads.
    for (std::size_t length = 0; length < bytes.size() - GetParam().unread; ++length) {
        // Starts empty and must stay empty after each failed load.
        Object_ptr object;
        EXPECT_THROW(load_object(bytes.substr(0, length), GetParam().version, object),
                     boost::archive::archive_exception)
            << "cut after " << length << " bytes";
        EXPECT_FALSE(object);
    }
}

INSTANTIATE_TEST_SUITE_P(Object_records, Old_object_record, testing::ValuesIn(old_records),
                         [](auto const& info) { return std::string(info.param.name); });

// Comparison leaves the race out; the record must still carry it.
TEST(Object_records, old_hero_keeps_its_race)
{
    // same_object leaves race out, so the race byte 03 of the old record is checked here on its
    // own.
    Object_ptr object;
    load_object(from_hex(old_hero), 3, object);
    EXPECT_EQ(dynamic_cast<Object_hero const&>(*object).race(), Lord);
}

// Bytes that name something outside its table.
struct Bad_record {
    // Case name for the instance and listings.
    char const* name;
    // A record that is valid up to the one byte its name points at.
    char const* hex;
};

void PrintTo(Bad_record const& c, std::ostream* os) { *os << c.name; }

// A default hero's record with one spell of the given code.
std::string hero_with_spell_code(char const* code)
{
    // Default hero record up to the spell list, then a spell count of 1, the two-byte code given,
    // an empty secondary skill count and a no-biography byte.
    return std::string("01 01 01 02 00 00 FF") + " FF FF 00 00 00 00" + " FF FF 00 00 00 00" + " FF FF 00 00 00 00"
        + " FF FF 00 00 00 00" + " FF FF 00 00 00 00" + " FF FF 00 00 00 00" + " 02 02 FF FF FF 02 FF FF"
        + " 01 00 00 00 " + code + " 00 00 00 00 00";
}

// Each case breaks one field with the value its name gives. Random race (FA) is refused for a
// hero, though a town of random race writes and reads in the golden records.
std::vector<Bad_record> const bad_records{
    {"class_tag_11", "0B 01 01 02"},
    {"class_tag_255", "FF"},
    {"passability_3", "00 01 01 03"},
    {"hero_of_random_race", "01 01 01 02 FA 00 FF"},
    {"hero_race_4", "01 01 01 02 04 00 FF"},
    {"hero_player_8", "01 01 01 02 00 08 FF"},
    {"town_race_4", "02 01 01 02 04 00 00 00 00 00 01"},
    {"town_race_249", "02 01 01 02 F9 00 00 00 00 00 01"},
    {"town_player_8", "02 01 01 02 00 08 00 00 00 00 01"},
    {"monster_disposition_5", "03 01 01 02 2A E8 03 00 00 05 00"},
    {"owned_site_player_8", "06 01 01 02 11 08"},
    {"lighthouse_player_9", "0A 01 01 02 09"},
    {"event_playability_3", "08 01 01 02 00 00 00 00 01 01 01 01 03"},
};

// Two-byte spell codes that no spell takes; "07 08", used below, is spell 53's code in the full
// hero record.
std::vector<std::string> const bad_spell_codes{"01 08", "08 00", "02 09", "FF FF"};

class Bad_object_record : public testing::TestWithParam<Bad_record> {};

TEST_P(Bad_object_record, raises_format_error_and_keeps_the_pointer)
{
    // A non-null pointer set beforehand shows that a Format_error leaves it untouched.
    auto const previous = shared(Object_decoration(one_cell(), trigger_cell()));
    Object_ptr object = previous;
    EXPECT_THROW(load_object(from_hex(GetParam().hex), 4, object), Format_error);
    EXPECT_EQ(object, previous);
}

INSTANTIATE_TEST_SUITE_P(Object_records, Bad_object_record, testing::ValuesIn(bad_records),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Object_records, spell_code_outside_the_table_raises_format_error)
{
    // Each bad code is refused and leaves the pointer empty.
    for (auto const& code : bad_spell_codes) {
        Object_ptr object;
        EXPECT_THROW(load_object(from_hex(hero_with_spell_code(code.c_str())), 4, object), Format_error) << code;
        EXPECT_FALSE(object);
    }
    // The same record with a valid code loads, so the failures above come from the code alone.
    Object_ptr object;
    load_object(from_hex(hero_with_spell_code("07 08")), 4, object);
    EXPECT_TRUE(object);
}

// Identity is one byte read zero-extended in a version 3 record, so 250 and 255 come back as
// themselves and never as negatives.
TEST(Object_records, any_identity_byte_reads_back_zero_extended)
{
    for (int identity : {0, 11, 100, 250, 255}) {
        Object_ptr object;
        // char(identity) keeps the low eight bits, so 255 gives the byte FF.
        auto const identity_hex = to_hex(std::string(1, char(identity)));
        load_object(from_hex("01 01 01 02 00 00 " + identity_hex), 3, object);
        EXPECT_EQ(dynamic_cast<Object_hero const&>(*object).identity(), identity);
    }
}

// Objects with a value too wide for its field: writing raises before any byte.
struct Unwritable_object {
    // Case name for the instance and listings.
    char const* name;
    // Builds an object that holds one value its field cannot hold.
    std::function<Object_ptr()> make;
};

void PrintTo(Unwritable_object const& c, std::ostream* os) { *os << c.name; }

// Pairs a sample maker with a change. Each call builds a fresh sample and applies the change to
// it, so cases never share an object.
template <class Object, class Change>
std::function<Object_ptr()> changed(Object (*make)(), Change change)
{
    return [make, change] {
        Object object = make();
        change(object);
        return shared(object);
    };
}

// Limits these cases cross: creature counts are two-byte signed (-32768 to 32767); identity takes
// one byte, with -1 as its only negative; primary skill 255 is refused though 254 writes; spells
// run 0 to 53. Texts carry a two-byte length, so 65536 units do not fit. A mine is refused
// whatever its fields.
std::vector<Unwritable_object> const unwritable_objects{
    {"mine", [] { return shared(Object_mine(one_cell(), trigger_cell(), Gold)); }},
    {"hero_creature_32768", changed(default_hero, [](Object_hero& h) { h.set_creature(3, 32768, 1); })},
    {"hero_creature_below_i16", changed(default_hero, [](Object_hero& h) { h.set_creature(0, -32769, 1); })},
    {"hero_identity_256", changed(default_hero, [](Object_hero& h) { h.set_identity(256); })},
    {"hero_identity_minus_2", changed(default_hero, [](Object_hero& h) { h.set_identity(-2); })},
    {"hero_player_256", changed(default_hero, [](Object_hero& h) { h.set_player(Player(256)); })},
    {"hero_primary_skill_255", changed(default_hero, [](Object_hero& h) { h.set_primary_skill(Primary_skill(7), 255); })},
    {"hero_spell_54", changed(default_hero, [](Object_hero& h) { h.set_spells({Spell(0), Spell(54)}); })},
    {"hero_spell_minus_1", changed(default_hero, [](Object_hero& h) { h.set_spells({Spell(-1)}); })},
    {"hero_secondary_skill_256",
     changed(default_hero, [](Object_hero& h) { h.set_secondary_skills({{Secondary_skill(256), Secondary_skill_level(0)}}); })},
    {"hero_biography_too_long",
     changed(default_hero, [](Object_hero& h) { h.set_biography(text({{2, QString(65536, 'a')}})); })},
    {"town_creature_40000", changed(changed_town, [](Object_town& t) { t.set_creature(5, 40000, 1); })},
    {"town_player_300", changed(changed_town, [](Object_town& t) { t.set_player(Player(300)); })},
    {"monster_kind_256", [] { return shared(Object_monster(one_cell(), trigger_cell(), Monster(256))); }},
    {"monster_disposition_minus_1", changed(savage_monster, [](Object_monster& m) { m.set_disposition(Disposition(-1)); })},
    {"artifact_kind_256", [] { return shared(Object_artifact(one_cell(), trigger_cell(), Artifact(256))); }},
    {"owned_kind_300", [] { return shared(Object_owned(one_cell(), trigger_cell(), Owned(300))); }},
    {"decoration_width_256", [] { return shared(Object_decoration(QSize(256, 1), Passability_matrix(256, {yes}))); }},
    {"sign_text_too_long", [] {
         Object_sign sign(one_cell(), trigger_cell());
         sign.set_message(text({{0, QString(65536, 'a')}}));
         return shared(sign);
     }},
    {"event_creature_40000", [] {
         Hero_event event;
         event.set_creature(1, 40000, 1);
         Object_event object(one_cell(), trigger_cell());
         object.set_event(event);
         return shared(object);
     }},
};

class Unwritable_object_record : public testing::TestWithParam<Unwritable_object> {};

TEST_P(Unwritable_object_record, raises_format_error_before_writing_anything)
{
    auto const object = GetParam().make();
    // Nothing may reach the buffer, not even a tag byte, when writing is refused.
    std::stringbuf buffer;
    {
        // no_header keeps the archive from writing anything of its own, so the buffer shows
        // exactly what ovyx_save wrote; the archive closes at the end of its scope, before the
        // buffer is read.
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        EXPECT_THROW(ovyx_save(ar, object, 4, languages()), Format_error);
    }
    EXPECT_EQ(to_hex(buffer.str()), "");
}

INSTANTIATE_TEST_SUITE_P(Object_records, Unwritable_object_record, testing::ValuesIn(unwritable_objects),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Object_records, values_at_the_edges_of_their_fields_round_trip)
{
    // Sets each field at its limit: counts 32767 and -32768, identity 255, primary skill 254, and
    // spells whose order must be kept.
    auto hero = default_hero();
    hero.set_creature(0, 32767, 1);
    hero.set_creature(1, -32768, 2);
    hero.set_identity(255);
    hero.set_primary_skill(Primary_skill(0), 254);
    hero.set_primary_skill(Primary_skill(1), -7); // any lack of a skill reads back as -1
    hero.set_spells({Spell(53), Spell(0)});

    Object_ptr object;
    // Saves and reads back in one step; any failure would leave object empty and fail the
    // comparison.
    load_object(save_object(shared(hero)), 4, object);

    // -7 was written as a lack, so the expected hero takes the -1 that reading gives.
    hero.set_primary_skill(Primary_skill(1), -1);
    EXPECT_TRUE(same_object(*object, hero));
}

TEST(Object_records, biography_of_only_empty_texts_is_still_written)
{
    // A biography whose only text is empty still counts as present and is not folded into "no
    // biography".
    auto hero = default_hero();
    hero.set_biography(text({{2, ""}}));
    auto const bytes = save_object(shared(hero));
    EXPECT_EQ(to_hex(bytes.substr(bytes.size() - 5)), "01 00 00 00 00"); // has one, two empty texts
}

TEST(Object_records, save_and_load_leave_their_language_list_current)
{
    // ovyx_save sets the language list that ls_context reports to the one it is given and leaves
    // it set afterwards.
    std::vector<int> const saved_with{2};
    auto const bytes = save_bytes([&](auto& ar) { ovyx_save(ar, shared(sign()), 4, saved_with); });
    EXPECT_EQ(ls_context(), saved_with);

    std::vector<int> const loaded_with{5};
    Object_ptr object;
    // The text saved under language 2 reads back under language 5, because texts are matched by
    // their position in the list.
    load_bytes(bytes, [&](auto& ar) { ovyx_load(ar, object, 4, loaded_with); });
    EXPECT_EQ(ls_context(), loaded_with);
    EXPECT_EQ(dynamic_cast<Object_sign const&>(*object).message().GetString(5), "x");
}

} // namespace

/*
 * Checks the engine's game tables through the objects that use them: each race's twelve town
 * building names, a new hero's primary skills by race, and the two-byte codes that spells take in
 * a saved hero record. The spell tests save a default Human hero with save_object, then cut or
 * splice bytes at a fixed offset and load the result with load_object. They therefore depend on
 * the record ahead of the spells staying exactly 55 bytes long.
 */
#include <engine/Model/Format_error.h>
#include <engine/tests/support/Object_samples.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// The game tables are private to the engine: they are seen through new towns and
// heroes and through the spell codes of hero records.
using namespace Korvane;
using namespace korvane_test;

namespace {

// The building names one race's town is expected to report, in the order it reports them.
struct Building_row {
    Race race;
    std::vector<std::string> names;
};

// Puts the four buildings every race shares ahead of the race's own eight, so each row lists
// twelve names.
std::vector<std::string> with_common_four(std::vector<std::string> const& own)
{
    std::vector<std::string> names{"Castle", "Tavern", "Marketplace", "Mage guild"};
    names.insert(names.end(), own.begin(), own.end());
    return names;
}

// The last row casts random_race to Race, and its town is expected to report generic dwelling
// names instead of a race's own buildings.
std::vector<Building_row> const building_rows{
    {Human, with_common_four({"Fields", "Improved Ballista", "Shacks", "Archery range", "Barracks", "Monastery",
                              "Arena", "The Holy Order"})},
    {Elf, with_common_four({"Crystal of light", "Young grove", "Scout hut", "Owl nests", "Elven huts",
                            "Caster's forest", "Stonehenge", "Magic meadows"})},
    {Undead, with_common_four({"Pile of sculls", "School of darkness", "Crypt", "Graveyard", "Ruins", "Estate",
                               "Hall of darkness", "Laboratory"})},
    {Lord, with_common_four({"Mana well", "Sulfur deposits", "Kobolds caves", "Statues", "Spiders nest",
                             "Beholders den", "Maze", "Dragon cave"})},
    {Race(random_race), with_common_four({"Specific Building 1", "Specific Building 2", "Creature Dwelling Level 1",
                                          "Creature Dwelling Level 2", "Creature Dwelling Level 3",
                                          "Creature Dwelling Level 4", "Creature Dwelling Level 5",
                                          "Creature Dwelling Level 6"})},
};

TEST(Game_tables, each_race_has_its_twelve_distinct_buildings_in_order)
{
    for (auto const& row : building_rows) {
        std::vector<std::string> names;
        // A fresh town for each race, so no row can see names left over from another.
        Object_town(one_cell(), trigger_cell(), row.race).get_building_names(&names);
        EXPECT_EQ(names, row.names) << "race " << row.race;
        // Turning the names into a set and counting twelve shows that no name repeats within a
        // race.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 12u) << "race " << row.race;
    }
}

// Collects every primary skill in the order of its number. Each value starts at 0, so any other
// number in the result was written by get_primary_skill.
std::vector<int> primary_skills(Race race)
{
    Object_hero const hero(one_cell(), trigger_cell(), race);
    std::vector<int> skills;
    for (int skill = 0; skill < primary_skill_count; ++skill) {
        int value = 0;
        hero.get_primary_skill(Primary_skill(skill), &value);
        skills.push_back(value);
    }
    return skills;
}

TEST(Game_tables, each_race_gives_a_new_hero_its_primary_skills)
{
    EXPECT_EQ(primary_skills(Human), (std::vector<int>{2, 2, -1, -1, -1, 2, -1, -1}));
    EXPECT_EQ(primary_skills(Elf), (std::vector<int>{1, 2, -1, -1, -1, -1, 3, -1}));
    EXPECT_EQ(primary_skills(Undead), (std::vector<int>{2, 1, -1, -1, -1, -1, -1, 3}));
    EXPECT_EQ(primary_skills(Lord), (std::vector<int>{2, 2, -1, 2, -1, -1, -1, -1}));
}

// A default hero's record holds its spells after 55 bytes: tag, 1 x 1 footprint,
// race, player, identity, six slots, eight skills and the spell count.
constexpr std::size_t spells_offset = 55;

// Two bytes are kept per spell, so three spells give the six bytes at offsets 55 to 60 of the
// saved record.
std::string spell_code_bytes(std::vector<Spell> const& spells)
{
    Object_hero hero(one_cell(), trigger_cell(), Human);
    hero.set_spells(spells);
    return save_object(shared(hero)).substr(spells_offset, 2 * spells.size());
}

// Builds a record by hand from a default hero's bytes, so the decoding of spell codes can be
// tested apart from their encoding.
std::vector<Spell> spells_read_from(std::string const& codes_hex, unsigned int count)
{
    std::string record = save_object(shared(Object_hero(one_cell(), trigger_cell(), Human)));
    // Writes the count into the byte four places ahead of the spells, where the count field
    // begins. A count above 255 would not fit this one byte.
    record[spells_offset - 4] = char(count);
    // The codes are inserted, not written over, so whatever the record holds after the spells
    // stays behind them.
    record.insert(spells_offset, from_hex(codes_hex));
    boost::shared_ptr<Object_base> object;
    load_object(record, 4, object);
    std::vector<Spell> spells;
    // The reference cast throws std::bad_cast if the loaded object is not a hero.
    dynamic_cast<Object_hero const&>(*object).get_spells(&spells);
    return spells;
}

TEST(Game_tables, spells_are_coded_by_school_and_place)
{
    // Each spell becomes two bytes in the order it was set. Spell(17) comes first here, and its
    // bytes lead the string.
    EXPECT_EQ(to_hex(spell_code_bytes({Spell(17), Spell(18), Spell(26)})), "03 08 04 00 04 08");
    EXPECT_EQ(to_hex(spell_code_bytes({Spell(0), Spell(53)})), "02 00 07 08");
    EXPECT_EQ(to_hex(spell_code_bytes({Spell(8), Spell(9)})), "02 08 03 00");
}

TEST(Game_tables, spell_codes_read_back_as_their_spells)
{
    EXPECT_EQ(spells_read_from("07 08", 1), std::vector<Spell>{Spell(53)});
    // Spells come back in the order of their codes in the record, not sorted by number.
    EXPECT_EQ(spells_read_from("04 08 02 00 03 08", 3), (std::vector<Spell>{Spell(26), Spell(0), Spell(17)}));
}

TEST(Game_tables, every_spell_has_its_own_code_and_comes_back)
{
    // Every spell numbered from 0 up to spell_count - 1.
    std::vector<Spell> all;
    for (int spell = 0; spell < spell_count; ++spell)
        all.push_back(Spell(spell));
    auto const codes = spell_code_bytes(all);
    std::set<std::string> distinct;
    // Steps two bytes at a time through the raw codes, so the set holds one entry per spell.
    for (std::size_t i = 0; i < codes.size(); i += 2)
        distinct.insert(codes.substr(i, 2));
    EXPECT_EQ(distinct.size(), all.size());
    // to_hex turns the raw bytes back into the spaced hex text that spells_read_from decodes.
    EXPECT_EQ(spells_read_from(to_hex(codes), spell_count), all);
}

TEST(Game_tables, a_spell_outside_the_table_has_no_code)
{
    // Values just outside the table at both ends, and 255. set_spells takes them, but save_object
    // throws Format_error for each one.
    for (int spell : {-1, 54, 255}) {
        Object_hero hero(one_cell(), trigger_cell(), Human);
        hero.set_spells({Spell(spell)});
        EXPECT_THROW(save_object(shared(hero)), Format_error) << spell;
    }
}

} // namespace

/*
 * Static game tables for town buildings, starting primary skills and spell codes, looked up by
 * race or spell value. The town and skill lookups return a pointer to a constant row, or nullptr
 * for a race without one. The spell code table is computed at compile time and is searched both
 * ways, from value to code and from code to value, raising Format_error for anything outside it.
 */
#include <engine/Model/Game_tables.h>

#include <engine/Model/Format_error.h>

#include <algorithm>
#include <string>

namespace Korvane {
namespace {

// Pairs a race with its building names; town_building_names searches by race, so the order of the
// rows does not matter.
struct Town_row {
    int race;
    Town_building_row names;
};

// The names are the keys of the catalogue's building pictures and texts: keep their
// spelling exactly as the game has it.
constexpr std::array<Town_row, 5> town_rows{{
    {Human,
     {"Castle", "Tavern", "Marketplace", "Mage guild", "Fields", "Improved Ballista", "Shacks",
      "Archery range", "Barracks", "Monastery", "Arena", "The Holy Order"}},
    {Elf,
     {"Castle", "Tavern", "Marketplace", "Mage guild", "Crystal of light", "Young grove", "Scout hut",
      "Owl nests", "Elven huts", "Caster's forest", "Stonehenge", "Magic meadows"}},
    {Undead,
     {"Castle", "Tavern", "Marketplace", "Mage guild", "Pile of sculls", "School of darkness", "Crypt",
      "Graveyard", "Ruins", "Estate", "Hall of darkness", "Laboratory"}},
    {Lord,
     {"Castle", "Tavern", "Marketplace", "Mage guild", "Mana well", "Sulfur deposits", "Kobolds caves",
      "Statues", "Spiders nest", "Beholders den", "Maze", "Dragon cave"}},
    {random_race,
     {"Castle", "Tavern", "Marketplace", "Mage guild", "Specific Building 1", "Specific Building 2",
      "Creature Dwelling Level 1", "Creature Dwelling Level 2", "Creature Dwelling Level 3",
      "Creature Dwelling Level 4", "Creature Dwelling Level 5", "Creature Dwelling Level 6"}},
}};

// Rows indexed by race 0 to 3; skills 0 and 1 are attack and defence.
constexpr std::array<Primary_skill_row, race_count> primary_skill_rows{{
    {2, 2, -1, -1, -1, 2, -1, -1},
    {1, 2, -1, -1, -1, -1, 3, -1},
    {2, 1, -1, -1, -1, -1, -1, 3},
    {2, 2, -1, 2, -1, -1, -1, -1},
}};

// Each school holds nine spells and the first school's code is 2, so spell values fill schools 2,
// 3 and onward in blocks of nine.
constexpr int spells_per_school = 9;
constexpr int first_school = 2;

// Spell value v is coded as school 2 + v / 9 and place v % 9: spell 10 becomes (3, 1) and spell 8
// becomes (2, 8).
constexpr std::array<Spell_code, spell_count> make_spell_codes()
{
    std::array<Spell_code, spell_count> codes{};
    for (int spell = 0; spell < spell_count; ++spell)
        codes[spell] = {std::uint8_t(first_school + spell / spells_per_school),
                        std::uint8_t(spell % spells_per_school)};
    return codes;
}

// Indexed by spell value.
constexpr std::array<Spell_code, spell_count> spell_codes = make_spell_codes();

} // namespace

// A linear search over the rows; random_race has a row of its own, so it gets names too.
Town_building_row const* town_building_names(Race race)
{
    auto const row = std::find_if(town_rows.begin(), town_rows.end(),
                                  [race](Town_row const& r) { return r.race == race; });
    return row == town_rows.end() ? nullptr : &row->names;
}

Primary_skill_row const* default_primary_skills(Race race)
{
    if (race < 0 || race >= race_count)
        return nullptr;
    return &primary_skill_rows[race];
}

// The check comes first because spell_codes is indexed directly by the value.
Spell_code spell_code(Spell spell)
{
    if (spell < 0 || spell >= spell_count)
        throw Format_error("spell " + std::to_string(spell) + " has no code");
    return spell_codes[spell];
}

Spell spell_of_code(Spell_code code)
{
    auto const found = std::find_if(spell_codes.begin(), spell_codes.end(), [code](Spell_code const& c) {
        return c.school == code.school && c.place == code.place;
    });
    if (found == spell_codes.end())
        throw Format_error("spell code (" + std::to_string(code.school) + ", " + std::to_string(code.place)
                           + ") names no spell");
    // The spell value is the position of the matching code, undoing make_spell_codes: the code (3,
    // 1) is found at position 10.
    return static_cast<Spell>(found - spell_codes.begin());
}

} // namespace Korvane

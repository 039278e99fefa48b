#ifndef KORVANE_GAME_TABLES_H
#define KORVANE_GAME_TABLES_H

#include <engine/Model/Model_types.h>

#include <array>
#include <cstdint>

// Constant game data that the model needs without the graphics catalogue. Private to
// the engine library: the editor sees it only through the objects and map files.
namespace Korvane {

constexpr int town_building_count = 12;
using Town_building_row = std::array<char const*, town_building_count>;

// The buildings of a town of the race (0 to 3, or random_race), in the order the
// town record codes their flags; nullptr for a race without a row.
Town_building_row const* town_building_names(Race race);

using Primary_skill_row = std::array<int, primary_skill_count>;

// The primary skills a new hero of the race starts with, indexed by Primary_skill;
// -1 means the hero lacks the skill. nullptr for a race without a row (random_race).
Primary_skill_row const* default_primary_skills(Race race);

// How a spell is stored: its school of magic (the Primary_skill value 2 to 7) and
// its place in that school (0 to 8).
struct Spell_code {
    std::uint8_t school;
    std::uint8_t place;
};

// Both raise Format_error for a spell or code outside the table.
Spell_code spell_code(Spell spell);
Spell spell_of_code(Spell_code code);

} // namespace Korvane

#endif

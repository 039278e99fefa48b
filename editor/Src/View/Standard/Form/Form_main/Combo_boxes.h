#pragma once

#include <engine/Model/Model_types.h>

#include <QString>

#include <utility>
#include <vector>

class QActionGroup;
class QComboBox;

namespace Korvane {
class World_object_view_factory_base;
}

// The combo boxes of the dialogs never clear themselves: every fill appends,
// and the last appended item that matches the choice to select becomes current.
// Without a match the combo box keeps the item that Qt made current.

// One item per player action of the group (its icon, text and player); the
// action of no player only when with_none is true.
void fill_player_combo(QComboBox* combo, QActionGroup const* group, bool with_none,
                       Korvane::Player selected);

// The player of the current item; no player when the combo box is empty.
Korvane::Player current_player_of_combo(QComboBox const* combo);

// One item per (text, value) pair, in order.
void fill_combo(QComboBox* combo, std::vector<std::pair<QString, int>> const& items,
                int selected);

// The value of the current item; 0 without a current item or a number.
int current_value_of_combo(QComboBox const* combo);

// The (name, monster) items of a creature choice: "None" with the value -1, then
// the creatures "creature_00" to "creature_23" and, with with_random, the random
// creatures "creature_rnd_00" to "creature_rnd_05"; 25 or 31 items. Names are
// translated in the context "Object_view". A view that makes no monster is left
// out with a warning; the factory's own errors pass to the caller.
std::vector<std::pair<QString, int>> fill_creature_combo(
    Korvane::World_object_view_factory_base const& factory, bool with_random);

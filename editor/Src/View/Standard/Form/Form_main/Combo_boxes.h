#pragma once

#include <engine/Model/Model_types.h>

#include <QString>

#include <utility>
#include <vector>

class QActionGroup;
class QComboBox;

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

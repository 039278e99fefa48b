#pragma once

#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QSpinBox;

// The upper bound of every count and amount that a dialog edits.
constexpr int max_amount = 999999999;

// The creature slot rule of the hero, town and event object dialogs: "None" (a
// negative value) empties the count and disables it; a creature sets the count to
// 1 and enables it. Every change of the chosen creature runs it.
void apply_creature_rule(QComboBox const* creature, QSpinBox* count);

// Fills one slot from the creature list (see fill_creature_combo) and shows the
// stored creature and count. The count comes last, because filling the combo box
// runs the creature rule, which resets it. A creature that the list lacks shows as
// "None" with its count kept, disabled.
void fill_creature_slot(QComboBox* creature, QSpinBox* count,
                        std::vector<std::pair<QString, int>> const& creatures, int stored_creature,
                        int stored_count);

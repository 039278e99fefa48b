#pragma once

#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QSpinBox;

// The upper bound of every count and amount that a dialog edits.
constexpr int max_amount = 999999999;

// One creature slot of the hero, town and event object dialogs: the creature chosen
// and its count.
struct Creature_slot {
    QComboBox* creature;
    QSpinBox* count;

    // The slot rule: "None" (a negative value) empties the count and disables it; a
    // creature sets the count to 1 and enables it. Every change of the chosen creature
    // runs it.
    void apply_rule() const;
    // Fills the slot from the creature list (see fill_creature_combo) and shows the
    // stored creature and count. The count comes last, because filling the combo box
    // runs the rule, which resets it. A creature that the list lacks shows as "None"
    // with its count kept, disabled.
    void show(std::vector<std::pair<QString, int>> const& creatures, int stored_creature, int stored_count) const;
    // The chosen creature's value (-1 for "None") and the count.
    std::pair<int, int> value() const;
};

// The slots of a form whose widgets follow the common names (combobox_monster_1_name,
// spin_monster_1_count, ...), slot 0 first.
template <class Form>
Creature_slot creature_slot(Form const& ui, int slot)
{
    Creature_slot const all[] = {{ui.combobox_monster_1_name, ui.spin_monster_1_count},
                                 {ui.combobox_monster_2_name, ui.spin_monster_2_count},
                                 {ui.combobox_monster_3_name, ui.spin_monster_3_count},
                                 {ui.combobox_monster_4_name, ui.spin_monster_4_count},
                                 {ui.combobox_monster_5_name, ui.spin_monster_5_count},
                                 {ui.combobox_monster_6_name, ui.spin_monster_6_count}};
    return all[slot];
}

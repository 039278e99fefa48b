#include <editor/Src/View/Standard/Creature_slots.h>

#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <QComboBox>
#include <QSpinBox>

void Creature_slot::apply_rule() const
{
    bool const has_creature = current_value_of_combo(creature) >= 0;
    count->setRange(has_creature ? 1 : 0, max_amount);
    count->setValue(has_creature ? 1 : 0);
    count->setEnabled(has_creature);
}

void Creature_slot::show(std::vector<std::pair<QString, int>> const& creatures, int stored_creature,
                         int stored_count) const
{
    fill_combo(creature, creatures, stored_creature);
    // The slot's own handler has run already when it is connected; the rule holds
    // either way.
    apply_rule();
    count->setValue(stored_count);
}

std::pair<int, int> Creature_slot::value() const
{
    return {current_value_of_combo(creature), count->value()};
}

#include <editor/Src/View/Standard/Creature_slots.h>

#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <QComboBox>
#include <QSpinBox>

void apply_creature_rule(QComboBox const* creature, QSpinBox* count)
{
    bool const has_creature = current_value_of_combo(creature) >= 0;
    count->setRange(has_creature ? 1 : 0, max_amount);
    count->setValue(has_creature ? 1 : 0);
    count->setEnabled(has_creature);
}

void fill_creature_slot(QComboBox* creature, QSpinBox* count,
                        std::vector<std::pair<QString, int>> const& creatures, int stored_creature,
                        int stored_count)
{
    fill_combo(creature, creatures, stored_creature);
    // The slot's own handler has run already when it is connected; the rule holds
    // either way.
    apply_creature_rule(creature, count);
    count->setValue(stored_count);
}

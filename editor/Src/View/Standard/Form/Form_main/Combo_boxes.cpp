#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>

void fill_player_combo(QComboBox* combo, QActionGroup const* group, bool with_none,
                       Korvane::Player selected)
{
    for (QAction* action : group->actions()) {
        Korvane::Player const player = action->data().value<Korvane::Player>();
        if (player == Korvane::None && !with_none)
            continue;
        combo->addItem(action->icon(), action->text(), QVariant::fromValue(player));
        if (player == selected)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

Korvane::Player current_player_of_combo(QComboBox const* combo)
{
    if (combo->currentIndex() < 0)
        return Korvane::None;
    return combo->currentData().value<Korvane::Player>();
}

void fill_combo(QComboBox* combo, std::vector<std::pair<QString, int>> const& items, int selected)
{
    for (auto const& [text, value] : items) {
        combo->addItem(text, value);
        if (value == selected)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

int current_value_of_combo(QComboBox const* combo)
{
    bool is_number = false;
    int const value = combo->currentData().toInt(&is_number);
    return is_number ? value : 0;
}

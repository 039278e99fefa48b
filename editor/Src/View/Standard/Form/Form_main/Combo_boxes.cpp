/*
 * Fills combo boxes from player actions or from (text, value) lists, and reads the chosen value
 * back from the current item's data. The creature list asks the object view factory for each
 * numbered creature view. It turns each view into its object and keeps only the monsters, so the
 * combo's value is the monster's number.
 */
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

#include <engine/Model/Object_monster.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>

#include <boost/pointer_cast.hpp>

namespace {

// Ids creature_00 to creature_23, then creature_rnd_00 to creature_rnd_05; the index is padded to
// two digits, so 7 gives creature_07.
constexpr int creature_count = 24;
constexpr int random_creature_count = 6;

void add_creature(Korvane::World_object_view_factory_base const& factory, QString const& id,
                  std::vector<std::pair<QString, int>>* items)
{
    boost::shared_ptr<Korvane::World_object_view_base> view;
    // An Object_view_error while loading the view skips this creature with a warning; errors of
    // the second create call, outside the try, reach the caller.
    try {
        view = factory.create(id);
    } catch (Korvane::Object_view_error const&) {
        // A creature the catalogue cannot show is not offered; the rest are.
        qWarning().noquote() << current_exception_text();
        return;
    }
    auto const monster = view ? boost::dynamic_pointer_cast<Korvane::Object_monster>(factory.create(view))
                              : boost::shared_ptr<Korvane::Object_monster>();
    if (!monster) {
        qWarning() << "The creature view" << id << "makes no monster";
        return;
    }
    // The item's text is the view's name translated in the context Object_view; its value is the
    // monster's number as an int.
    items->emplace_back(QCoreApplication::translate("Object_view", view->name().c_str()),
                        static_cast<int>(monster->monster()));
}

}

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
    // An empty combo box has the index -1 and no data to read.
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
    // Data that is not a number, as with no current item, gives 0.
    bool is_number = false;
    int const value = combo->currentData().toInt(&is_number);
    return is_number ? value : 0;
}

std::vector<std::pair<QString, int>> fill_creature_combo(
    Korvane::World_object_view_factory_base const& factory, bool with_random)
{
    std::vector<std::pair<QString, int>> items;
    items.emplace_back(QCoreApplication::translate("Object_view", "None"), -1);
    for (int i = 0; i < creature_count; ++i)
        add_creature(factory, QStringLiteral("creature_%1").arg(i, 2, 10, QLatin1Char('0')), &items);
    for (int i = 0; with_random && i < random_creature_count; ++i)
        add_creature(factory, QStringLiteral("creature_rnd_%1").arg(i, 2, 10, QLatin1Char('0')), &items);
    return items;
}

/*
 * Drives Form_map_specifications over a fixture-owned Map_specifications and checks what it shows
 * and returns: the player combo and playability radios, the difficulty, and the timed event list
 * with its buttons. The timed event dialog the form opens is never shown. The fixture installs a
 * refusing runner for the whole test, and tests that need an answer nest a Scoped_dialog_runner
 * that fills the dialog's fields and returns Accepted or Rejected. Results are read back through
 * the dialog's own accessors (events(), playabilities(), difficulty()), so they show its working
 * copy, not the stored specifications.
 */
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace Editor_test;
using namespace Korvane;

namespace {

// The only language the dialog is given, and its current one. Event names are stored and read
// under it.
int const english = 37;

// With no name given, the event holds an empty text under english.
Map_event event_of_day(int day, QString const& name = QString())
{
    Map_event event;
    event.set_time(day);
    MLString text;
    text.SetString(english, name);
    event.set_name(text);
    return event;
}

// Event i is named "e<i>", so tests can follow each event through re-sorting by its name.
std::vector<Map_event> events_of_days(std::vector<int> const& days)
{
    std::vector<Map_event> events;
    for (std::size_t i = 0; i < days.size(); ++i)
        events.push_back(event_of_day(days[i], QString("e%1").arg(i)));
    return events;
}

// The timed event dialog's answer: the day and name it is given, or Cancel.
Dialog_runner answering(int day, QString const& name, std::vector<QString>* shown = nullptr)
{
    // Captures by value, including the shown pointer. The name the dialog displayed is recorded
    // before it is overwritten, and the answer is always Accepted.
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Form_edit_map_event");
        auto* const edit_name = child<QLineEdit>(dialog, "edit_name");
        if (shown)
            shown->push_back(edit_name->text());
        edit_name->setText(name);
        child<QSpinBox>(dialog, "spin_time")->setValue(day);
        return int(QDialog::Accepted);
    };
}

class Map_specifications_dialog : public testing::Test {
protected:
    std::unique_ptr<Form_map_specifications> open()
    {
        // The dialog is opened with english as its only and current language, and with the
        // fixture's player group. The null arguments are passed as they stand.
        return std::make_unique<Form_map_specifications>(nullptr, &specs, nullptr, nullptr,
                                                         std::vector<int>{english}, english, players.get());
    }

    std::vector<QString> list_texts(QDialog const& dialog) const
    {
        auto* const list = child<QListWidget>(dialog, "list_events");
        std::vector<QString> texts;
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(list->item(i)->text());
        return texts;
    }

    // Read from the dialog's event copy, not from the list widget, so ordering checks see the data
    // behind the rows.
    static std::vector<int> days(Form_map_specifications const& dialog)
    {
        std::vector<int> result;
        for (Map_event const& event : dialog.events())
            result.push_back(event.time());
        return result;
    }

    static std::vector<QString> names(Form_map_specifications const& dialog)
    {
        std::vector<QString> result;
        for (Map_event const& event : dialog.events())
            result.push_back(event.name().GetString(english));
        return result;
    }

    static int selected_row(QDialog const& dialog)
    {
        auto* const list = child<QListWidget>(dialog, "list_events");
        QList<QListWidgetItem*> const selected = list->selectedItems();
        // Gives -1 when nothing is selected, as after the last event is removed.
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }

    static void select(QDialog const& dialog, int row)
    {
        child<QListWidget>(dialog, "list_events")->item(row)->setSelected(true);
    }

    static bool enabled(QDialog const& dialog, char const* button) { return child<QPushButton>(dialog, button)->isEnabled(); }
    static void click(QDialog const& dialog, char const* button) { child<QPushButton>(dialog, button)->click(); }

    Map_specifications specs;
    std::unique_ptr<QActionGroup> const players = make_player_group();
    // Active for the whole test. Any dialog opened outside a nested runner's scope gets the
    // refusing answer.
    Scoped_dialog_runner const no_dialogs{refusing_runner()};
};

// The yellow town and the blue hero are listed in player order, not in the order they were added.
// The orange and ownerless heroes are not listed. Yellow keeps its stored Human_only, and blue
// reports Human_or_computer.
TEST_F(Map_specifications_dialog, lists_red_to_yellow_with_a_hero_or_town_in_order)
{
    specs.add_object(make_town(Yellow));
    specs.add_object(make_hero(Human, 3, Blue));
    specs.add_object(make_hero(Human, 4, Orange));
    specs.add_object(make_hero(Human, 5, None));
    specs.set_playability(Yellow, Human_only);
    auto const dialog = open();
    auto* const combo = child<QComboBox>(*dialog, "combobox_player");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Player 2 (blue)");
    EXPECT_EQ(combo->itemText(1), "Player 4 (yellow)");
    std::vector<std::pair<Player, Playability>> pairs;
    dialog->playabilities(&pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<Player, Playability>>{{Blue, Human_or_computer}, {Yellow, Human_only}}));
}

// With no hero or town, the combo holds a placeholder and is disabled with the playability group,
// and no pairs are returned.
TEST_F(Map_specifications_dialog, without_players_says_so_and_returns_no_pairs)
{
    auto const dialog = open();
    auto* const combo = child<QComboBox>(*dialog, "combobox_player");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), "No players on map");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(child<QGroupBox>(*dialog, "groupbox_playability")->isEnabled());
    std::vector<std::pair<Player, Playability>> pairs;
    dialog->playabilities(&pairs);
    EXPECT_TRUE(pairs.empty());
}

// A lone player cannot be made computer-only. The choice is enabled only to show a computer-only
// value already stored, which then appears checked.
TEST_F(Map_specifications_dialog, one_player_stays_open_to_a_human)
{
    specs.add_object(make_hero(Human, 3, Green));
    auto const dialog = open();
    EXPECT_FALSE(child<QRadioButton>(*dialog, "button_playability_computer_only")->isEnabled());

    specs.set_playability(Green, Computer_only);
    auto const computer_only = open();
    EXPECT_TRUE(child<QRadioButton>(*computer_only, "button_playability_computer_only")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(*computer_only, "button_playability_computer_only")->isChecked());
}

// Red is made computer-only, then blue is selected. setCurrentIndex does not emit activated, so
// the signal is emitted by hand to reach the dialog's handler. Blue then shows Human_or_computer
// with computer-only disabled, and red keeps Computer_only.
TEST_F(Map_specifications_dialog, making_the_first_computer_only_closes_that_choice_for_the_second)
{
    specs.add_object(make_hero(Human, 3, Red));
    specs.add_object(make_town(Blue));
    auto const dialog = open();
    auto* const computer_only = child<QRadioButton>(*dialog, "button_playability_computer_only");
    ASSERT_TRUE(computer_only->isEnabled());
    computer_only->click();
    auto* const combo = child<QComboBox>(*dialog, "combobox_player");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_TRUE(child<QRadioButton>(*dialog, "button_playability_human_or_computer")->isChecked());
    EXPECT_FALSE(computer_only->isEnabled());
    std::vector<std::pair<Player, Playability>> pairs;
    dialog->playabilities(&pairs);
    EXPECT_EQ(pairs, (std::vector<std::pair<Player, Playability>>{{Red, Computer_only}, {Blue, Human_or_computer}}));
}

// Playability 9 and difficulty 7 match no radio button. The form shows Normal and
// human-or-computer, and difficulty() returns Normal. A valid stored Expert comes back unchanged.
TEST_F(Map_specifications_dialog, values_no_button_stands_for_leave_the_form_as_it_is)
{
    specs.add_object(make_hero(Human, 3, Red));
    specs.set_playability(Red, Playability(9));
    specs.set_difficulty(Map_specifications::Difficulty(7));
    auto const dialog = open();
    EXPECT_TRUE(child<QRadioButton>(*dialog, "button_difficulty_normal")->isChecked());
    EXPECT_EQ(dialog->difficulty(), Map_specifications::Normal);
    EXPECT_TRUE(child<QRadioButton>(*dialog, "button_playability_human_or_computer")->isChecked());

    specs.set_difficulty(Map_specifications::Expert);
    EXPECT_EQ(open()->difficulty(), Map_specifications::Expert);
}

// The second event's name exists only under language 38, so its row shows the day and an empty
// english name. The first row is selected when the dialog opens.
TEST_F(Map_specifications_dialog, lists_each_event_by_day_and_name)
{
    std::vector<Map_event> events = {event_of_day(5, "Storm"), event_of_day(5)};
    MLString other_language;
    other_language.SetString(38, "Буря");
    events[1].set_name(other_language);
    specs.set_events(events);
    auto const dialog = open();
    EXPECT_EQ(list_texts(*dialog), (std::vector<QString>{"Day 5 - Storm", "Day 5 - "}));
    EXPECT_EQ(selected_row(*dialog), 0);
    EXPECT_TRUE(dynamic_cast<ItemDelegate*>(child<QListWidget>(*dialog, "list_events")->itemDelegate()));
}

// Adding on day 3 to days {1, 3, 3, 7} puts "new" after e1 and e2, at row 3, and selects it.
TEST_F(Map_specifications_dialog, an_added_event_goes_last_among_its_day)
{
    specs.set_events(events_of_days({1, 3, 3, 7}));
    auto const dialog = open();
    Scoped_dialog_runner const runner(answering(3, "new"));
    click(*dialog, "button_add_event");
    EXPECT_EQ(days(*dialog), (std::vector<int>{1, 3, 3, 3, 7}));
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "e1", "e2", "new", "e3"}));
    EXPECT_EQ(selected_row(*dialog), 3);
    EXPECT_EQ(list_texts(*dialog)[3], "Day 3 - new");
}

// Events are kept in stored order {7, 2, 7, 2} until a day changes. Renaming row 1 on the same day
// leaves the order alone. Moving it to day 5 sorts stably by day: e3 (2), moved (5), e0 (7), e2
// (7). The selection follows the moved event to row 1.
TEST_F(Map_specifications_dialog, stored_disorder_stays_until_a_day_changes_then_sorts_stably)
{
    specs.set_events(events_of_days({7, 2, 7, 2}));
    auto const dialog = open();
    EXPECT_EQ(days(*dialog), (std::vector<int>{7, 2, 7, 2}));

    select(*dialog, 1);
    {
        Scoped_dialog_runner const runner(answering(2, "renamed"));
        click(*dialog, "button_edit_event");
    }
    EXPECT_EQ(days(*dialog), (std::vector<int>{7, 2, 7, 2})) << "the same day keeps the row";
    EXPECT_EQ(selected_row(*dialog), 1);

    std::vector<QString> shown;
    Scoped_dialog_runner const runner(answering(5, "moved", &shown));
    click(*dialog, "button_edit_event");
    // The second edit opens on the name left by the first, so the first was applied to the event.
    EXPECT_EQ(shown, std::vector<QString>{"renamed"});
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e3", "moved", "e0", "e2"}));
    EXPECT_EQ(selected_row(*dialog), 1);
}

// Activating a row edits that event. The edit dialog is shown e1's name before the answer replaces
// it.
TEST_F(Map_specifications_dialog, a_double_click_edits_that_event_and_cancel_changes_nothing)
{
    specs.set_events(events_of_days({1, 2}));
    auto const dialog = open();
    auto* const list = child<QListWidget>(*dialog, "list_events");
    std::vector<QString> shown;
    {
        Scoped_dialog_runner const runner(answering(2, "edited", &shown));
        emit list->itemActivated(list->item(1));
    }
    EXPECT_EQ(shown, std::vector<QString>{"e1"});
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "edited"}));

    // This runner changes the day to 40 and then rejects. Both the edit of row 0 and the add below
    // must leave the events as they were.
    Scoped_dialog_runner const cancel([](QDialog& timed_event) {
        child<QSpinBox>(timed_event, "spin_time")->setValue(40);
        return int(QDialog::Rejected);
    });
    emit list->itemActivated(list->item(0));
    click(*dialog, "button_add_event");
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "edited"}));
}

// At 255 events Add is disabled, and click() on a disabled button does nothing. Removing the
// selected event, row 0 on open, gives 254 and enables Add again.
TEST_F(Map_specifications_dialog, holds_at_most_255_events)
{
    specs.set_events(std::vector<Map_event>(255, event_of_day(1)));
    auto const dialog = open();
    EXPECT_FALSE(enabled(*dialog, "button_add_event"));
    click(*dialog, "button_add_event");
    EXPECT_EQ(dialog->events().size(), 255u);
    click(*dialog, "button_remove_event");
    EXPECT_EQ(dialog->events().size(), 254u);
    EXPECT_TRUE(enabled(*dialog, "button_add_event"));
}

// Row 0 is selected on open and is alone on day 1, so neither move is possible. Row 1 is e1, the
// first of the three day-3 events, so only down is enabled.
TEST_F(Map_specifications_dialog, events_move_only_within_their_day)
{
    specs.set_events(events_of_days({1, 3, 3, 3, 7}));
    auto const dialog = open();
    EXPECT_FALSE(enabled(*dialog, "button_move_event_up"));
    EXPECT_FALSE(enabled(*dialog, "button_move_event_down"));
    select(*dialog, 1);
    EXPECT_FALSE(enabled(*dialog, "button_move_event_up")) << "first of its day";
    EXPECT_TRUE(enabled(*dialog, "button_move_event_down"));
    click(*dialog, "button_move_event_down");
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "e2", "e1", "e3", "e4"}));
    EXPECT_EQ(selected_row(*dialog), 2);
    click(*dialog, "button_move_event_down");
    EXPECT_EQ(selected_row(*dialog), 3);
    // At row 3, e1 is the last of day 3, so the next down click is ignored and the order stays e0,
    // e2, e3, e1, e4.
    EXPECT_FALSE(enabled(*dialog, "button_move_event_down")) << "last of its day";
    click(*dialog, "button_move_event_down");
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "e2", "e3", "e1", "e4"}));
    click(*dialog, "button_move_event_up");
    EXPECT_EQ(names(*dialog), (std::vector<QString>{"e0", "e2", "e1", "e3", "e4"}));
}

// Removing the last row selects the new last row: removing row 2 of 3 selects row 1, and removing
// again selects row 0.
TEST_F(Map_specifications_dialog, removing_selects_the_next_row_and_every_slot_wants_a_selection)
{
    specs.set_events(events_of_days({1, 2, 3}));
    auto const dialog = open();
    select(*dialog, 2);
    click(*dialog, "button_remove_event");
    EXPECT_EQ(selected_row(*dialog), 1) << "the new last row";
    click(*dialog, "button_remove_event");
    EXPECT_EQ(selected_row(*dialog), 0);

    child<QListWidget>(*dialog, "list_events")->clearSelection();
    // The slots are invoked directly, past the buttons disabled by the cleared selection. Each
    // must do nothing without a selection, leaving only e0.
    for (char const* slot : {"on_button_edit_event_clicked", "on_button_remove_event_clicked",
                             "on_button_move_event_up_clicked", "on_button_move_event_down_clicked"})
        ASSERT_TRUE(QMetaObject::invokeMethod(dialog.get(), slot)) << slot;
    EXPECT_EQ(names(*dialog), std::vector<QString>{"e0"});
    for (char const* button : {"button_edit_event", "button_remove_event", "button_move_event_up",
                               "button_move_event_down"})
        EXPECT_FALSE(enabled(*dialog, button)) << button;

    // After the last event is removed, nothing is selected and every event button except Add is
    // disabled.
    select(*dialog, 0);
    click(*dialog, "button_remove_event");
    EXPECT_EQ(selected_row(*dialog), -1);
    for (char const* button : {"button_edit_event", "button_remove_event", "button_remove_all_events",
                               "button_move_event_up", "button_move_event_down"})
        EXPECT_FALSE(enabled(*dialog, button)) << button;
    EXPECT_TRUE(enabled(*dialog, "button_add_event"));
}

// Remove all clears only the dialog's copy; the stored specifications keep their three events.
TEST_F(Map_specifications_dialog, remove_all_empties_the_list_and_the_model_stays)
{
    specs.set_events(events_of_days({1, 2, 3}));
    auto const dialog = open();
    click(*dialog, "button_remove_all_events");
    EXPECT_TRUE(dialog->events().empty());
    EXPECT_TRUE(list_texts(*dialog).empty());
    std::vector<Map_event> model;
    specs.get_events(&model);
    EXPECT_EQ(model.size(), 3u);
}

}

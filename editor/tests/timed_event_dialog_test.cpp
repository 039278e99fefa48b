/*
 * Tests the timed-event edit dialog by opening it on a Map_event, reading and driving its named
 * child widgets, and comparing what get_event returns with an expected event. Every test builds
 * its own dialog through open, which offers two languages and edits english. The clamp table
 * stores values outside the dialog's ranges, derives the expected event by correcting a copy, then
 * checks both the widget that shows the value and the event the dialog hands back.
 */
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>

#include <editor/tests/support/Dialog_support.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Language numbers handed to the dialog: text typed into edit_name lands under english, while a
// name stored under russian beforehand must come back unchanged.
int const english = 37;
int const russian = 38;

// The dialog gets no parent, null for its two other pointer arguments, the event's address, both
// languages, and english as the one being edited; the caller owns the result.
std::unique_ptr<Form_edit_map_event> open(Map_event const& event)
{
    return std::make_unique<Form_edit_map_event>(nullptr, &event, nullptr, nullptr,
                                                 std::vector<int>{english, russian}, english);
}

TEST(Timed_event_dialog, a_new_event_opens_as_the_form_and_comes_back_equal)
{
    Map_event const event;
    auto const dialog = open(event);
    // A default event has no name, so OK starts disabled, and every player box starts checked.
    EXPECT_FALSE(child<QPushButton>(*dialog, "button_ok")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(*dialog, "button_playability_human_only")->isChecked());
    EXPECT_EQ(child<QSpinBox>(*dialog, "spin_time")->value(), 1);
    EXPECT_EQ(child<QComboBox>(*dialog, "combobox_period")->currentText(), "Never");
    for (char const* name : {"checkbox_player_red", "checkbox_player_blue", "checkbox_player_green",
                             "checkbox_player_yellow"})
        EXPECT_TRUE(child<QCheckBox>(*dialog, name)->isChecked()) << name;
    // Opening and reading back without any edits must give an equal event.
    EXPECT_TRUE(dialog->get_event() == event);
}

TEST(Timed_event_dialog, ok_needs_a_name_and_blanks_make_one)
{
    Map_event const event;
    auto const dialog = open(event);
    auto* const name = child<QLineEdit>(*dialog, "edit_name");
    auto* const ok = child<QPushButton>(*dialog, "button_ok");
    // One space already enables OK, so a name made only of blanks counts; deleting it empties the
    // name and disables OK again.
    QTest::keyClicks(name, " ");
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(name, "Storm");
    EXPECT_TRUE(ok->isEnabled());
}

TEST(Timed_event_dialog, offers_the_eleven_periods)
{
    Map_event const event;
    auto const dialog = open(event);
    auto* const periods = child<QComboBox>(*dialog, "combobox_period");
    std::vector<int> values;
    for (int i = 0; i < periods->count(); ++i)
        values.push_back(periods->itemData(i).toInt());
    // Item data are periods in days: 0 is "Never", then 1 to 7, then 14, 21 and 28, so index 8
    // holds 14 and index 9 holds 21.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 14, 21, 28}));
    EXPECT_EQ(periods->itemText(8), "Every 14 days");
}

// One clamp case: store puts values into the stored event, expect applies the correction the
// dialog should make to a copy of it, and check_shown looks at the widget that shows the value.
struct Clamp_case {
    char const* name;
    std::function<void(Map_event&)> store;
    std::function<void(Map_event&)> expect;
    std::function<void(QDialog const&)> check_shown;
};

// For example, period 10 is not among the items, so the combobox selects index -1 and the returned
// period is 0; rows whose expect does nothing must come back exactly as stored.
std::vector<Clamp_case> const clamp_cases = {
    {"a period off the list selects nothing and returns 0",
     [](Map_event& e) { e.set_period(10); }, [](Map_event& e) { e.set_period(0); },
     [](QDialog const& d) { EXPECT_EQ(child<QComboBox>(d, "combobox_period")->currentIndex(), -1); }},
    {"day 0 returns day 1", [](Map_event& e) { e.set_time(0); }, [](Map_event& e) { e.set_time(1); },
     [](QDialog const& d) { EXPECT_EQ(child<QSpinBox>(d, "spin_time")->value(), 1); }},
    {"a negative day returns day 1", [](Map_event& e) { e.set_time(-4); }, [](Map_event& e) { e.set_time(1); },
     [](QDialog const&) {}},
    {"a negative amount returns 0", [](Map_event& e) { e.set_resource(Crystal, -30, false); },
     [](Map_event& e) { e.set_resource(Crystal, 0, false); },
     [](QDialog const& d) { EXPECT_TRUE(child<QRadioButton>(d, "button_take_crystal")->isChecked()); }},
    {"a playability off the list leaves Human only", [](Map_event& e) { e.set_playability(Playability(7)); },
     [](Map_event& e) { e.set_playability(Human_only); },
     [](QDialog const& d) { EXPECT_TRUE(child<QRadioButton>(d, "button_playability_human_only")->isChecked()); }},
    {"computer only", [](Map_event& e) { e.set_playability(Computer_only); }, [](Map_event&) {},
     [](QDialog const& d) { EXPECT_TRUE(child<QRadioButton>(d, "button_playability_computer_only")->isChecked()); }},
    {"a listed period and day", [](Map_event& e) { e.set_period(21); e.set_time(40); }, [](Map_event&) {},
     [](QDialog const& d) { EXPECT_EQ(child<QComboBox>(d, "combobox_period")->currentText(), "Every 21 days"); }},
};

TEST(Timed_event_dialog, shows_values_within_its_ranges)
{
    // Each case runs stored, then expected as stored plus its correction, then a fresh dialog on
    // stored, then the widget check and the comparison, with the case name traced into any
    // failure.
    for (Clamp_case const& c : clamp_cases) {
        SCOPED_TRACE(c.name);
        Map_event stored;
        c.store(stored);
        Map_event expected = stored;
        c.expect(expected);
        auto const dialog = open(stored);
        c.check_shown(*dialog);
        EXPECT_TRUE(dialog->get_event() == expected);
    }
}

TEST(Timed_event_dialog, returns_what_was_chosen_and_leaves_the_event_shown)
{
    Map_event event;
    MLString name;
    // The name exists only in russian, so the english edit field is empty and OK stays disabled.
    name.SetString(russian, "Буря");
    event.set_name(name);
    auto const dialog = open(event);
    EXPECT_FALSE(child<QPushButton>(*dialog, "button_ok")->isEnabled()) << "no name in the current language";
    QTest::keyClicks(child<QLineEdit>(*dialog, "edit_name"), "Storm");
    child<QSpinBox>(*dialog, "spin_gold")->setValue(500);
    child<QRadioButton>(*dialog, "button_take_gold")->setChecked(true);
    child<QCheckBox>(*dialog, "checkbox_player_green")->setChecked(false);
    // Index 9 is "Every 21 days", which the period check below reads back as 21.
    child<QComboBox>(*dialog, "combobox_period")->setCurrentIndex(9);
    child<QRadioButton>(*dialog, "button_playability_human_or_computer")->click();

    Map_event const result = dialog->get_event();
    EXPECT_EQ(result.name().GetString(english), "Storm");
    EXPECT_EQ(result.name().GetString(russian), "Буря");
    int amount = 0;
    // give starts true so that a false result proves the take-gold button was read.
    bool give = true;
    result.get_resource(Gold, &amount, &give);
    EXPECT_EQ(amount, 500);
    EXPECT_FALSE(give);
    // Only the green box was cleared; yellow still applies.
    EXPECT_FALSE(result.applicability(Green));
    EXPECT_TRUE(result.applicability(Yellow));
    EXPECT_EQ(result.period(), 21);
    EXPECT_EQ(result.playability(), Human_or_computer);
    // The event passed to open keeps its old name: edits appear only in the event get_event
    // builds.
    EXPECT_TRUE(event.name() == name);
}

}

/*
 * Tests the dialog that edits an object's hero event. Each test stores an event in the fixture's
 * one-tile object and builds Form_edit_object_event on it. It then reads or changes child widgets,
 * found by object name, and reads the result back through get_event. The tests cover the defaults
 * of a new event, the creature lists and their link to the counts, how playability is mapped, a
 * full round trip with edits, and the category page switch.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Object_event.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

using namespace Editor_test;
using namespace Korvane;

namespace {

// The only language the dialog is given, passed both as its list of languages and as the current
// one; the full event's message is set in it.
int const english = 37;

class Event_object_dialog : public testing::Test {
protected:
    // The event is stored in the object before the dialog is built on it. Each call replaces the
    // stored event, so one fixture can open several dialogs in a loop.
    std::unique_ptr<Form_edit_object_event> open(Hero_event const& event)
    {
        object.set_event(event);
        return std::make_unique<Form_edit_object_event>(nullptr, &sample_object_factory(), &object, nullptr,
                                                        nullptr, std::vector<int>{english}, english);
    }

    // Slots count from 0, but the widget names count from 1, so slot 2 is
    // "combobox_monster_3_name".
    static QComboBox* creature(QDialog const& dialog, int slot)
    {
        return child<QComboBox>(dialog, QString("combobox_monster_%1_name").arg(slot + 1).toLatin1());
    }
    static QSpinBox* count(QDialog const& dialog, int slot)
    {
        return child<QSpinBox>(dialog, QString("spin_monster_%1_count").arg(slot + 1).toLatin1());
    }

    // One object per test; open() overwrites its event each time.
    Object_event object{QSize(1, 1), footprint(QSize(1, 1))};
};

TEST_F(Event_object_dialog, a_new_event_opens_as_the_form_and_comes_back_equal)
{
    auto const dialog = open(Hero_event());
    for (char const* name : {"checkbox_player_red", "checkbox_player_blue", "checkbox_player_green",
                             "checkbox_player_yellow", "checkbox_cancel_after_first_visit"})
        EXPECT_TRUE(child<QCheckBox>(*dialog, name)->isChecked()) << name;
    EXPECT_FALSE(child<QCheckBox>(*dialog, "checkbox_allow_computer_trigger_event")->isChecked());
    // The dialog has six creature slots; an empty slot shows "None" with a disabled count of 0.
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(creature(*dialog, slot)->currentText(), "None");
        EXPECT_FALSE(count(*dialog, slot)->isEnabled());
        EXPECT_EQ(count(*dialog, slot)->value(), 0);
    }
    for (char const* name : {"button_spell_points_give", "button_give_ore", "button_give_wood", "button_give_mercury",
                             "button_give_sulfur", "button_give_crystal", "button_give_gold"})
        EXPECT_TRUE(child<QRadioButton>(*dialog, name)->isChecked()) << name;
    EXPECT_EQ(child<QTabWidget>(*dialog, "tabWidget")->currentIndex(), 0);
    // A new event comes back equal, so the defaults checked above are the ones Hero_event starts
    // with.
    EXPECT_TRUE(dialog->get_event() == Hero_event());
}

TEST_F(Event_object_dialog, every_slot_offers_the_thirty_one_creatures)
{
    auto const dialog = open(Hero_event());
    for (int slot = 0; slot < 6; ++slot) {
        QComboBox const* combo = creature(*dialog, slot);
        // Entry 0 is "None", with data -1; the entries carry creature numbers as item data.
        ASSERT_EQ(combo->count(), 31);
        EXPECT_EQ(combo->itemData(0).toInt(), -1);
        EXPECT_EQ(combo->itemData(25).toInt(), 250) << "the first random creature";
    }
}

struct Slot_case {
    char const* name;
    int creature;
    int count;
    // What the slot shows and returns.
    bool shows_none;
    bool count_enabled;
    int returned_creature;
    int returned_count;
};

// The count of an empty slot is kept and returned even though its spin box is disabled. A creature
// stored with count 0 comes back with 1, the spin box minimum once a creature is chosen. A
// creature number missing from the list shows "None" and comes back as -1, but its count 7 is
// kept.
Slot_case const slot_cases[] = {
    {"empty slot", -1, 0, true, false, -1, 0},
    {"empty slot with a count", -1, 12, true, false, -1, 12},
    {"creature", 5, 40, false, true, 5, 40},
    {"creature without a count", 5, 0, false, true, 5, 1},
    {"creature the list lacks", 900, 7, true, false, -1, 7},
    {"random creature", 250, 3, false, true, 250, 3},
};

TEST_F(Event_object_dialog, slots_show_and_return_their_creatures)
{
    for (Slot_case const& c : slot_cases) {
        SCOPED_TRACE(c.name);
        Hero_event event;
        event.set_creature(2, c.creature, c.count);
        auto const dialog = open(event);
        // Index 0 of the combo box is the "None" entry.
        EXPECT_EQ(creature(*dialog, 2)->currentIndex() == 0, c.shows_none);
        EXPECT_EQ(count(*dialog, 2)->isEnabled(), c.count_enabled);
        int returned_creature = 0;
        int returned_count = 0;
        dialog->get_event().get_creature(2, &returned_creature, &returned_count);
        EXPECT_EQ(returned_creature, c.returned_creature);
        EXPECT_EQ(returned_count, c.returned_count);
    }
}

TEST_F(Event_object_dialog, choosing_a_creature_or_none_resets_the_count)
{
    Hero_event event;
    event.set_creature(0, 5, 40);
    auto const dialog = open(event);
    // Choosing "None" sets the count to 0 and disables it; choosing any creature resets it to 1
    // within 1..999999999, so the stored 40 is not kept.
    creature(*dialog, 0)->setCurrentIndex(0);
    EXPECT_EQ(count(*dialog, 0)->value(), 0);
    EXPECT_FALSE(count(*dialog, 0)->isEnabled());
    creature(*dialog, 0)->setCurrentIndex(3);
    EXPECT_EQ(count(*dialog, 0)->value(), 1);
    EXPECT_TRUE(count(*dialog, 0)->isEnabled());
    EXPECT_EQ(count(*dialog, 0)->minimum(), 1);
    EXPECT_EQ(count(*dialog, 0)->maximum(), 999999999);
}

TEST_F(Event_object_dialog, computer_only_opens_checked_and_returns_human_or_computer)
{
    struct Playability_case {
        Playability stored;
        bool checked;
        Playability returned;
    };
    // Computer_only has no state of its own in the dialog: it shows as checked and comes back as
    // Human_or_computer, so a round trip changes it.
    for (Playability_case const& c : {Playability_case{Human_or_computer, true, Human_or_computer},
                                      Playability_case{Human_only, false, Human_only},
                                      Playability_case{Computer_only, true, Human_or_computer}}) {
        Hero_event event;
        event.set_playability(c.stored);
        auto const dialog = open(event);
        EXPECT_EQ(child<QCheckBox>(*dialog, "checkbox_allow_computer_trigger_event")->isChecked(), c.checked);
        EXPECT_EQ(dialog->get_event().playability(), c.returned) << c.stored;
    }
}

TEST_F(Event_object_dialog, a_full_event_comes_back_equal_and_edits_reach_every_field)
{
    Hero_event event;
    MLString message;
    message.SetString(english, "Welcome");
    event.set_message(message);
    event.set_applicability(Green, false);
    event.set_cancel_after_first_visit(false);
    event.set_creature(5, 7, 99);
    event.set_experience(1500);
    event.set_spell_points(20, false);
    event.set_resource(Gold, 500, false);
    event.set_resource(Wood, 10, true);
    auto const dialog = open(event);
    // An event with every kind of field set comes back equal before any edit.
    EXPECT_TRUE(dialog->get_event() == event);

    // Each edit below matches one setter on expected. The boolean of set_spell_points and
    // set_resource is true for give and false for take, as the radio buttons show.
    child<QCheckBox>(*dialog, "checkbox_player_blue")->setChecked(false);
    child<QSpinBox>(*dialog, "spin_experience")->setValue(7);
    child<QRadioButton>(*dialog, "button_spell_points_give")->setChecked(true);
    child<QRadioButton>(*dialog, "button_give_gold")->setChecked(true);
    child<QSpinBox>(*dialog, "spin_mercury")->setValue(3);
    child<QRadioButton>(*dialog, "button_take_mercury")->setChecked(true);
    Hero_event expected = event;
    expected.set_applicability(Blue, false);
    expected.set_experience(7);
    expected.set_spell_points(20, true);
    expected.set_resource(Gold, 500, true);
    expected.set_resource(Mercury, 3, false);
    EXPECT_TRUE(dialog->get_event() == expected);
    // The object still holds the original event after the edits.
    Hero_event stored;
    object.get_event(&stored);
    EXPECT_TRUE(stored == event) << "the dialog never writes the object";
}

TEST_F(Event_object_dialog, the_category_chooses_the_page)
{
    auto const dialog = open(Hero_event());
    auto* const stack = child<QStackedWidget>(*dialog, "stack_category");
    EXPECT_EQ(stack->currentIndex(), 0);
    // Category index 2 selects the resources page of the stack.
    child<QComboBox>(*dialog, "combobox_category")->setCurrentIndex(2);
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_resources");
}

}

/*
 * Opens the monster editing dialog on a model monster. It then checks both what the widgets show
 * and what the quantity, disposition and never-flees getters return. A parameterised suite covers
 * edge values at opening. Two plain tests click the radio buttons and the check box, and read the
 * getters after each click. Widgets are found by object name through the child helper, so every
 * check depends on those names.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_monster/Form_edit_object_monster.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Object_monster.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Builds a 1×1 monster whose quantity, disposition and never-flees flag are the only values the
// tests vary. The disposition int is cast straight to Disposition, so numbers past the named
// values reach the dialog as they are.
Object_monster make_monster(int quantity, int disposition, bool never_flees)
{
    Object_monster monster(QSize(1, 1), footprint(QSize(1, 1)), Monster(3));
    monster.set_quantity(quantity);
    monster.set_disposition(Disposition(disposition));
    monster.set_never_flees(never_flees);
    return monster;
}

// What the dialog must show and return for one opening. spin_value and returned_quantity differ
// from quantity where the dialog corrects the value it was given.
struct Opening {
    int quantity;
    int disposition;
    bool never_flees;
    bool random;
    int spin_value;
    bool spin_enabled;
    char const* checked_disposition;
    int returned_quantity;
    Disposition returned_disposition;
};

// Names a failing case by its inputs only; the expected values are left out.
void PrintTo(Opening const& c, std::ostream* os)
{
    *os << "quantity " << c.quantity << ", disposition " << c.disposition << (c.never_flees ? ", never flees" : "")
        << (c.random ? ", random" : "");
}

class Monster_dialog_opens : public testing::TestWithParam<Opening> {};

TEST_P(Monster_dialog_opens, as_the_monster_and_returns_the_shown_values)
{
    Opening const& c = GetParam();
    Object_monster const monster = make_monster(c.quantity, c.disposition, c.never_flees);
    Form_edit_object_monster dialog(nullptr, monster);
    EXPECT_EQ(child<QRadioButton>(dialog, "button_random_quantity")->isChecked(), c.random);
    EXPECT_EQ(child<QRadioButton>(dialog, "button_custom_quantity")->isChecked(), !c.random);
    auto* spin = child<QSpinBox>(dialog, "spin_custom_quantity");
    EXPECT_EQ(spin->value(), c.spin_value);
    EXPECT_EQ(spin->isEnabled(), c.spin_enabled);
    EXPECT_TRUE(child<QRadioButton>(dialog, c.checked_disposition)->isChecked());
    EXPECT_EQ(child<QCheckBox>(dialog, "checkbox_monster_never_flees")->isChecked(), c.never_flees);
    EXPECT_EQ(dialog.quantity(), c.returned_quantity);
    EXPECT_EQ(dialog.disposition(), c.returned_disposition);
    EXPECT_EQ(dialog.never_flees(), c.never_flees);
}

// Read from the cases: quantity 0 opens as Random, with the spin at 0 and disabled. A negative
// quantity shows and returns 1. 2000000000 is held to 999999999. Dispositions 4 and 9 both open as
// Savage.
INSTANTIATE_TEST_SUITE_P(
    Edge_cases, Monster_dialog_opens,
    testing::Values(Opening{0, 2, false, true, 0, false, "button_disposition_aggressive", 0, Aggressive},
                    Opening{250, 0, true, false, 250, true, "button_disposition_compliant", 250, Compliant},
                    Opening{-3, 1, false, false, 1, true, "button_disposition_friendly", 1, Friendly},
                    Opening{2000000000, 3, false, false, 999999999, true, "button_disposition_hostile", 999999999,
                            Hostile},
                    Opening{7, 9, false, false, 7, true, "button_disposition_savage", 7, Savage},
                    Opening{7, 4, false, false, 7, true, "button_disposition_savage", 7, Savage}));

TEST(Monster_dialog, random_then_custom_gives_one_and_random_gives_zero_whatever_the_spin_held)
{
    Object_monster const monster = make_monster(250, 2, false);
    Form_edit_object_monster dialog(nullptr, monster);
    auto* random = child<QRadioButton>(dialog, "button_random_quantity");
    auto* custom = child<QRadioButton>(dialog, "button_custom_quantity");
    auto* spin = child<QSpinBox>(dialog, "spin_custom_quantity");
    // Choosing Random empties and disables the spin, and quantity() then reports 0.
    random->click();
    EXPECT_EQ(spin->value(), 0);
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_EQ(dialog.quantity(), 0);
    // Switching to Custom restarts the spin at 1 and enables it.
    custom->click();
    EXPECT_EQ(spin->value(), 1);
    EXPECT_TRUE(spin->isEnabled());
    spin->setValue(40);
    // Clicking Custom again, though it is already checked, still resets the 40 to 1.
    custom->click();
    EXPECT_EQ(spin->value(), 1) << "every click of Custom starts again at 1";
    spin->setValue(40);
    // Random gives 0 even though the spin held 40 just before.
    random->click();
    EXPECT_EQ(dialog.quantity(), 0);
}

TEST(Monster_dialog, the_radio_groups_exclude_each_other_independently)
{
    Object_monster const monster = make_monster(0, 2, false);
    Form_edit_object_monster dialog(nullptr, monster);
    // A disposition is chosen first and a quantity button second. The checks then show that the
    // second click did not clear the first: the two sets of buttons are separate groups.
    child<QRadioButton>(dialog, "button_disposition_hostile")->click();
    child<QRadioButton>(dialog, "button_custom_quantity")->click();
    EXPECT_EQ(dialog.disposition(), Hostile);
    EXPECT_FALSE(child<QRadioButton>(dialog, "button_disposition_aggressive")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog, "button_random_quantity")->isChecked());
    // The never-flees box toggles on its own, outside both groups.
    child<QCheckBox>(dialog, "checkbox_monster_never_flees")->click();
    EXPECT_TRUE(dialog.never_flees());
    EXPECT_EQ(dialog.windowTitle(), "Monster Properties");
}

}

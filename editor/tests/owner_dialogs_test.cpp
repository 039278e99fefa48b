/*
 * Runs the same two typed tests over the owned-site and lighthouse edit dialogs. Each Owner struct
 * names its form type and builds a fresh sample object, and the fixture supplies the player action
 * group that every form is built with. The dialogs are read and driven only through their named
 * child widgets.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_lighthouse/Form_edit_object_lighthouse.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_owned.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

using namespace Editor_test;
using namespace Korvane;

namespace {

// An adapter for the typed suite: Form names the dialog under test, and make() returns a new
// object for each dialog the test builds.
struct Owned_site {
    using Form = Form_edit_object_owned;
    static Object_owned make() { return Object_owned(QSize(2, 1), footprint(QSize(2, 1)), Owned(3)); }
};

struct Lighthouse {
    using Form = Form_edit_object_lighthouse;
    static Object_lighthouse make() { return Object_lighthouse(QSize(1, 1), footprint(QSize(1, 1))); }
};

template <class Owner>
class Owner_dialog : public testing::Test {
protected:
    // Created once per test and passed to each dialog as a raw pointer. It outlives them, because
    // the dialogs are locals of the test body.
    std::unique_ptr<QActionGroup> const players = make_player_group();
};

using Owner_classes = testing::Types<Owned_site, Lighthouse>;
TYPED_TEST_SUITE(Owner_dialog, Owner_classes);

// One row of the table below: the owner set on the object, and the combo box index the dialog is
// expected to open on.
struct Shown_owner {
    Player stored;
    int current_item;
};

// Random, Orange and Purple are not offered: they open as "No Player".
Shown_owner const shown_owners[] = {{None, 0}, {Red, 1}, {Blue, 2},   {Green, 3},
                                    {Yellow, 4}, {Random, 0}, {Orange, 0}, {Purple, 0}};

TYPED_TEST(Owner_dialog, offers_no_player_and_players_1_to_4_and_shows_the_owner)
{
    char const* const texts[] = {"No Player", "Player 1 (red)", "Player 2 (blue)", "Player 3 (green)",
                                 "Player 4 (yellow)"};
    // A new object and a new dialog for each row, so an owner set in an earlier row cannot show
    // through.
    for (Shown_owner const& shown : shown_owners) {
        auto object = TypeParam::make();
        object.set_player(shown.stored);
        typename TypeParam::Form dialog(nullptr, object, this->players.get());
        QComboBox* const combo = child<QComboBox>(dialog, "combobox_player");
        ASSERT_EQ(combo->count(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(combo->itemText(i), texts[i]);
            // Item i carries Player(i), so the table's index is also the player the dialog
            // reports. For example, {Blue, 2} must open on item 2 and return Player(2).
            EXPECT_EQ(combo->itemData(i).value<Player>(), Player(i));
        }
        EXPECT_EQ(combo->currentIndex(), shown.current_item) << "player " << shown.stored;
        // For an owner that is not offered, this expects Player(0): the dialog reports its current
        // item, not the owner stored on the object.
        EXPECT_EQ(dialog.player(), Player(shown.current_item)) << "player " << shown.stored;
    }
}

TYPED_TEST(Owner_dialog, returns_the_chosen_player_and_ok_and_cancel_close_it)
{
    auto object = TypeParam::make();
    object.set_player(Blue);
    typename TypeParam::Form dialog(nullptr, object, this->players.get());
    // Index 4 is the fifth item, which carries Player(4); the next line expects that to be Yellow.
    child<QComboBox>(dialog, "combobox_player")->setCurrentIndex(4);
    EXPECT_EQ(dialog.player(), Yellow);
    EXPECT_EQ(object.player(), Blue) << "the dialog never writes the object";

    child<QPushButton>(dialog, "button_ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Cancel is clicked after OK on the same dialog, so this result shows that the later click
    // replaced the Accepted result.
    child<QPushButton>(dialog, "button_cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}

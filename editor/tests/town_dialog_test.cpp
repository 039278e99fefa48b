/*
 * Tests drive the town editing dialog through its child widgets, which they find by object name,
 * and check what the dialog reports back. The Town_dialog fixture adds one Red town named in
 * English and Russian to the specifications before each test. open() builds a dialog over a given
 * town with both languages. applied() copies the original town and writes the dialog's player,
 * name, garrison and buildings onto the copy. The tests type or paste names and check when OK is
 * enabled and which tool tip shows. They set garrison creatures and building flags, and they press
 * and release the mouse on building names to open and close a details popup.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>

#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Game.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextCursor>
#include <QToolTip>

#include <tuple>

using namespace Editor_test;
using namespace Korvane;

namespace {

// Language ids used as keys in every MLString here. The dialog is given both and edits one of
// them, English unless open() is told otherwise.
int const english = 37;
int const russian = 38;

// Passing QString() for one language gives a name with no text in that language, as the name-check
// table uses.
MLString two_language_name(QString const& en, QString const& ru)
{
    MLString name;
    name.SetString(english, en);
    name.SetString(russian, ru);
    return name;
}

// Each test starts with a Red town named Ashford/Эшфорд already in the specifications, so name
// checks compare against it and against any town add_town adds later.
class Town_dialog : public testing::Test, protected Editor_fixture, protected Dialog_fixture {
protected:
    Town_dialog()
    {
        // Sets the same two languages the dialog receives in open(), so both texts of each name
        // belong to a known language.
        specifications.set_ls({english, russian});
        town = make_town(Red);
        town->set_name(two_language_name("Ashford", "Эшфорд"));
        specifications.add_object(town);
    }

    // Adds a Blue town whose names the edited town's name is checked against, and returns it.
    boost::shared_ptr<Object_town> add_town(MLString const& name)
    {
        auto other = make_town(Blue);
        other->set_name(name);
        specifications.add_object(other);
        return other;
    }

    // The dialog has no parent and takes the fixture's details holder, game, object factory,
    // config, flags and player group. language picks which text of the name the edit field shows,
    // so name() changes only in that language.
    std::unique_ptr<Form_edit_object_town> open(Object_town const& shown, int language = english)
    {
        return std::make_unique<Form_edit_object_town>(nullptr, &details, &game, &sample_object_factory(), &shown,
                                                       config.get(), &flags, std::vector<int>{english, russian},
                                                       language, players.get());
    }

    // What the main window makes of the dialog's results.
    static Object_town applied(Object_town const& original, Form_edit_object_town const& dialog)
    {
        // Writes each result onto a copy of the original: slot i of garrison() goes to creature
        // slot i, and each building row goes by name. For an unchanged dialog the copy must
        // compare equal to the original, as the first test checks.
        Object_town copy(original);
        copy.set_player(dialog.player());
        copy.set_name(dialog.name());
        auto const garrison = dialog.garrison();
        for (std::size_t slot = 0; slot < garrison.size(); ++slot)
            copy.set_creature(int(slot), garrison[slot].first, garrison[slot].second);
        for (auto const& [name, enabled, built] : dialog.buildings())
            copy.set_building(name, enabled, built);
        return copy;
    }

    // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand to run the
    // dialog's name check as a user's typing would.
    static void type(QLineEdit* field, QString const& text)
    {
        field->setText(text);
        emit field->textEdited(text);
    }

    // Row numbers in the object names start at 1, so row r shows building names[r-1] of
    // get_building_names.
    static QLabel* building_name(QDialog const& dialog, int row)
    {
        return child<QLabel>(dialog, QString("label_building_name_%1").arg(row).toLatin1());
    }
    static QCheckBox* enabled(QDialog const& dialog, int row)
    {
        return child<QCheckBox>(dialog, QString("checkbox_building_enabled_%1").arg(row).toLatin1());
    }
    static QCheckBox* built(QDialog const& dialog, int row)
    {
        return child<QCheckBox>(dialog, QString("checkbox_building_built_%1").arg(row).toLatin1());
    }
    // Parses the label text as HTML and reads the format of its first character: a cursor's
    // charFormat is that of the character before it, hence the single move. Plain label text is
    // never taken as bold.
    static bool is_bold(QLabel const* label)
    {
        QTextDocument document;
        document.setHtml(label->text());
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::NextCharacter);
        return Qt::mightBeRichText(label->text()) && cursor.charFormat().fontWeight() == QFont::Bold;
    }

    // Members are built in declaration order, so game, which is built on the fixture's map,
    // specifications and pool, comes after the player group.
    std::unique_ptr<QActionGroup> players = make_player_group();
    Game game{&map, &specifications, &pool};
    // Keeps the details popup of the dialogs.
    Object_details_popup details;
    // Null whenever no popup is shown, which the popup tests check after a release and after the
    // dialog is gone.
    Form_object_details* popup() const { return details.popup(); }
    // The town that most tests open; its name is the "own name" the name check accepts.
    boost::shared_ptr<Object_town> town;
};

// A default Red town must show six empty garrison slots with disabled zero counts and twelve
// enabled buildings, with rows 1, 2 and 7 built and shown in bold.
TEST_F(Town_dialog, a_new_town_opens_as_its_defaults_and_ok_unchanged_gives_an_equal_copy)
{
    auto const fresh = make_town(Red);
    auto const dialog = open(*fresh);
    EXPECT_TRUE(child<QPushButton>(*dialog, "button_ok")->isEnabled());
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(child<QComboBox>(*dialog, QString("combobox_monster_%1_name").arg(slot).toLatin1())->currentText(),
                  "None");
        auto* count = child<QSpinBox>(*dialog, QString("spin_monster_%1_count").arg(slot).toLatin1());
        EXPECT_FALSE(count->isEnabled());
        EXPECT_EQ(count->value(), 0);
    }
    for (int row = 1; row <= 12; ++row) {
        bool const built_at_start = row == 1 || row == 2 || row == 7;
        EXPECT_TRUE(enabled(*dialog, row)->isChecked()) << row;
        EXPECT_EQ(built(*dialog, row)->isChecked(), built_at_start) << row;
        EXPECT_EQ(is_bold(building_name(*dialog, row)), built_at_start) << row;
    }
    // Leaving every widget alone and applying the results must change nothing in the town.
    EXPECT_TRUE(applied(*fresh, *dialog) == *fresh);
    EXPECT_EQ(dialog->garrison().size(), 6u);
}

// label names the instance and is printed by PrintTo. typed goes into the English field, and
// tool_tip is checked only when ok is false.
struct Name_case {
    char const* label;
    QString typed;
    bool ok;
    QString tool_tip;
};

// Makes gtest print the label instead of the raw bytes of the struct.
void PrintTo(Name_case const& c, std::ostream* os) { *os << c.label; }

class Town_name_check : public Town_dialog, public testing::WithParamInterface<Name_case> {};

// Other towns: Brightwater in both languages, one with only a Russian name, and one sharing the
// edited town's English name. From the table, the match is exact and per language: a case or
// trailing-space variant passes, a Russian name typed in English passes, and the town's own name
// passes even though another town has it.
TEST_P(Town_name_check, enables_ok_only_for_an_acceptable_name)
{
    add_town(two_language_name("Brightwater", "Брайтвотер"));
    add_town(two_language_name(QString(), "Колдридж"));
    add_town(two_language_name("Ashford", QString())); // has the edited town's own name
    auto const dialog = open(*town);
    auto* field = child<QLineEdit>(*dialog, "edit_name");
    type(field, GetParam().typed);
    EXPECT_EQ(child<QPushButton>(*dialog, "button_ok")->isEnabled(), GetParam().ok);
    if (!GetParam().ok) {
        // QToolTip::text() reads the tip currently on screen, so a refused name must show its
        // reason at once.
        EXPECT_EQ(QToolTip::text(), GetParam().tool_tip);
    }
    EXPECT_EQ(dialog->name().GetString(english), GetParam().typed);
    // Only the English text is edited. The Russian text must come back unchanged from name().
    EXPECT_EQ(dialog->name().GetString(russian), "Эшфорд") << "other languages pass through";
}

// An empty name fails both tests where another town has no text in this language.
INSTANTIATE_TEST_SUITE_P(
    Table, Town_name_check,
    testing::Values(Name_case{"empty", "", false, "This town name already exists"},
                    Name_case{"other_town", "Brightwater", false, "This town name already exists"},
                    Name_case{"case_variant", "brightwater", true, ""},
                    Name_case{"space_variant", "Brightwater ", true, ""},
                    Name_case{"own_name", "Ashford", true, ""},
                    Name_case{"other_language_only", "Колдридж", true, ""},
                    Name_case{"new_name", "Millbrook", true, ""}),
    [](auto const& info) { return std::string(info.param.label); });

// The check runs again on every edit: an empty name, then a taken one, keep OK disabled, and the
// first free name enables it again.
TEST_F(Town_dialog, typing_on_to_a_free_name_enables_ok_again)
{
    add_town(two_language_name("Brightwater", "Брайтвотер"));
    auto const dialog = open(*town);
    auto* field = child<QLineEdit>(*dialog, "edit_name");
    auto* ok = child<QPushButton>(*dialog, "button_ok");
    type(field, "");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(QToolTip::text(), "Town name cannot be empty");
    type(field, "Brightwater");
    EXPECT_FALSE(ok->isEnabled());
    type(field, "Brightwater Hill");
    EXPECT_TRUE(ok->isEnabled());
}

// Ctrl+V goes through the line edit's own key handling. selectAll makes the paste replace the
// whole name, and the pasted CRLF must end up as the single space of "New Town", which then
// clashes with the town added above.
TEST_F(Town_dialog, a_pasted_name_is_checked_as_the_one_line_it_becomes)
{
    add_town(two_language_name("New Town", "Новый город"));
    auto const dialog = open(*town);
    auto* field = child<QLineEdit>(*dialog, "edit_name");
    field->selectAll();
    QApplication::clipboard()->setText("New\r\nTown");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(field, &paste);
    EXPECT_EQ(dialog->name().GetString(english), "New Town");
    EXPECT_FALSE(child<QPushButton>(*dialog, "button_ok")->isEnabled());
    EXPECT_EQ(QToolTip::text(), "This town name already exists");
}

// A town stored with an empty name opens with OK enabled, because no name check has run yet.
TEST_F(Town_dialog, opens_with_ok_enabled_even_with_an_empty_name)
{
    town->set_name(MLString());
    auto const dialog = open(*town);
    EXPECT_TRUE(child<QPushButton>(*dialog, "button_ok")->isEnabled());
    EXPECT_EQ(dialog->name().GetString(english), "");
}

// Orange has no entry in the five-item player combo, so the dialog shows and returns no player.
TEST_F(Town_dialog, a_player_outside_the_menu_opens_as_no_player)
{
    town->set_player(Orange);
    auto const dialog = open(*town);
    EXPECT_EQ(child<QComboBox>(*dialog, "combobox_player")->currentText(), "No Player");
    EXPECT_EQ(dialog->player(), None);
    EXPECT_EQ(child<QComboBox>(*dialog, "combobox_player")->count(), 5);
}

// Combo indices follow the list fill_creature_combo returns. Rules: a stored count of 0 with a
// creature reads as 1, an unknown id reads as -1 with its count kept and its spin box disabled,
// None gives (-1, 0), and picking a creature for an empty slot gives count 1.
TEST_F(Town_dialog, garrison_slots_follow_the_creature_rule)
{
    auto const creatures = fill_creature_combo(sample_object_factory(), false);
    town->set_creature(0, creatures[1].second, 0);  // a creature stored with no count
    town->set_creature(1, creatures[2].second, 40);
    town->set_creature(2, 200, 17);                  // no such item: a random creature, say
    auto const dialog = open(*town);
    auto garrison = dialog->garrison();
    EXPECT_EQ(garrison[0], std::make_pair(creatures[1].second, 1));
    EXPECT_EQ(garrison[1], std::make_pair(creatures[2].second, 40));
    EXPECT_EQ(garrison[2], std::make_pair(-1, 17));
    EXPECT_FALSE(child<QSpinBox>(*dialog, "spin_monster_3_count")->isEnabled());
    auto* combo = child<QComboBox>(*dialog, "combobox_monster_2_name");
    combo->setCurrentIndex(0);
    EXPECT_EQ(dialog->garrison()[1], std::make_pair(-1, 0));
    combo->setCurrentIndex(5);
    EXPECT_EQ(dialog->garrison()[1], std::make_pair(creatures[5].second, 1));
    EXPECT_TRUE(child<QSpinBox>(*dialog, "spin_monster_2_count")->isEnabled());
}

// A building stored as built but not enabled opens with both boxes clear and its label and built
// box disabled. Bolding must keep the label's minimum width, which is set at least to its plain
// size hint. Turning enabled off clears built, and turning it on again does not restore it.
// buildings() follows get_building_names order.
TEST_F(Town_dialog, built_needs_enabled_and_shows_the_name_in_bold_without_moving_the_column)
{
    std::vector<std::string> names;
    town->get_building_names(&names);
    town->set_building(names[3], false, true);
    auto const dialog = open(*town);
    EXPECT_FALSE(enabled(*dialog, 4)->isChecked());
    EXPECT_FALSE(built(*dialog, 4)->isChecked()) << "(not enabled, built) opens as neither";
    EXPECT_EQ(std::get<1>(dialog->buildings()[3]), false);
    EXPECT_EQ(std::get<2>(dialog->buildings()[3]), false);
    EXPECT_FALSE(building_name(*dialog, 4)->isEnabled());
    EXPECT_FALSE(built(*dialog, 4)->isEnabled());

    int const width = building_name(*dialog, 5)->minimumWidth();
    EXPECT_GE(width, building_name(*dialog, 5)->sizeHint().width());
    built(*dialog, 5)->setChecked(true);
    EXPECT_TRUE(is_bold(building_name(*dialog, 5)));
    EXPECT_EQ(building_name(*dialog, 5)->minimumWidth(), width);

    enabled(*dialog, 5)->setChecked(false);
    EXPECT_FALSE(built(*dialog, 5)->isChecked());
    EXPECT_FALSE(built(*dialog, 5)->isEnabled());
    EXPECT_FALSE(is_bold(building_name(*dialog, 5)));
    enabled(*dialog, 5)->setChecked(true);
    EXPECT_TRUE(built(*dialog, 5)->isEnabled());
    EXPECT_FALSE(built(*dialog, 5)->isChecked());
    auto const rows = dialog->buildings();
    ASSERT_EQ(rows.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::get<0>(rows[i]), names[i]);
}

// Sends a synthetic mouse event at (2, 2) inside target. A press reports the button as held, and a
// release reports no buttons held.
void press(QWidget* target, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
{
    QPoint const local(2, 2);
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Only the right button opens the popup. Row 2 shows names[1], and releasing the right button
// closes the popup again.
TEST_F(Town_dialog, a_right_press_on_a_building_name_opens_its_details_and_the_release_closes_them)
{
    auto const dialog = open(*town);
    QLabel* name = building_name(*dialog, 2);
    press(name, Qt::LeftButton);
    EXPECT_FALSE(popup());
    press(name, Qt::RightButton);
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->windowTitle(), "Building Details");
    std::vector<std::string> names;
    town->get_building_names(&names);
    EXPECT_TRUE(child<QLabel>(*popup(), "label_name")->text().contains(QString::fromStdString(names[1])));
    press(name, Qt::RightButton, QEvent::MouseButtonRelease);
    EXPECT_FALSE(popup());
}

// Destroying the dialog in the inner scope while its popup is open must leave the holder with a
// null popup pointer.
TEST_F(Town_dialog, closing_the_dialog_with_a_popup_open_leaves_the_pointer_null)
{
    {
        auto const dialog = open(*town);
        press(building_name(*dialog, 1), Qt::RightButton);
        ASSERT_TRUE(popup());
    }
    EXPECT_FALSE(popup());
    details.hide();
}

}

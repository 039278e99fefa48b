// What the property dialogs return, applied as the main window applies it, survives
// the undo history and a map file.

#include <editor/Src/File_controller.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_lighthouse/Form_edit_object_lighthouse.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Map_specifications_edit.h>

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Settings_fixture.h>
#include <editor/tests/support/Undo_history.h>

#include <engine/Model/Object_event.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_sign.h>

#include <boost/bind/bind.hpp>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

using namespace Editor_test;
using namespace Korvane;
using namespace boost::placeholders;

namespace {

// These ids are the languages the map is given in the fixture constructor; the tests read and
// write texts under them.
int const english = 37;
int const russian = 38;

// Members used here without a declaration, such as view, undo, edits, specifications, map, pool
// and stack, belong to the `Editor_fixture` base. This class adds the settings, the configuration,
// the file controller and a player group on top of it.
class Dialog_round_trip : public testing::Test, protected Editor_fixture {
protected:
    // The view's callbacks are bound to the undo and edit controllers so that applying a dialog's
    // result goes through the same calls as in the editor. Without these bindings the edits would
    // record no undo history.
    Dialog_round_trip()
    {
        view.language = english;
        view.begin_callback = boost::bind(&Undo_controller::begin, &undo);
        view.commit_callback = boost::bind(&Undo_controller::commit, &undo, _1, _2);
        view.discard_callback = boost::bind(&Undo_controller::discard, &undo);
        view.set_name_callback = boost::bind(&Edit_controller::set_name, &edits, _1);
        view.set_description_callback = boost::bind(&Edit_controller::set_description, &edits, _1);
        view.set_difficulty_callback = boost::bind(&Edit_controller::set_difficulty, &edits, _1);
        view.set_playability_callback = boost::bind(&Edit_controller::set_playability, &edits, _1, _2);
        view.set_events_callback = boost::bind(&Edit_controller::set_events, &edits, _1);
        // The map carries both English and Russian, so every dialog is offered two languages to
        // edit.
        specifications.set_ls({english, russian});
    }

    std::vector<int> languages() const
    {
        std::vector<int> ls;
        // The specifications give their languages only through an out-parameter; this wraps that
        // as a returned copy.
        specifications.get_ls(&ls);
        return ls;
    }

    std::unique_ptr<Form_map_specifications> open_specifications()
    {
        // The dialog edits in the view's current language, so a test can switch `view.language`
        // before opening another dialog to edit the other language.
        return std::make_unique<Form_map_specifications>(nullptr, &specifications, config.get(), nullptr,
                                                         languages(), view.current_language(), players.get());
    }

    std::vector<QString> history() const
    {
        return undo_history(stack);
    }

    // Places the object, replaces it by the edited copy as one edit, saves the map,
    // reopens it and gives back the object read from the file.
    Map::Object_ptr replace_save_and_reopen(Map::Object_ptr const& placed, Map::Object_ptr const& copy)
    {
        // The replacement is one labelled edit, as the editor records it. The following save,
        // close and open make the returned object come from the file rather than from memory.
        edit([&] { edits.replace_object(placed, copy); }, "Edit");
        fs::path const file = settings.root() / "edited.map";
        files.save_map(file);
        files.close_map();
        files.open_map(file);
        std::vector<Map::Object_ptr> objects;
        map.get_objects(&objects);
        // A placed object that does not come back, or comes back twice, fails here.
        EXPECT_EQ(objects.size(), 1u);
        // On an empty map a null pointer is returned instead of reading past the end, so the
        // caller's `ASSERT_TRUE` on the cast stops the test.
        return objects.empty() ? Map::Object_ptr() : objects.front();
    }

    template <class Object>
    boost::shared_ptr<Object> place(boost::shared_ptr<Object> const& object)
    {
        // Every object is placed at the same cell in its own undo step; the same pointer is
        // returned so the test can edit and compare it.
        edit([&] { edits.add_object(object, QPoint(2, 3)); }, "Place");
        return object;
    }

    Settings_fixture settings;
    // The order of these members matters: config is read from settings, and files takes
    // `config.get()`, so each must come after what it uses.
    std::unique_ptr<Config> config = settings.read();
    File_controller files{config.get(), &map, &specifications, &pool, &stack, &view};
    std::unique_ptr<QActionGroup> const players = make_player_group();
    // Refuses any dialog that something would open during a test, unless a test puts its own
    // runner in place for a while, as the specification tests do.
    Scoped_dialog_runner const no_dialogs{refusing_runner()};
};

TEST_F(Dialog_round_trip, an_event_object)
{
    auto const placed = place(boost::make_shared<Object_event>(QSize(1, 1), footprint(QSize(1, 1))));
    Form_edit_object_event dialog(nullptr, &sample_object_factory(), placed.get(), config.get(), nullptr,
                                  languages(), english);
    // The message holds markup, a line break and a no-break space, so the test can check that the
    // text is kept exactly as typed.
    child<QTextEdit>(dialog, "edit_message")->setPlainText("<b>Gold</b> ahead\nand\u00a0more");
    child<QCheckBox>(dialog, "checkbox_player_blue")->setChecked(false);
    child<QCheckBox>(dialog, "checkbox_allow_computer_trigger_event")->setChecked(true);
    child<QComboBox>(dialog, "combobox_monster_2_name")->setCurrentIndex(4);
    child<QSpinBox>(dialog, "spin_monster_2_count")->setValue(33);
    child<QComboBox>(dialog, "combobox_monster_6_name")->setCurrentIndex(26);
    child<QSpinBox>(dialog, "spin_experience")->setValue(2500);
    child<QSpinBox>(dialog, "spin_spell_points")->setValue(15);
    child<QRadioButton>(dialog, "button_spell_points_take")->setChecked(true);
    child<QSpinBox>(dialog, "spin_sulfur")->setValue(8);
    child<QRadioButton>(dialog, "button_take_sulfur")->setChecked(true);

    auto const copy = boost::make_shared<Object_event>(*placed);
    copy->set_event(dialog.get_event());
    // Makes sure the dialog really changed the event, so equality after reopening cannot pass
    // merely because nothing was edited.
    ASSERT_TRUE(*copy != *placed);
    auto const reopened = boost::dynamic_pointer_cast<Object_event>(replace_save_and_reopen(placed, copy));
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(*reopened == *copy);
    Hero_event event;
    reopened->get_event(&event);
    // The markup comes back as literal characters and is not turned into formatting.
    EXPECT_EQ(event.message().GetString(english), QStringLiteral("<b>Gold</b> ahead\nand\u00a0more"));
}

TEST_F(Dialog_round_trip, a_sign)
{
    auto const placed = place(boost::make_shared<Object_sign>(QSize(1, 1), footprint(QSize(1, 1))));
    // A Russian message is set before the English dialog opens, to check that editing one language
    // keeps the other.
    MLString message;
    message.SetString(russian, "Стой");
    placed->set_message(message);
    Form_edit_object_sign dialog(nullptr, placed.get(), config.get(), nullptr, languages(), english);
    child<QTextEdit>(dialog, "edit_message")->setPlainText("<img src=\"a.png\"> Halt");
    auto const copy = boost::make_shared<Object_sign>(*placed);
    copy->set_message(dialog.message());
    auto const reopened = boost::dynamic_pointer_cast<Object_sign>(replace_save_and_reopen(placed, copy));
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(*reopened == *copy);
    EXPECT_EQ(reopened->message().GetString(russian), "Стой");
    EXPECT_EQ(reopened->message().GetString(english), "<img src=\"a.png\"> Halt");
}

TEST_F(Dialog_round_trip, an_owned_site_and_a_lighthouse)
{
    {
        // The site starts with `Owned(2)`. Choosing combobox index 3 is expected to come back from
        // the file as Green.
        auto const placed = place(boost::make_shared<Object_owned>(QSize(1, 1), footprint(QSize(1, 1)), Owned(2)));
        Form_edit_object_owned dialog(nullptr, *placed, players.get());
        child<QComboBox>(dialog, "combobox_player")->setCurrentIndex(3);
        auto const copy = boost::make_shared<Object_owned>(*placed);
        copy->set_player(dialog.player());
        auto const reopened = boost::dynamic_pointer_cast<Object_owned>(replace_save_and_reopen(placed, copy));
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->player(), Green);
        // The site is removed so that the lighthouse's round trip finds exactly one object on the
        // map.
        edit([&] { edits.remove_object(reopened); }, "Remove");
    }
    auto const placed = place(boost::make_shared<Object_lighthouse>(QSize(1, 1), footprint(QSize(1, 1))));
    placed->set_player(Purple);
    Form_edit_object_lighthouse dialog(nullptr, *placed, players.get());
    auto const copy = boost::make_shared<Object_lighthouse>(*placed);
    copy->set_player(dialog.player());
    // The dialog does not offer Purple, so reading the player back from the untouched dialog
    // already changes the lighthouse.
    EXPECT_TRUE(*copy != *placed) << "Purple becomes no player, a change";
    // Index 2 is expected to come back from the file as Blue.
    child<QComboBox>(dialog, "combobox_player")->setCurrentIndex(2);
    copy->set_player(dialog.player());
    auto const reopened = boost::dynamic_pointer_cast<Object_lighthouse>(replace_save_and_reopen(placed, copy));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->player(), Blue);
}

TEST_F(Dialog_round_trip, specifications_unchanged_record_nothing)
{
    specifications.add_object(make_hero(Human, 3, Red));
    specifications.set_events({Map_event()});
    auto const dialog = open_specifications();
    // Opening the dialog and applying it untouched must leave the undo history empty and no edit
    // pending, even with a hero and an event on the map.
    apply_map_specifications(*dialog, specifications, view, stack);
    EXPECT_TRUE(history().empty());
    EXPECT_FALSE(stack.has_pending());
}

TEST_F(Dialog_round_trip, a_change_of_the_specifications_is_one_step)
{
    specifications.add_object(make_hero(Human, 3, Red));
    specifications.add_object(make_town(Blue));
    MLString name;
    name.SetString(russian, "Остров");
    specifications.set_name(name);
    Map_specifications const before = specifications;
    // The map is marked saved so the test can see the edit make it unsaved and the undo make it
    // saved again.
    stack.mark_saved();

    auto const dialog = open_specifications();
    child<QLineEdit>(*dialog, "edit_name")->setText("Island");
    child<QTextEdit>(*dialog, "edit_description")->setPlainText("Two\nlines");
    child<QRadioButton>(*dialog, "button_difficulty_impossible")->click();
    child<QRadioButton>(*dialog, "button_playability_human_only")->click();
    {
        // The runner answers the timed-event dialog that the add-event button opens: it fills in a
        // name and gold and accepts. It is scoped so that later dialogs are refused again.
        Scoped_dialog_runner const runner([](QDialog& timed_event) {
            child<QLineEdit>(timed_event, "edit_name")->setText("Gift");
            child<QSpinBox>(timed_event, "spin_gold")->setValue(1000);
            return int(QDialog::Accepted);
        });
        child<QPushButton>(*dialog, "button_add_event")->click();
    }
    apply_map_specifications(*dialog, specifications, view, stack);
    // Name, description, difficulty, playability and the new event together make a single undo
    // step.
    EXPECT_EQ(history(), std::vector<QString>{"Edit map specifications"});
    EXPECT_FALSE(stack.is_saved());
    EXPECT_EQ(specifications.name().GetString(english), "Island");
    // Only the English name was edited, so the Russian name set before stays.
    EXPECT_EQ(specifications.name().GetString(russian), "Остров");
    EXPECT_EQ(specifications.description().GetString(english), "Two\nlines");
    EXPECT_EQ(specifications.difficulty(), Map_specifications::Impossible);
    EXPECT_EQ(specifications.playability(Red), Human_only);
    // Blue keeps `Human_or_computer` while Red becomes `Human_only`.
    EXPECT_EQ(specifications.playability(Blue), Human_or_computer);
    std::vector<Map_event> events;
    specifications.get_events(&events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name().GetString(english), "Gift");

    // One undo brings back every field and removes the event, and the map counts as saved again.
    undo.undo();
    EXPECT_TRUE(specifications.name() == before.name());
    EXPECT_TRUE(specifications.description() == before.description());
    EXPECT_EQ(specifications.difficulty(), before.difficulty());
    EXPECT_EQ(specifications.playability(Red), Human_or_computer);
    specifications.get_events(&events);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(stack.is_saved());
}

TEST_F(Dialog_round_trip, specifications_in_two_languages_survive_the_file)
{
    auto const dialog = open_specifications();
    child<QLineEdit>(*dialog, "edit_name")->setText("Archipelago");
    child<QTextEdit>(*dialog, "edit_description")->setPlainText("Sail\u00a0far");
    int day = 1;
    // Each call answers one timed-event dialog and then counts `day` up, so the three events get
    // days 1, 2 and 3. The runner stays in place for the rest of the test.
    Scoped_dialog_runner const runner([&day](QDialog& timed_event) {
        child<QLineEdit>(timed_event, "edit_name")->setText(QString("Event %1").arg(day));
        child<QTextEdit>(timed_event, "edit_message")->setPlainText("Take it");
        child<QSpinBox>(timed_event, "spin_time")->setValue(day * 3);
        child<QComboBox>(timed_event, "combobox_period")->setCurrentIndex(day);
        child<QSpinBox>(timed_event, "spin_wood")->setValue(day * 100);
        // Only the second event takes its wood rather than giving it.
        child<QRadioButton>(timed_event, "button_take_wood")->setChecked(day == 2);
        ++day;
        return int(QDialog::Accepted);
    });
    for (int i = 0; i < 3; ++i)
        child<QPushButton>(*dialog, "button_add_event")->click();
    apply_map_specifications(*dialog, specifications, view, stack);

    // The second dialog edits in Russian and changes only the Russian name, which is a second undo
    // step.
    view.language = russian;
    auto const russian_dialog = open_specifications();
    child<QLineEdit>(*russian_dialog, "edit_name")->setText("Архипелаг");
    apply_map_specifications(*russian_dialog, specifications, view, stack);
    EXPECT_EQ(history().size(), 2u);

    // A copy of the specifications before saving is the reference that the reopened map must
    // match.
    Map_specifications const saved = specifications;
    std::vector<Map_event> saved_events;
    saved.get_events(&saved_events);
    ASSERT_EQ(saved_events.size(), 3u);
    fs::path const file = settings.root() / "specs.map";
    files.save_map(file);
    files.close_map();
    files.open_map(file);
    EXPECT_TRUE(specifications.name() == saved.name());
    EXPECT_EQ(specifications.name().GetString(english), "Archipelago");
    EXPECT_EQ(specifications.name().GetString(russian), "Архипелаг");
    EXPECT_EQ(specifications.description().GetString(english), QStringLiteral("Sail\u00a0far"));
    std::vector<Map_event> events;
    specifications.get_events(&events);
    EXPECT_TRUE(events == saved_events);
    int amount = 0;
    bool give = true;
    // `events[1]` was made with day 2, so its wood is 2 × 100 = 200, and the take button was
    // checked, so it does not give.
    events[1].get_resource(Wood, &amount, &give);
    EXPECT_EQ(amount, 200);
    EXPECT_FALSE(give);
}

}

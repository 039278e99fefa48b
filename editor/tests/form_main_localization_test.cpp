/*
 * Window-level tests of the localization command and of naming towns from game texts, driven
 * through Window_fixture or Window_gestures. Dialogs are answered by Scoped_dialog_runner
 * callbacks that fill in text and return a result code. The tests check three things: only an
 * accepted change makes one "Edit localization" undo record, an unreadable game text file is
 * reported once, and the dialog labels and replaces a placed sign.
 */
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>
#include <editor/tests/support/Window_gestures.h>

#include <gtest/gtest.h>

#include <QDrag>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableView>
#include <QTextEdit>

#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_sign.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

using namespace Editor_test;

namespace {

TEST(Localization_command, records_an_accepted_change_once_and_nothing_else)
{
    Window_fixture fixture;
    fixture.files.new_map(QSize(8, 8));
    QAction* const action = fixture.window.child("action_localization");
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());

    int opened = 0;
    // Counts each dialog shown and types the new name into the target text box before returning
    // the given result.
    auto const type_name = [&](QDialog& dialog, int result) {
        ++opened;
        EXPECT_EQ(dialog.objectName(), "Form_localization");
        // The non-breaking space must survive unchanged into the map name.
        child<QTextEdit>(dialog, "edit_target_text")->setPlainText("Named\u00a0map");
        return result;
    };
    {
        // A rejected dialog must record nothing, even with text typed.
        Scoped_dialog_runner const cancel([&](QDialog& dialog) { return type_name(dialog, QDialog::Rejected); });
        action->trigger();
    }
    {
        // An accepted dialog with no change must also record nothing.
        Scoped_dialog_runner const unchanged([&](QDialog&) {
            ++opened;
            return int(QDialog::Accepted);
        });
        action->trigger();
    }
    EXPECT_TRUE(undo_history(fixture.stack).empty());
    EXPECT_FALSE(fixture.window.isWindowModified());

    Scoped_dialog_runner const rename([&](QDialog& dialog) { return type_name(dialog, QDialog::Accepted); });
    action->trigger();
    // Three dialogs shown, but only the third one is recorded.
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(undo_history(fixture.stack), std::vector<QString>{"Edit localization"});
    EXPECT_EQ(fixture.specifications.name().GetString(fixture.window.current_language()), "Named\u00a0map");
    EXPECT_TRUE(fixture.window.isWindowModified());
    EXPECT_TRUE(fixture.messages.empty());
}

TEST(Localization_command, a_malformed_game_text_file_is_reported_once_and_the_texts_stay_editable)
{
    Window_fixture fixture;
    fixture.files.new_map(QSize(8, 8));
    // Two languages, so the command also reads the second language's game texts.
    fixture.specifications.set_ls({37, 38});
    auto const hero = boost::dynamic_pointer_cast<Korvane::Object_hero>(fixture.place("minihero_human", QPoint(2, 2)));
    ASSERT_TRUE(hero);
    ASSERT_NE(hero->identity(), 250);
    // The biography is empty on placement, so an untouched one must stay empty.
    ASSERT_TRUE(hero->biography().IsEmpty()) << "its biography comes from the game texts";
    // The Russian game texts are broken.
    fs::path const localization = fixture.settings->localization_folder();
    // The localization folder is replaced by a link to a malformed data set.
    fs::remove(localization);
    fs::create_directory_symlink(data_file("localization/ts_malformed"), localization);
    std::size_t const records = undo_history(fixture.stack).size();

    int opened = 0;
    Scoped_dialog_runner const rename([&](QDialog& dialog) {
        ++opened;
        child<QTextEdit>(dialog, "edit_target_text")->setPlainText("Named");
        return int(QDialog::Accepted);
    });
    fixture.window.child("action_localization")->trigger();
    EXPECT_EQ(opened, 1);
    // The broken file is reported in exactly one message, and the edit is still recorded.
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].contains("game_ru.ts")) << fixture.messages[0].toStdString();
    EXPECT_EQ(undo_history(fixture.stack).size(), records + 1);
    EXPECT_EQ(undo_history(fixture.stack).back(), "Edit localization");
    EXPECT_TRUE(hero->biography().IsEmpty()) << "an untouched biography stays the default";
}

// New towns are named from the game texts: a file of them that cannot be read is told
// at the first town of the session, not again at every town dropped or copied.
TEST(Town_drop, a_malformed_game_text_file_is_reported_once_a_session)
{
    Window_gestures fixture(QSize(30, 30));
    fixture.specifications.set_ls({37, 38});
    fs::path const localization = fixture.settings->localization_folder();
    fs::remove(localization);
    fs::create_directory_symlink(data_file("localization/ts_malformed"), localization);
    fixture.choose_object_tool();
    // Two towns dropped from the palette, each needing a generated name.
    EXPECT_TRUE(fixture.drop(fixture.palette_bytes("town_human"), QPoint(5, 5)));
    EXPECT_TRUE(fixture.drop(fixture.palette_bytes("town_human"), QPoint(15, 5)));
    std::vector<boost::shared_ptr<Korvane::Object_base>> towns;
    fixture.map.get_objects(&towns);
    ASSERT_EQ(towns.size(), 2u);
    // With C held, the drag of a placed town adds a copy, dropped at (5, 15) through run_drag.
    fixture.keys.keys.insert(Qt::Key_C);
    fixture.window.run_drag = [&fixture](QDrag& drag) {
        fixture.drop(drag.mimeData()->data(world_object_format), QPoint(5, 15));
    };
    fixture.drag_placed(towns.front());
    std::vector<boost::shared_ptr<Korvane::Object_base>> after_copy;
    fixture.map.get_objects(&after_copy);
    EXPECT_EQ(after_copy.size(), 3u);
    // Three towns were created, yet only one message appears in the session.
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].contains("game_ru.ts")) << fixture.messages[0].toStdString();
}

TEST(Localization_command, labels_a_placed_object_by_its_view_and_replaces_it_when_edited)
{
    Window_fixture fixture;
    fixture.files.new_map(QSize(16, 16));
    auto const view = fixture.window.object_factory->create("object_sign");
    auto const sign = fixture.window.object_factory->create(view);
    // Linking the sign to its view lets the dialog label the sign by that view.
    fixture.window.update_manager->add_assoc(sign, view);
    fixture.edit([&] { fixture.window.add_object_callback(sign, QPoint(6, 6)); });

    QString label;
    Scoped_dialog_runner const edit([&](QDialog& dialog) {
        auto* const table = child<QTableView>(dialog, "table_texts");
        // Row 2 is the sign's message; the label must read as a name, then "at (x, y): message".
        EXPECT_EQ(table->model()->rowCount(), 3);
        label = table->model()->index(2, 1).data().toString();
        table->selectRow(2);
        // The newline must survive into the sign's message.
        child<QTextEdit>(dialog, "edit_target_text")->setPlainText("Stop\nhere");
        return int(QDialog::Accepted);
    });
    fixture.window.child("action_localization")->trigger();
    EXPECT_TRUE(QRegularExpression("^\\S.* at \\(\\d+, \\d+\\): message$").match(label).hasMatch()) << label.toStdString();
    std::vector<boost::shared_ptr<Korvane::Object_base>> objects;
    fixture.map.get_objects(&objects);
    // One object remains, so the edited sign replaced the placed one rather than being added
    // beside it.
    ASSERT_EQ(objects.size(), 1u);
    auto const edited = boost::dynamic_pointer_cast<Korvane::Object_sign>(objects.front());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->message().GetString(fixture.window.current_language()), "Stop\nhere");
    EXPECT_EQ(undo_history(fixture.stack).back(), "Edit localization");
    EXPECT_TRUE(fixture.messages.empty());
}

}

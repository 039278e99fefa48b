/*
 * Checks the map specifications command on a fresh 8x8 map. Its action must be enabled with the
 * Ctrl+Return shortcut, and scripted runners answer the dialog on each trigger. A cancelled edit
 * and an accepted but unchanged dialog must both leave the undo history empty. Only the accepted
 * rename adds one undo entry, renames the map in the window's current language and marks the
 * window modified, with no messages shown.
 */
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLineEdit>

using namespace Editor_test;

namespace {

TEST(Map_specifications_command, opens_on_ctrl_return_and_records_an_accepted_change_once)
{
    Window_fixture fixture;
    fixture.files.new_map(QSize(8, 8));
    QAction* const action = fixture.window.child("action_map_specifications");
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+Return"));

    int opened = 0;
    {
        // The braces end each runner before the next one is made, so each trigger meets exactly
        // one scripted answer; the cancel runner edits the name first to show that a rejected
        // dialog discards the edit.
        Scoped_dialog_runner const cancel([&](QDialog& dialog) {
            ++opened;
            EXPECT_EQ(dialog.objectName(), "Form_map_specifications");
            child<QLineEdit>(dialog, "edit_name")->setText("Cancelled");
            return int(QDialog::Rejected);
        });
        action->trigger();
    }
    {
        Scoped_dialog_runner const unchanged([&](QDialog&) {
            ++opened;
            return int(QDialog::Accepted);
        });
        action->trigger();
    }
    EXPECT_TRUE(undo_history(fixture.stack).empty());

    Scoped_dialog_runner const rename([&](QDialog& dialog) {
        ++opened;
        child<QLineEdit>(dialog, "edit_name")->setText("Renamed");
        return int(QDialog::Accepted);
    });
    action->trigger();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(undo_history(fixture.stack), std::vector<QString>{"Edit map specifications"});
    EXPECT_EQ(fixture.specifications.name().GetString(fixture.window.current_language()), "Renamed");
    EXPECT_TRUE(fixture.window.isWindowModified());
    EXPECT_TRUE(fixture.messages.empty());
}

}

#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Window_fixture.h>

#include <gtest/gtest.h>

#include <QTextEdit>

using namespace Editor_test;

namespace {

std::vector<QString> history(Undo_stack const& stack)
{
    std::vector<QString> descriptions;
    stack.undo_descriptions(&descriptions);
    return descriptions;
}

TEST(Localization_command, records_an_accepted_change_once_and_nothing_else)
{
    Window_fixture fixture;
    fixture.files.new_map(QSize(8, 8));
    QAction* const action = fixture.window.child("action_localization");
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());

    int opened = 0;
    auto const type_name = [&](QDialog& dialog, int result) {
        ++opened;
        EXPECT_EQ(dialog.objectName(), "Form_localization");
        child<QTextEdit>(dialog, "edit_target_text")->setPlainText("Named\u00a0map");
        return result;
    };
    {
        Scoped_dialog_runner const cancel([&](QDialog& dialog) { return type_name(dialog, QDialog::Rejected); });
        action->trigger();
    }
    {
        Scoped_dialog_runner const unchanged([&](QDialog&) {
            ++opened;
            return int(QDialog::Accepted);
        });
        action->trigger();
    }
    EXPECT_TRUE(history(fixture.stack).empty());
    EXPECT_FALSE(fixture.window.isWindowModified());

    Scoped_dialog_runner const rename([&](QDialog& dialog) { return type_name(dialog, QDialog::Accepted); });
    action->trigger();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(history(fixture.stack), std::vector<QString>{"Edit localization"});
    EXPECT_EQ(fixture.specifications.name().GetString(fixture.window.current_language()), "Named\u00a0map");
    EXPECT_TRUE(fixture.window.isWindowModified());
    EXPECT_TRUE(fixture.messages.empty());
}

}

// Right-button popups under a real X server: a popup opens on the press and closes on
// the release, the first one of a dialog as every later one. Only a real window system
// shows this: on X11 the release goes to the native window that got the press, and a
// widget that became a native window of its own meanwhile never hears of it. The
// program runs this test again under a virtual X server of its own, where xdotool
// presses the buttons and keys.

#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/tests/support/Dialog_fixture.h>
#include <editor/tests/support/Dialog_support.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/X_session.h>
#include <tests/support/Bounded_waits.h>

#include <engine/Model/Game.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Editor_test;
using namespace Korvane;

namespace {

char const x_child_variable[] = "KORVANE_X_GESTURES";

// Counts the mouse presses and releases that reach the application's windows.
class Button_counter : public QObject
{
public:
    Button_counter() { qApp->installEventFilter(this); }
    int presses = 0;
    int releases = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType()) {
            presses += event->type() == QEvent::MouseButtonPress;
            releases += event->type() == QEvent::MouseButtonRelease;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Holds the right button (and Alt, when asked) on the widget and, once the press has
// reached the application, lets go; says whether the popup was open in between and
// closed once the release has reached the application too. Each try presses at
// another third of the widget's width, so that the second press is not taken for a
// double click.
bool popup_closes_on_release(QWidget* target, int third, std::function<bool()> const& popup_open, bool with_alt)
{
    QPoint const point = target->mapToGlobal(QPoint(target->width() * third / 3, target->height() / 2));
    QString const on_target = QStringLiteral(" of the right button on %1 \"%2\" to reach the application")
                                  .arg(target->metaObject()->className(), target->objectName());
    Button_counter counter;
    move_pointer(point);
    if (with_alt)
        xdotool({"keydown", "alt"});
    xdotool({"mousedown", "3"});
    korvane_test::wait_until([&] { return counter.presses > 0; }, "the press" + on_target);
    QCoreApplication::processEvents();
    bool const opened = popup_open();
    xdotool({"mouseup", "3"});
    if (with_alt)
        xdotool({"keyup", "alt"});
    korvane_test::wait_until([&] { return counter.releases > 0; }, "the release" + on_target);
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened) << "no popup on the press";
    return opened && !popup_open();
}

// Shows the dialog modally, as the editor runs its dialogs (only a modal dialog lost
// the release), and holds the right button on the target twice.
void expect_each_popup_closes_on_release(QDialog& dialog, QWidget* target, std::function<bool()> const& popup_open,
                                         bool with_alt = false)
{
    dialog.move(100, 100);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QString const shown = QStringLiteral("the dialog %1 to show on the screen").arg(dialog.metaObject()->className());
    korvane_test::wait_until([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }, shown);
    EXPECT_TRUE(popup_closes_on_release(target, 1, popup_open, with_alt)) << "first";
    EXPECT_TRUE(popup_closes_on_release(target, 2, popup_open, with_alt)) << "second";
}

bool in_x_child()
{
    return qEnvironmentVariableIsSet(x_child_variable);
}

class Popup_gestures : public testing::Test, protected Editor_fixture, protected Dialog_fixture {
protected:
    Popup_gestures() { specifications.set_ls({english, russian}); }

    // Runs this test in a child under a virtual X server; its results count here only.
    static void run_under_x()
    {
        ASSERT_NO_FATAL_FAILURE(require_x_tools());
        Virtual_x_server server;
        ASSERT_TRUE(server.running());
        QProcess child;
        QProcessEnvironment environment = server.program_environment();
        environment.insert(x_child_variable, "1");
        environment.remove("GTEST_OUTPUT");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        testing::TestInfo const* test = testing::UnitTest::GetInstance()->current_test_info();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
        // The child's own waits have the same bound: they fail first, naming what they
        // waited for.
        ASSERT_TRUE(korvane_test::wait_for_end(child, 2 * korvane_test::wait_bound));
        QString const output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(0, child.exitCode()) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }

    static constexpr int english = 37;
    static constexpr int russian = 38;

    std::unique_ptr<QActionGroup> players = make_player_group();
    Game game{&map, &specifications, &pool};
    Object_details_popup details;
    std::function<bool()> const details_open = [this] { return details.popup() != nullptr; };
};

TEST_F(Popup_gestures, the_first_building_popup_of_a_town_dialog_closes_on_release_as_the_next)
{
    if (!in_x_child())
        return run_under_x();
    auto const town = make_town(Red);
    Form_edit_object_town dialog(nullptr, &details, &game, &sample_object_factory(), town.get(), config.get(), &flags,
                                 {english, russian}, english, players.get());
    child<QTabWidget>(dialog, "tab")->setCurrentWidget(child<QWidget>(dialog, "tab_buildings"));
    expect_each_popup_closes_on_release(dialog, child<QLabel>(dialog, "label_building_name_2"), details_open);
}

TEST_F(Popup_gestures, the_first_skill_popup_of_a_hero_dialog_closes_on_release_as_the_next)
{
    if (!in_x_child())
        return run_under_x();
    auto const hero = make_hero(Human, 1);
    pool.lock(Human, 1);
    Form_edit_object_hero dialog(nullptr, &details, &game, &sample_object_factory(), *hero, config.get(), &flags,
                                 english, players.get(), {english, russian});
    child<QTabWidget>(dialog, "tab")->setCurrentWidget(child<QWidget>(dialog, "tab_primary_skills"));
    expect_each_popup_closes_on_release(dialog, child<QLabel>(dialog, "label_primary_skill_name_1"), details_open);
}

TEST_F(Popup_gestures, the_first_translations_window_of_a_dialog_closes_on_release_as_the_next)
{
    if (!in_x_child())
        return run_under_x();
    MLString text;
    text.SetString(english, QStringLiteral("Ashford"));
    text.SetString(russian, QStringLiteral("Эшфорд"));
    QDialog dialog;
    dialog.resize(300, 120);
    auto* field = new QLineEdit(text.GetString(english), &dialog);
    field->setGeometry(20, 20, 260, 30);
    new ShowTranslationsHelper(&dialog, config.get(), &flags, {english, russian}, english, field, text);
    auto const window_open = [&] { return dialog.findChild<Form_translation*>() != nullptr; };
    expect_each_popup_closes_on_release(dialog, field, window_open, true);
}

}

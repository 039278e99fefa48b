/*
 * Drives the main window's obstacle, about and help commands through Window_fixture and checks
 * their effects on the map, the marks, the undo stack's saved state, the status bar and the
 * collected messages. Marks are made inside an undo transaction, and commands are run by invoking
 * their slots by name through Qt's meta-object system. Dialogs are answered by a test function
 * installed as the dialog runner for one scope. The help tests swap in Help_viewer objects that
 * point at a missing program, a fake viewer script, or scripts that cannot start, and check the
 * single message each produces.
 */
#include <editor/Src/Help_viewer.h>
#include <editor/Src/Obstacles_placer.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/tests/support/Window_fixture.h>

#include <tovrik_qt/Geometry.h>

#include <gtest/gtest.h>

#include <QDialog>
#include <QGraphicsRectItem>

#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Editor_test;

namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

// Counts every object on the map by collecting its pointers into a vector.
std::size_t objects_on(Window_fixture& f)
{
    std::vector<Object_ptr> objects;
    f.map.get_objects(&objects);
    return objects.size();
}

// Marks inside its own undo transaction, so a later undo brings exactly these marks back; the
// tests then expect the stack to still report saved.
void mark(Window_fixture& f, QRegion const& area)
{
    f.undo.begin();
    f.window.mark_obstacle_area(area);
    f.undo.commit("Mark obstacles area", false);
}

// ASSERT_TRUE returns only from this helper, so a slot name that matches no slot fails the test
// but does not stop the calling test body.
void trigger(Window_fixture& f, char const* slot)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&f.window, slot));
}

// Answers every dialog through the test's function instead of an event loop.
struct Runner {
    // Installs the given runner and keeps the one it replaces; the destructor puts that one back,
    // so the runner only answers dialogs opened inside the scope that owns this object.
    explicit Runner(Dialog_runner runner) : previous(set_dialog_runner(std::move(runner))) {}
    ~Runner() { set_dialog_runner(previous); }
    Dialog_runner previous;
};

}

TEST(Obstacle_commands, placing_fills_the_marks_once_and_one_undo_takes_all_back)
{
    Window_fixture f;
    f.files.new_map(QSize(16, 16));
    mark(f, QRegion(2, 2, 8, 6));
    // Kept to compare against the marks that undo restores.
    QRegion const marked = f.window.marked_area;
    ASSERT_TRUE(f.stack.is_saved());

    trigger(f, "on_action_place_obstacles_triggered");
    std::size_t const placed = objects_on(f);
    EXPECT_GT(placed, 0u);
    EXPECT_TRUE(f.window.marked_area.isEmpty());
    EXPECT_TRUE(f.window.marked_items.empty());
    // Placing obstacles changes the map, so the stack is no longer at its saved point.
    EXPECT_FALSE(f.stack.is_saved());
    EXPECT_TRUE(f.messages.empty());

    // The marks went with the first run: the second does nothing.
    trigger(f, "on_action_place_obstacles_triggered");
    EXPECT_EQ(objects_on(f), placed);

    // One undo removes every placed obstacle and restores the marks, with one marked item per
    // tile: the 8 by 6 region gives 48 items.
    f.window.undo_callback();
    EXPECT_EQ(objects_on(f), 0u);
    EXPECT_EQ(f.window.marked_area, marked);
    EXPECT_EQ(f.window.marked_items.size(), std::size_t(Tovrik::Qt::area(marked)));
    // Undo returns the stack to the state that was saved before placing.
    EXPECT_TRUE(f.stack.is_saved());
    // Redo places the same number of obstacles again and clears the marks once more.
    f.window.redo_callback();
    EXPECT_EQ(objects_on(f), placed);
    EXPECT_TRUE(f.window.marked_area.isEmpty());
}

TEST(Obstacle_commands, the_count_of_placed_obstacles_shows_only_in_a_build_tree)
{
    struct Case {
        char const* program_folder;
        bool shown;
    };
    // The second fixture argument is the folder the program seems to run from: Debug and Release
    // show the count in the status bar, bin leaves it empty.
    for (Case const& c : {Case{"Debug", true}, Case{"Release", true}, Case{"bin", false}}) {
        Window_fixture f({}, c.program_folder);
        f.files.new_map(QSize(16, 16));
        mark(f, QRegion(2, 2, 8, 6));
        trigger(f, "on_action_place_obstacles_triggered");
        std::size_t const placed = objects_on(f);
        ASSERT_GT(placed, 0u);
        QString const status = f.window.statusBar()->currentMessage();
        // The folder name is printed on failure so the failing case can be identified.
        EXPECT_EQ(status, c.shown ? QString("%1 object(s) placed").arg(placed) : QString()) << c.program_folder;
    }
}

TEST(Obstacle_commands, clearing_the_marks_is_not_a_change_of_the_map)
{
    Window_fixture f;
    f.files.new_map(QSize(8, 8));
    mark(f, QRegion(1, 1, 3, 3));
    trigger(f, "on_action_clear_marked_obstacles_area_triggered");
    EXPECT_TRUE(f.window.marked_area.isEmpty());
    // Clearing the marks leaves the stack at its saved point, yet undo still restores the region
    // and puts its items back into the window's scene.
    EXPECT_TRUE(f.stack.is_saved());
    f.window.undo_callback();
    EXPECT_EQ(f.window.marked_area, QRegion(1, 1, 3, 3));
    EXPECT_EQ(f.window.marked_items.at(QPoint(2, 2)).first->scene(), f.window.scene);
}

TEST(Obstacle_commands, the_options_change_only_when_accepted)
{
    Window_fixture f;
    f.files.new_map(QSize(8, 8));
    // Copied so the cancelled dialog can be checked against it.
    Obstacles_placement_options const start = f.window.obstacles_options;
    ASSERT_FALSE(start.group_names.empty());
    EXPECT_EQ(start.density, Obstacles_placement_options::Dense);
    {
        // Picks Sparse and then rejects; the options must keep the density and group names they
        // had before.
        Runner cancel([](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("button_density_sparse")->click();
            return int(QDialog::Rejected);
        });
        trigger(f, "on_action_obstacles_placement_options_triggered");
    }
    EXPECT_EQ(f.window.obstacles_options.density, start.density);
    EXPECT_EQ(f.window.obstacles_options.group_names, start.group_names);
    {
        // Unchecks every group row but the first and picks Sparse before accepting, so exactly one
        // group name and the Sparse density must be stored.
        Runner accept([](QDialog& dialog) {
            auto* table = dialog.findChild<QTableWidget*>("table_groups");
            for (int row = 1; row < table->rowCount(); ++row)
                table->item(row, 0)->setCheckState(Qt::Unchecked);
            dialog.findChild<QRadioButton*>("button_density_sparse")->click();
            return int(QDialog::Accepted);
        });
        trigger(f, "on_action_obstacles_placement_options_triggered");
    }
    EXPECT_EQ(f.window.obstacles_options.density, Obstacles_placement_options::Sparse);
    EXPECT_EQ(f.window.obstacles_options.group_names.size(), 1u);
}

TEST(Obstacle_commands, the_about_box_shows_the_editor_version)
{
    Window_fixture f;
    QString shown;
    // Captures the version label's text while the dialog is open, since the dialog is gone once
    // the runner returns.
    Runner runner([&](QDialog& dialog) {
        shown = dialog.findChild<QLabel*>("label_editor_version")->text();
        return int(QDialog::Accepted);
    });
    trigger(f, "on_action_about_triggered");
    EXPECT_EQ(shown, f.settings->version());
}

// Without a help viewer the command says so and names the package that brings it; a
// viewer that starts says nothing.
TEST(Obstacle_commands, help_without_a_viewer_says_it_is_missing_and_which_package_brings_it)
{
    Window_fixture f;
    // A viewer path that does not exist: the one message must say the viewer is missing, give the
    // path, and name the package that provides it.
    f.window.assistant = new Help_viewer("/no/such/assistant", "QuenmarMapEditor.qhc");
    f.window.child("action_help_topics")->trigger();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.messages[0].contains("help viewer is missing")) << f.messages[0].toStdString();
    EXPECT_TRUE(f.messages[0].contains("/no/such/assistant"));
    EXPECT_TRUE(f.messages[0].contains("assistant-qt6"));

    // The fake viewer is given a log file in a temporary folder through FAKE_VIEWER_LOG before it
    // is started.
    QTemporaryDir folder;
    qputenv("FAKE_VIEWER_LOG", folder.filePath("viewer.log").toLocal8Bit());
    // The first viewer is deleted by the test before the pointer is replaced.
    delete f.window.assistant;
    f.window.assistant =
        new Help_viewer(QString::fromStdString(data_file("help/fake_viewer.sh").string()), "QuenmarMapEditor.qhc");
    f.window.child("action_help_topics")->trigger();
    // Still one message: starting a viewer that works adds none.
    EXPECT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.window.assistant->running());
}

// One parameter case: name labels the test and its printed value, file is the script under the
// help test data folder.
struct Unstartable_viewer {
    char const* name;
    char const* file;
    // The system's reason, as the message gives it.
    char const* reason;
};

// Lets gtest print a parameter by its name instead of as raw bytes.
void PrintTo(Unstartable_viewer const& viewer, std::ostream* os)
{
    *os << viewer.name;
}

class Help_with_a_viewer_that_cannot_start : public testing::TestWithParam<Unstartable_viewer> {};

// The viewer is there, so the package that brings it would change nothing.
TEST_P(Help_with_a_viewer_that_cannot_start, gives_the_reason_and_names_no_package)
{
    Window_fixture f;
    // The script path is resolved through the test data folder, and the expected message repeats
    // it exactly.
    QString const viewer = QString::fromStdString(data_file(std::string("help/") + GetParam().file).string());
    f.window.assistant = new Help_viewer(viewer, "QuenmarMapEditor.qhc");
    f.window.child("action_help_topics")->trigger();
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.messages[0].startsWith("The help viewer " + viewer + " cannot be started: "))
        << f.messages[0].toStdString();
    EXPECT_TRUE(f.messages[0].contains(GetParam().reason)) << f.messages[0].toStdString();
    // The viewer file exists, so the message must name neither a missing viewer nor a package.
    EXPECT_FALSE(f.messages[0].contains("is missing"));
    EXPECT_FALSE(f.messages[0].contains("assistant-qt6"));
}

// Two cases: a script that cannot be executed and a script whose interpreter does not exist; each
// test's name comes from the case's name.
INSTANTIATE_TEST_SUITE_P(Viewers, Help_with_a_viewer_that_cannot_start,
                         testing::Values(Unstartable_viewer{"not_executable", "not_executable_viewer.sh",
                                                            "Permission denied"},
                                         Unstartable_viewer{"its_interpreter_missing",
                                                            "viewer_of_a_missing_interpreter.sh", "No such file"}),
                         [](auto const& info) { return std::string(info.param.name); });

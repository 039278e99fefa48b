// The main window's gestures where they used to go wrong: commands while a stroke or a
// drag is held, a step that fails half-way, the order of objects when a removal is
// undone, and brushes on maps smaller than themselves. Every gesture goes through the
// window's own chain: mouse events on the map view, the scene's signals and the actions.

#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/Src/View/Standard/Tool/Stroke_tool.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Window_gestures.h>

#include <engine/Model/Matrix.h>
#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QDrag>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Editor_test;

namespace {

QString qt(fs::path const& path)
{
    return Tovrik::Filesystem::qt_path(path);
}

QByteArray file_bytes(fs::path const& path)
{
    QFile file(qt(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

// Counts the dialogs that would have asked the user anything, and answers no.
class Counting_runner {
public:
    Counting_runner()
        : previous_(set_dialog_runner([this](QDialog&) {
            ++asked;
            return int(QDialog::Rejected);
        }))
    {
    }
    ~Counting_runner() { set_dialog_runner(previous_); }

    int asked = 0;

private:
    Dialog_runner previous_;
};

enum class Failing { after_its_work, before_its_work };

// Makes the callback fail on its nth call. After its work, the edit stands among the
// pending ones when the gesture learns of the failure; before it, nothing records what
// the gesture did to its own copies just before.
template <typename... Args>
void fail_on_call(boost::function<void(Args...)>& callback, int n, Failing when = Failing::after_its_work)
{
    auto const original = callback;
    auto calls = std::make_shared<int>(0);
    callback = [original, calls, n, when](Args... args) {
        bool const failing = ++*calls == n;
        if (failing && when == Failing::before_its_work)
            throw std::runtime_error("step failed");
        original(args...);
        if (failing)
            throw std::runtime_error("step failed");
    };
}

struct Gestures : testing::Test, Window_gestures {
    // A message comes in a box over the window, which takes the mouse as it opens.
    Gestures()
    {
        set_message_reporter([this](QWidget*, QString const& message, Message_kind kind) {
            messages.push_back(message);
            message_kinds.push_back(kind);
            mouse_taken_away();
        });
    }

    // A popup, such as a menu opened with Alt+F, or a modal window takes the mouse: the
    // map view hears only that the mouse left it, the button still down.
    void mouse_taken_away()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window.view_map->viewport(), &leave);
    }

    // A stroke along a row through the scene's signals. A step that fails opens a
    // message box, which takes the rest of the gesture: neither the moves after it nor
    // the release reach the view.
    void stroke(QPoint const& from, QPoint const& to)
    {
        std::size_t const shown = messages.size();
        auto const box_open = [&] { return messages.size() > shown; };
        window.scene->mouse_press_sig(centre(from), QPoint(), Qt::LeftButton);
        for (int x = from.x() + 1; x <= to.x() && !box_open(); ++x)
            window.scene->mouse_move_sig(centre(QPoint(x, from.y())), QPoint());
        if (!box_open())
            window.scene->mouse_release_sig(centre(to), QPoint(), Qt::LeftButton);
    }

    // The window's copy of the terrain follows the map's.
    bool terrain_copy_follows_the_map() const
    {
        for (int x = 0; x < map.size().width(); ++x)
            for (int y = 0; y < map.size().height(); ++y)
                if (Korvane::get(window.terrain_matrix, QPoint(x, y)) != map.terrain(QPoint(x, y)))
                    return false;
        return true;
    }

    Object_ptr place_hero(char const* view_id, QPoint const& tile)
    {
        auto const view = window.object_factory->create(view_id);
        Object_ptr const object = window.object_factory->create(view);
        boost::dynamic_pointer_cast<Korvane::Object_hero>(object)->set_player(Korvane::Red);
        window.update_manager->add_assoc(object, view);
        edit([&] { window.add_object_callback(object, tile); });
        return object;
    }

    fs::path const mine = folder() / "mine.map";
    fs::path const other = folder() / "other.map";
};

// ---------------------------------------------------------------- commands while a stroke is held

struct Held_command {
    char const* name;
    std::function<void(Gestures&)> run;
};

void PrintTo(Held_command const& c, std::ostream* os)
{
    *os << c.name;
}

class Command_during_a_stroke : public Gestures, public testing::WithParamInterface<Held_command> {};

// The map was saved after a stroke of Dirt, then changed by one of Desert, with one of
// Lava undone behind it. A Snow stroke is held while the command comes: the command is
// refused, the stroke becomes one record, and the saved mark tells the truth about the
// file.
TEST_P(Command_during_a_stroke, is_refused_and_the_saved_mark_stays_true)
{
    Counting_runner runner;
    int file_dialogs = 0;
    window.ask_open_file_name = [&](QWidget*, QString const&, QString const&, QString const&) {
        ++file_dialogs;
        return qt(other);
    };
    window.ask_save_file_name = window.ask_open_file_name;
    files.save_map(other);
    trigger("action_terrain_dirt");
    stroke(QPoint(0, 0), QPoint(1, 0));
    files.save_map(mine);
    trigger("action_terrain_desert");
    stroke(QPoint(0, 1), QPoint(1, 1));
    trigger("action_terrain_lava");
    stroke(QPoint(0, 4), QPoint(1, 4));
    trigger("action_undo");
    settings->set_recent_maps({other});
    window.update_recent_maps_menu();
    QByteArray const saved = file_bytes(mine);

    trigger("action_terrain_snow");
    window.scene->mouse_press_sig(centre(QPoint(2, 2)), QPoint(), Qt::LeftButton);
    GetParam().run(*this);
    ASSERT_NE(window.scene, nullptr);
    window.scene->mouse_move_sig(centre(QPoint(3, 2)), QPoint());
    window.scene->mouse_release_sig(centre(QPoint(3, 2)), QPoint(), Qt::LeftButton);

    auto const place = [&](char const* action) { return "Place " + window.child(action)->text(); };
    EXPECT_EQ(records(), (std::vector<QString>{place("action_terrain_dirt"), place("action_terrain_desert"),
                                               place("action_terrain_snow")}));
    EXPECT_EQ(map.size(), QSize(12, 12));
    EXPECT_EQ(window.map_path, mine);
    EXPECT_EQ(runner.asked, 0);
    EXPECT_EQ(file_dialogs, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(file_bytes(mine), saved);
    EXPECT_FALSE(stack.is_saved());
    trigger("action_undo");
    EXPECT_FALSE(stack.is_saved());
    trigger("action_undo");
    EXPECT_TRUE(stack.is_saved());
    files.save_map(other);
    EXPECT_EQ(file_bytes(other), saved);
}

QAction* first_entry_of(Gestures& f, char const* action)
{
    auto* button = qobject_cast<QToolButton*>(f.window.child<QToolBar>("toolbar")->widgetForAction(f.window.child(action)));
    return button->menu()->actions().value(0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Command_during_a_stroke,
    testing::Values(
        Held_command{"undo", [](Gestures& f) { f.trigger("action_undo"); }},
        Held_command{"redo", [](Gestures& f) { f.trigger("action_redo"); }},
        Held_command{"second_redo_key", [](Gestures& f) { emit f.window.shortcut_redo->activated(); }},
        Held_command{"undo_menu", [](Gestures& f) { first_entry_of(f, "action_undo")->trigger(); }},
        Held_command{"redo_menu", [](Gestures& f) { first_entry_of(f, "action_redo")->trigger(); }},
        Held_command{"new", [](Gestures& f) { f.trigger("action_new_map"); }},
        Held_command{"open", [](Gestures& f) { f.trigger("action_open_map"); }},
        Held_command{"recent_map", [](Gestures& f) { f.window.action_group_recent_maps->actions().front()->trigger(); }},
        Held_command{"save", [](Gestures& f) { f.trigger("action_save_map"); }},
        Held_command{"save_as", [](Gestures& f) { f.trigger("action_save_map_as"); }},
        Held_command{"send_to_phone", [](Gestures& f) { f.trigger("action_send_to_phone"); }},
        Held_command{"map_specifications", [](Gestures& f) { f.trigger("action_map_specifications"); }},
        Held_command{"localization", [](Gestures& f) { f.trigger("action_localization"); }},
        Held_command{"close", [](Gestures& f) { EXPECT_FALSE(f.window.close()); }}),
    [](testing::TestParamInfo<Held_command> const& info) { return info.param.name; });

// ---------------------------------------------------------------- commands while a drag is held

struct Held_drag {
    char const* name;
    // Starts the drag, whose run is given, with the button down until its drop.
    std::function<void(Gestures&, Gestures::Object_ptr const& placed, std::function<void(QDrag&)> const& run)> start;
    char const* record;
};

void PrintTo(Held_drag const& c, std::ostream* os)
{
    *os << c.name;
}

class Command_during_a_drag : public Gestures, public testing::WithParamInterface<Held_drag> {};

// A drag of a placed object holds its removal pending until the drop, and a drag from
// the palette holds the button down until its drop: the same commands wait for either,
// and the window stays open on a saved map.
TEST_P(Command_during_a_drag, waits_for_its_drop)
{
    Counting_runner runner;
    Object_ptr const hero = place_hero("minihero_human", QPoint(4, 4));
    files.save_map(mine);
    QByteArray const saved = file_bytes(mine);
    GetParam().start(*this, hero, [&](QDrag& drag) {
        for (char const* action : {"action_undo", "action_save_map", "action_new_map"})
            trigger(action);
        EXPECT_FALSE(window.close());
        ASSERT_NE(window.scene, nullptr);
        drop(drag.mimeData()->data(world_object_format), QPoint(8, 8));
    });
    ASSERT_EQ(records().size(), 2u);
    EXPECT_TRUE(records().back().startsWith(GetParam().record)) << records().back().toStdString();
    EXPECT_EQ(runner.asked, 0);
    EXPECT_EQ(file_bytes(mine), saved);
    trigger("action_undo");
    EXPECT_TRUE(stack.is_saved());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Command_during_a_drag,
    testing::Values(Held_drag{"of_a_placed_object",
                              [](Gestures& f, Gestures::Object_ptr const& placed, std::function<void(QDrag&)> const& run) {
                                  f.window.run_drag = run;
                                  f.drag_placed(placed);
                              },
                              "Move "},
                    Held_drag{"from_the_palette",
                              [](Gestures& f, Gestures::Object_ptr const&, std::function<void(QDrag&)> const& run) {
                                  f.choose_group("Artifacts");
                                  f.window.object_palette()->run_drag = run;
                                  f.press_palette_cell("artefact_00");
                              },
                              "Place "}),
    [](testing::TestParamInfo<Held_drag> const& info) { return info.param.name; });

// ---------------------------------------------------------------- a stroke cut short

struct Stroke_kind {
    char const* name;
    // Choose the tool and what it paints; the last one names a "%1" of the record.
    std::vector<char const*> actions;
    char const* record;
    bool modifying;
    // A button of the tool's panel that chooses something else.
    char const* panel_button;
};

// How a held stroke is cut short: the choice changes while the button is down, or the
// button goes up where the view never hears of it.
struct Cut {
    char const* name;
    std::function<void(Gestures&, Stroke_kind const&)> run;
};

void PrintTo(Stroke_kind const& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(Cut const& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<Stroke_kind> const stroke_kinds{
    {"terrain_brush", {"action_tool_terrain", "action_terrain_brush_1x1", "action_terrain_snow"}, "Place %1", true,
     "tool_button_brush_2x2"},
    {"terrain_area", {"action_tool_terrain", "action_terrain_brush_area", "action_terrain_lava"}, "Place %1", true,
     "tool_button_terrain_grass"},
    {"road", {"action_tool_road", "action_road_cobblestone"}, "Place %1", true, "tool_button_eraser_road"},
    {"river_eraser", {"action_tool_river", "action_eraser_river"}, "Remove Rivers", true, "tool_button_river_lava"},
    {"eraser_brush", {"action_tool_eraser", "action_eraser_brush_2x2"}, "Erase area", true, "tool_button_brush_1x1"},
    {"eraser_area", {"action_tool_eraser", "action_eraser_brush_area"}, "Erase area", true, "tool_button_brush_4x4"},
    {"obstacle_brush", {"action_tool_obstacle", "action_obstacle_solid_brush_1x1"}, "Mark obstacles area", false,
     "tool_button_brush_area"},
    {"obstacle_area", {"action_tool_obstacle", "action_obstacle_solid_brush_area"}, "Mark obstacles area", false,
     "tool_button_brush_2x2"},
};

// The button held on and let go over the stroke's last tile: the release reaches the
// view, now of another tool or choice.
void let_go_on_the_map(Gestures& f)
{
    f.mouse(QEvent::MouseMove, Gestures::centre(QPoint(5, 3)));
    f.mouse(QEvent::MouseButtonRelease, Gestures::centre(QPoint(5, 3)));
}

std::vector<Cut> const cuts{
    // The button of the panel reached with Tab and pressed with Space.
    {"panel_button",
     [](Gestures& f, Stroke_kind const& kind) {
         auto* const button = f.window.child<QStackedWidget>("stack_tool")
                                  ->currentWidget()
                                  ->findChild<QToolButton*>(kind.panel_button);
         ASSERT_NE(button, nullptr) << kind.panel_button;
         for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
             QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
             QCoreApplication::sendEvent(button, &space);
         }
         let_go_on_the_map(f);
     }},
    {"tool_bar_tool",
     [](Gestures& f, Stroke_kind const& kind) {
         f.trigger(kind.actions.front() == std::string("action_tool_terrain") ? "action_tool_eraser"
                                                                               : "action_tool_terrain");
         let_go_on_the_map(f);
     }},
    {"palette_group",
     [](Gestures& f, Stroke_kind const&) {
         f.choose_object_tool();
         let_go_on_the_map(f);
     }},
    // The release went to a window that had taken the mouse meanwhile; the hand moves on.
    {"move_without_the_button",
     [](Gestures& f, Stroke_kind const&) {
         f.mouse(QEvent::MouseMove, Gestures::centre(QPoint(5, 3)), Qt::NoButton);
     }},
    {"mouse_taken_away", [](Gestures& f, Stroke_kind const&) { f.mouse_taken_away(); }},
};

struct Cut_stroke : Gestures, testing::WithParamInterface<std::tuple<Stroke_kind, Cut>> {
    Cut_stroke()
    {
        // Rivers and roads for the erasers, on a map saved as it is.
        edit([&] {
            for (int x = 2; x <= 6; ++x) {
                window.add_stream_callback(Korvane::River_clear, QPoint(x, 2));
                window.add_stream_callback(Korvane::Road_dirt, QPoint(x, 4));
            }
        });
        files.save_map(mine);
    }
};

// The stroke becomes its one record, as its release would have made it; the map counts
// as changed when the record changes it, and one undo takes the whole stroke back. The
// hand that moves on over the map with the button up paints nothing more.
TEST_P(Cut_stroke, ends_as_its_one_record)
{
    auto const& [kind, cut] = GetParam();
    for (char const* action : kind.actions)
        trigger(action);
    std::string const before = model_bytes();
    std::vector<QString> const history = records();
    QRegion const marked = window.marked_area;
    QString description = kind.record;
    if (description.contains("%1"))
        description = description.arg(window.child(kind.actions.back())->text());

    mouse(QEvent::MouseButtonPress, centre(QPoint(2, 2)));
    mouse(QEvent::MouseMove, centre(QPoint(4, 4)));
    cut.run(*this, kind);
    std::string const cut_short = model_bytes();
    QRegion const marked_by_the_stroke = window.marked_area;
    mouse(QEvent::MouseMove, centre(QPoint(7, 7)), Qt::NoButton);
    mouse(QEvent::MouseMove, centre(QPoint(9, 8)), Qt::NoButton);

    std::vector<QString> expected = history;
    expected.push_back(description);
    EXPECT_EQ(records(), expected);
    EXPECT_FALSE(stack.has_pending());
    EXPECT_EQ(model_bytes(), cut_short);
    EXPECT_EQ(window.marked_area, marked_by_the_stroke);
    EXPECT_EQ(stack.is_saved(), !kind.modifying);
    EXPECT_EQ(window.isWindowModified(), kind.modifying);
    EXPECT_TRUE(messages.empty());
    trigger("action_undo");
    EXPECT_EQ(records(), history);
    EXPECT_EQ(model_bytes(), before);
    EXPECT_EQ(window.marked_area, marked);
    EXPECT_TRUE(terrain_copy_follows_the_map());
    EXPECT_TRUE(stack.is_saved());
}

INSTANTIATE_TEST_SUITE_P(Strokes, Cut_stroke, testing::Combine(testing::ValuesIn(stroke_kinds), testing::ValuesIn(cuts)),
                         [](testing::TestParamInfo<std::tuple<Stroke_kind, Cut>> const& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------- obstacle commands during a marking stroke

struct Obstacle_command {
    char const* name;
    // Its button on the obstacle panel.
    char const* button;
    char const* record;
    bool places;
};

void PrintTo(Obstacle_command const& c, std::ostream* os)
{
    *os << c.name;
}

struct Obstacle_command_during_marking
    : Gestures, testing::WithParamInterface<std::tuple<Obstacle_command, char const*>> {
    // A stroke along a row, through the middle of every tile.
    void mark_row(int y, int from, int to, bool release = true)
    {
        mouse(QEvent::MouseButtonPress, centre(QPoint(from, y)));
        for (int x = from + 1; x <= to; ++x)
            mouse(QEvent::MouseMove, centre(QPoint(x, y)));
        if (release)
            mouse(QEvent::MouseButtonRelease, centre(QPoint(to, y)));
    }
};

// The command, reached with Tab and Space while a marking stroke of either brush is held,
// ends the stroke first as its one record and then takes in every mark, the stroke's
// among them; the release records nothing more. One undo takes the command back, the
// next the whole stroke.
TEST_P(Obstacle_command_during_marking, ends_the_stroke_first_as_its_one_record)
{
    auto const& [command, brush] = GetParam();
    trigger("action_tool_obstacle");
    trigger(brush);
    mark_row(1, 2, 6);
    QRegion const marked_before = window.marked_area;
    ASSERT_FALSE(marked_before.isEmpty());
    std::vector<QString> const history = records();
    std::string const before = model_bytes();

    mark_row(6, 2, 5, false);
    auto* const button =
        window.child<QStackedWidget>("stack_tool")->currentWidget()->findChild<QToolButton*>(command.button);
    ASSERT_NE(button, nullptr) << command.button;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
    }
    let_go_on_the_map(*this);
    mouse(QEvent::MouseMove, centre(QPoint(8, 9)), Qt::NoButton);

    std::vector<QString> expected = history;
    expected.push_back("Mark obstacles area");
    expected.push_back(command.record);
    EXPECT_EQ(records(), expected);
    EXPECT_FALSE(stack.has_pending());
    EXPECT_TRUE(window.marked_area.isEmpty());
    EXPECT_EQ(model_bytes() != before, command.places);
    EXPECT_TRUE(messages.empty());
    trigger("action_undo");
    EXPECT_EQ(window.marked_area, marked_before.united(QRegion(2, 6, 4, 1)));
    EXPECT_EQ(model_bytes(), before);
    trigger("action_undo");
    EXPECT_EQ(window.marked_area, marked_before);
    EXPECT_EQ(records(), history);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Obstacle_command_during_marking,
    testing::Combine(testing::Values(Obstacle_command{"place", "tool_button_place_obstacles",
                                                      "Automatically place obstacles", true},
                                     Obstacle_command{"clear", "tool_button_clear_marked_obstacles_area",
                                                      "Clear marked obstacles area", false}),
                     testing::Values("action_obstacle_solid_brush_1x1", "action_obstacle_solid_brush_area")),
    [](testing::TestParamInfo<std::tuple<Obstacle_command, char const*>> const& info) {
        std::string const brush = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (brush.find("area") != std::string::npos ? "_area" : "_1x1");
    });

// A press on a placed object whose release a popup or a modal window took starts no
// drag when the hand moves on with the button up: the object stays, nothing is recorded.
TEST_F(Gestures, a_press_on_an_object_whose_release_is_lost_drags_nothing)
{
    for (bool const taken_away : {true, false}) {
        SCOPED_TRACE(taken_away ? "mouse taken away" : "move without the button");
        Object_ptr const hero = place_hero("minihero_human", QPoint(4, 4));
        std::vector<QString> const history = records();
        std::string const before = model_bytes();
        int drags = 0;
        window.run_drag = [&](QDrag&) { ++drags; };
        choose_object_tool();
        QPointF const at = on_picture(hero);
        mouse(QEvent::MouseButtonPress, at);
        if (taken_away)
            mouse_taken_away();
        mouse(QEvent::MouseMove, at + QPointF(5, 5), Qt::NoButton);
        mouse(QEvent::MouseMove, at + QPointF(40, 30), Qt::NoButton);
        EXPECT_EQ(drags, 0);
        EXPECT_EQ(records(), history);
        EXPECT_EQ(model_bytes(), before);
        EXPECT_FALSE(window.drag_tool()->pressed());
    }
}

// ---------------------------------------------------------------- a step that fails

struct Failing_gesture {
    char const* name;
    // Readies the gesture and arms the failure.
    std::function<void(Gestures&)> arm;
    std::function<void(Gestures&)> run;
};

void PrintTo(Failing_gesture const& c, std::ostream* os)
{
    *os << c.name;
}

struct A_failing_step : Gestures, testing::WithParamInterface<Failing_gesture> {
    A_failing_step()
    {
        // A road and a river to be erased or painted over, a hero to be dragged and a
        // marked area for obstacles.
        edit([&] {
            window.add_stream_callback(Korvane::Road_dirt, QPoint(2, 3));
            window.add_stream_callback(Korvane::River_clear, QPoint(3, 3));
        });
        hero = place_hero("minihero_elf", QPoint(6, 6));
        trigger("action_tool_obstacle");
        trigger("action_obstacle_solid_brush_area");
        window.scene->mouse_press_sig(centre(QPoint(1, 8)), QPoint(), Qt::LeftButton);
        window.scene->mouse_move_sig(centre(QPoint(7, 11)), QPoint());
        window.scene->mouse_release_sig(centre(QPoint(7, 11)), QPoint(), Qt::LeftButton);
        trigger("action_tool_terrain");
    }

    Object_ptr hero;
};

// The gesture is taken back whole, reported once, and leaves nothing pending for the
// next record; the window's own copy of the terrain and its marks follow.
TEST_P(A_failing_step, takes_its_gesture_back_and_is_reported)
{
    std::string const before = model_bytes();
    std::vector<QString> const history = records();
    QRegion const marked = window.marked_area;
    GetParam().arm(*this);
    GetParam().run(*this);
    EXPECT_EQ(messages, std::vector<QString>{"step failed"});
    EXPECT_EQ(model_bytes(), before);
    EXPECT_EQ(records(), history);
    EXPECT_FALSE(stack.has_pending());
    EXPECT_TRUE(terrain_copy_follows_the_map());
    EXPECT_EQ(window.marked_area, marked);
    EXPECT_TRUE(map.has_object(hero));
    EXPECT_NO_THROW(window.update_manager->get(hero));
    // A failed drop ends the drag like any other: no preview stays behind.
    EXPECT_EQ(previews(), 0);
    EXPECT_FALSE(window.drag_tool()->drag.dragging);
    // Nothing holds the commands back after it: undo takes the last record back.
    trigger("action_undo");
    EXPECT_EQ(records(), std::vector<QString>(history.begin(), history.end() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, A_failing_step,
    testing::Values(
        Failing_gesture{"terrain_brush_on_its_way",
                        [](Gestures& f) {
                            f.trigger("action_terrain_snow");
                            fail_on_call(f.window.set_terrain_callback, 2);
                        },
                        [](Gestures& f) { f.stroke(QPoint(2, 2), QPoint(5, 2)); }},
        Failing_gesture{"terrain_brush_at_its_end",
                        [](Gestures& f) {
                            f.trigger("action_terrain_ocean");
                            fail_on_call(f.window.set_terrain_callback, 4);
                        },
                        [](Gestures& f) { f.stroke(QPoint(1, 3), QPoint(3, 3)); }},
        Failing_gesture{"terrain_area",
                        [](Gestures& f) {
                            f.trigger("action_terrain_brush_area");
                            f.trigger("action_terrain_lava");
                            fail_on_call(f.window.set_terrain_callback, 1);
                        },
                        [](Gestures& f) { f.stroke(QPoint(1, 1), QPoint(7, 1)); }},
        Failing_gesture{"terrain_area_before_its_edit",
                        [](Gestures& f) {
                            f.trigger("action_terrain_brush_area");
                            f.trigger("action_terrain_swamp");
                            fail_on_call(f.window.set_terrain_callback, 1, Failing::before_its_work);
                        },
                        [](Gestures& f) { f.stroke(QPoint(1, 1), QPoint(7, 1)); }},
        Failing_gesture{"road_stroke",
                        [](Gestures& f) {
                            f.trigger("action_tool_road");
                            fail_on_call(f.window.add_stream_callback, 2);
                        },
                        [](Gestures& f) { f.stroke(QPoint(1, 4), QPoint(5, 4)); }},
        Failing_gesture{"eraser_stroke",
                        [](Gestures& f) {
                            f.trigger("action_tool_eraser");
                            fail_on_call(f.window.remove_stream_callback, 2);
                        },
                        [](Gestures& f) { f.stroke(QPoint(2, 3), QPoint(3, 3)); }},
        Failing_gesture{"obstacle_marking",
                        [](Gestures& f) {
                            f.trigger("action_tool_obstacle");
                            f.trigger("action_obstacle_solid_brush_1x1");
                            fail_on_call(f.window.add_command_callback, 3);
                        },
                        [](Gestures& f) { f.stroke(QPoint(1, 0), QPoint(6, 0)); }},
        Failing_gesture{"drop_from_the_palette",
                        [](Gestures& f) {
                            f.choose_object_tool();
                            fail_on_call(f.window.add_object_callback, 1);
                        },
                        [](Gestures& f) { f.drop(f.palette_bytes("town_human"), QPoint(9, 4)); }},
        Failing_gesture{"drop_ending_a_move",
                        [](Gestures& f) {
                            fail_on_call(f.window.add_object_callback, 1);
                            f.window.run_drag = [&f](QDrag& drag) {
                                f.drop(drag.mimeData()->data(world_object_format), QPoint(9, 9));
                            };
                        },
                        [](Gestures& f) { f.drag_placed(static_cast<A_failing_step&>(f).hero); }},
        Failing_gesture{"drop_ending_a_copy",
                        [](Gestures& f) {
                            f.keys.keys.insert(Qt::Key_C);
                            fail_on_call(f.window.add_object_callback, 1);
                            f.window.run_drag = [&f](QDrag& drag) {
                                f.drop(drag.mimeData()->data(world_object_format), QPoint(9, 9));
                            };
                        },
                        [](Gestures& f) { f.drag_placed(static_cast<A_failing_step&>(f).hero); }},
        Failing_gesture{"delete",
                        [](Gestures& f) { fail_on_call(f.window.remove_object_callback, 1); },
                        [](Gestures& f) {
                            f.choose_object_tool();
                            f.window.scene->clearSelection();
                            f.window.scene->object_view_item(f.entry_of(static_cast<A_failing_step&>(f).hero))->setSelected(true);
                            f.key(QEvent::KeyPress, Qt::Key_Delete);
                        }},
        Failing_gesture{"start_of_a_move",
                        [](Gestures& f) { fail_on_call(f.window.remove_object_callback, 1); },
                        [](Gestures& f) { f.drag_placed(static_cast<A_failing_step&>(f).hero); }},
        Failing_gesture{"start_of_a_move_before_its_removal",
                        [](Gestures& f) { fail_on_call(f.window.remove_object_callback, 1, Failing::before_its_work); },
                        [](Gestures& f) { f.drag_placed(static_cast<A_failing_step&>(f).hero); }},
        Failing_gesture{"automatic_obstacles",
                        [](Gestures& f) { fail_on_call(f.window.add_object_callback, 2); },
                        [](Gestures& f) { f.trigger("action_place_obstacles"); }}),
    [](testing::TestParamInfo<Failing_gesture> const& info) { return info.param.name; });

// ---------------------------------------------------------------- order after an undone removal

struct Removal {
    char const* name;
    std::vector<std::size_t> deleted; // by Delete, in one record; empty: a move given up
    std::size_t dragged;
};

void PrintTo(Removal const& c, std::ostream* os)
{
    *os << c.name;
}

class Undone_removal : public Gestures, public testing::WithParamInterface<Removal> {};

// Three heroes of Red, of three races: the file keeps the order of placing and Red's
// races in the order of its heroes. Taken off the map and brought back, every one of
// them is where it was, so the map counts as saved and is the saved file.
TEST_P(Undone_removal, puts_the_objects_back_in_their_order)
{
    std::vector<Object_ptr> const heroes{place_hero("minihero_human", QPoint(2, 2)),
                                         place_hero("minihero_undead", QPoint(5, 2)),
                                         place_hero("minihero_lord", QPoint(8, 2))};
    files.save_map(mine);
    Removal const& c = GetParam();
    if (c.deleted.empty()) {
        window.run_drag = [](QDrag&) {};
        drag_placed(heroes[c.dragged]);
    } else {
        choose_object_tool();
        window.scene->clearSelection();
        for (std::size_t i : c.deleted)
            window.scene->object_view_item(entry_of(heroes[i]))->setSelected(true);
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &del);
        ASSERT_FALSE(map.has_object(heroes[c.deleted.front()]));
        trigger("action_undo");
    }
    std::vector<Object_ptr> placed;
    map.get_objects(&placed);
    EXPECT_EQ(placed, heroes);
    EXPECT_TRUE(stack.is_saved());
    files.save_map(other);
    EXPECT_EQ(file_bytes(other), file_bytes(mine));
}

INSTANTIATE_TEST_SUITE_P(Removals, Undone_removal,
                         testing::Values(Removal{"first_deleted", {0}, 0}, Removal{"middle_deleted", {1}, 0},
                                         Removal{"last_deleted", {2}, 0}, Removal{"outer_two_deleted", {0, 2}, 0},
                                         Removal{"all_deleted", {0, 1, 2}, 0}, Removal{"first_move_given_up", {}, 0},
                                         Removal{"middle_move_given_up", {}, 1},
                                         Removal{"last_move_given_up", {}, 2}),
                         [](testing::TestParamInfo<Removal> const& info) { return info.param.name; });

// ---------------------------------------------------------------- brushes on small maps

struct Brush {
    char const* name;
    char const* tool;
    char const* size; // none for the river brush
};

std::vector<Brush> const brushes{
    {"terrain_1x1", "action_tool_terrain", "action_terrain_brush_1x1"},
    {"terrain_2x2", "action_tool_terrain", "action_terrain_brush_2x2"},
    {"terrain_4x4", "action_tool_terrain", "action_terrain_brush_4x4"},
    {"terrain_area", "action_tool_terrain", "action_terrain_brush_area"},
    {"river", "action_tool_river", nullptr},
    {"eraser_1x1", "action_tool_eraser", "action_eraser_brush_1x1"},
    {"eraser_2x2", "action_tool_eraser", "action_eraser_brush_2x2"},
    {"eraser_4x4", "action_tool_eraser", "action_eraser_brush_4x4"},
    {"eraser_area", "action_tool_eraser", "action_eraser_brush_area"},
    {"obstacles_1x1", "action_tool_obstacle", "action_obstacle_solid_brush_1x1"},
    {"obstacles_2x2", "action_tool_obstacle", "action_obstacle_solid_brush_2x2"},
    {"obstacles_4x4", "action_tool_obstacle", "action_obstacle_solid_brush_4x4"},
    {"obstacles_area", "action_tool_obstacle", "action_obstacle_solid_brush_area"},
};

class Brush_on_a_small_map : public Gestures, public testing::WithParamInterface<QSize> {};

// On maps narrower than the brush, pressed at every edge and dragged past it: every
// brush covers only tiles of the map, and its record takes back exactly what it did.
TEST_P(Brush_on_a_small_map, stays_on_the_map_at_every_edge)
{
    QSize const size = GetParam();
    files.close_map();
    files.new_map(size);
    QCoreApplication::processEvents();
    trigger("action_terrain_snow");
    QSizeF const extent(size.width() * 32, size.height() * 32);
    // Just inside each corner and the middle of each edge, and a step past that edge.
    std::vector<std::pair<QPointF, QPointF>> edges;
    for (double fx : {0.0, 0.5, 1.0})
        for (double fy : {0.0, 0.5, 1.0}) {
            if (fx == 0.5 && fy == 0.5)
                continue;
            QPointF const inside(qBound(1.0, fx * extent.width(), extent.width() - 1),
                                 qBound(1.0, fy * extent.height(), extent.height() - 1));
            edges.emplace_back(inside, inside + QPointF((fx - 0.5) * 80, (fy - 0.5) * 80));
        }
    QRegion const map_tiles(QRect(QPoint(0, 0), size));
    for (Brush const& brush : brushes) {
        trigger(brush.tool);
        if (brush.size)
            trigger(brush.size);
        auto* tool = dynamic_cast<Stroke_tool*>(window.current_tool());
        ASSERT_NE(tool, nullptr) << brush.name;
        QRegion covered;
        auto const watch = tool->stroke_change_sig.connect([&](QRegion const& tiles) { covered += tiles; });
        for (auto const& [inside, past] : edges) {
            std::string const before = model_bytes();
            covered = QRegion();
            mouse(QEvent::MouseButtonPress, inside);
            mouse(QEvent::MouseMove, past);
            mouse(QEvent::MouseButtonRelease, past);
            std::string const where = std::string(brush.name) + " at " + std::to_string(int(inside.x())) + ","
                                      + std::to_string(int(inside.y()));
            EXPECT_FALSE(covered.isEmpty()) << where;
            EXPECT_EQ(covered.subtracted(map_tiles), QRegion()) << where;
            EXPECT_TRUE(messages.empty()) << where;
            EXPECT_FALSE(stack.has_pending()) << where;
            trigger("action_undo");
            EXPECT_EQ(model_bytes(), before) << where;
            EXPECT_TRUE(terrain_copy_follows_the_map()) << where;
        }
        watch.disconnect();
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Brush_on_a_small_map, testing::Values(QSize(1, 1), QSize(2, 3), QSize(3, 3)),
                         [](testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}

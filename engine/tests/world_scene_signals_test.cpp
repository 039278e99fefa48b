/*
 * Checks which World_scene signals fire, in what order and with what arguments, by driving the
 * scene with Qt events. Signals_test builds a 6 x 5 map of 16-pixel tiles inside a framed
 * QGraphicsView and connects a logger to every signal, so that each emission becomes one text
 * line. perform() turns an Action into the matching Qt event: mouse, enter and leave events go to
 * the viewport, while keys, drags and context menus go straight to the scene. The parameterized
 * suite clears the log before each Step and compares it with that Step's expected lines. The
 * fixture tests after the table cover clear and init, global mapping, external events, selection,
 * the drag timer, drops passing to items, and slots that throw.
 */
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/tests/support/Scene_stubs.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGraphicsRectItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <boost/signals2/connection.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Korvane::Animation_manager;
using Korvane::Dependency_values;
using Korvane::World_scene;
using korvane_test::object_view;
using korvane_test::still;

namespace {

// What a user does, at a point of the viewport (which, in these tests, is also the
// scene position: the scene is not scrolled).
struct Action {
    // Each kind is one branch of perform(). The first seven build widget events or key events, and
    // the drag kinds and context_menu build scene events.
    enum Kind {
        move, press, release, double_click, leave, enter, key_press, key_release,
        drag_enter, drag_move, drag_leave, drop, context_menu
    };
    Kind kind;
    QPoint at;
    // Read only by press, release and double_click, and left as NoButton for every other kind.
    Qt::MouseButton button = Qt::NoButton;
};

// x and y default to 0 for kinds whose position is never used, such as keys.
Action act(Action::Kind kind, int x = 0, int y = 0, Qt::MouseButton button = Qt::NoButton)
{
    return Action{kind, QPoint(x, y), button};
}

// signals_emitted lists the exact log lines in emission order. An empty vector asserts that the
// action emits nothing, as in the third step of the first case.
struct Step {
    Action action;
    std::vector<std::string> signals_emitted;
};

// QString::number prints whole values without a decimal point, so QPointF(5, 5) gives "(5,5)",
// matching the table's strings.
std::string text(QPointF const& p)
{
    return "(" + QString::number(p.x()).toStdString() + "," + QString::number(p.y()).toStdString() + ")";
}

std::string text(QPoint const& p)
{
    return text(QPointF(p));
}

// An empty optional is how the scene reports a position off the map, for example x = 96 on a
// 96-pixel-wide map, and it logs as "(none)".
std::string text(boost::optional<QPointF> const& p)
{
    return p ? text(*p) : "(none)";
}

std::string text(boost::optional<QPoint> const& p)
{
    return p ? text(*p) : "(none)";
}

// The tables use only the left and right buttons, so every other button collapses to "other".
std::string text(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "L" : button == Qt::RightButton ? "R" : "other";
}

// A 6 x 5 map of 16-pixel tiles (96 x 80 pixels) in a view with a 3-pixel frame,
// with object A on tiles (1, 1) and (2, 1); every signal of the scene is logged.
struct Signals_test : ::testing::Test {
    // record_every_signal runs last, so anything the setup itself emits never reaches the log.
    Signals_test()
    {
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        // The frame puts the viewport 3 pixels inside the view. Points are given in viewport
        // coordinates, so a mapping that used view coordinates instead would shift every expected
        // string by 3.
        view.setLineWidth(3);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The viewport is larger than the 96 x 80 map, so points such as (100,40) or (120,79) lie
        // inside the viewport but beside the map.
        view.resize(200, 160);
        // Laid out as shown, but no window: moving the cursor disturbs nothing.
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        // Tile index is coordinate / 16, rounded down: (15,5) is tile (0,0), (16,5) is tile (1,0),
        // and (95,79) is tile (5,4), the last one.
        scene.init(QSizeF(16, 16), QSize(6, 5));
        // Per the fixture comment, A spans pixels x 16..47 and y 16..31, and the press cases probe
        // exactly those corners. The iterator is kept for the selection tests.
        object_a = scene.add_object_view(object_view("A", {"yy"}, still(Qt::red)), QPoint(1, 1),
                                         Dependency_values(), 0);
        // With top-left alignment and the scene rect starting at 0, a viewport point and its scene
        // point coincide, which is why Action has one position.
        view.setSceneRect(0, 0, 96, 80);
        record_every_signal();
    }

    QWidget* viewport() { return view.viewport(); }
    // Used both for the screen position of events and for QCursor::setPos.
    QPoint global(QPoint const& at) { return viewport()->mapToGlobal(at); }
    // Mapping the global point back to the viewport makes the logged "@" part read like the action
    // point, for example "@(5,5)", wherever the hidden window sits on screen.
    std::string global_text(QPoint const& g) { return "@" + text(viewport()->mapFromGlobal(g)); }

    void log(std::string line) { logged.push_back(std::move(line)); }

    void record_every_signal()
    {
        // Names an object entry by its view's id, for example "A".
        auto const entry = [](World_scene::Object_view_iterator it) { return it->view->id().toStdString(); };
        // Builds the shared slot for press, release and double click: the name, the scene position
        // or "(none)", the global position, then the button.
        auto const mouse = [this](char const* name) {
            return [this, name](boost::optional<QPointF> const& p, QPoint const& g, Qt::MouseButton b) {
                log(std::string(name) + text(p) + global_text(g) + text(b));
            };
        };
        // Same format as mouse, followed by a space and the id of the object hit.
        auto const object_mouse = [this, entry](char const* name) {
            return [this, name, entry](boost::optional<QPointF> const& p, QPoint const& g, Qt::MouseButton b,
                                       World_scene::Object_view_iterator it) {
                log(std::string(name) + text(p) + global_text(g) + text(b) + " " + entry(it));
            };
        };
        // Drag slots log only their name, because the event contents are not checked.
        auto const drag = [this](char const* name) {
            return [this, name](QGraphicsSceneDragDropEvent*) { log(name); };
        };
        auto const key = [this](char const* name) {
            // The key code is appended as a number: perform always sends Qt::Key_A, whose value 65
            // gives "key_press65".
            return [this, name](QKeyEvent* e) { log(name + std::to_string(e->key())); };
        };
        scene.mouse_leave_sig.connect([this] { log("mouse_leave"); });
        scene.mouse_enter_sig.connect([this] { log("mouse_enter"); });
        scene.tile_leave_sig.connect([this](QPoint const& t) { log("tile_leave" + text(t)); });
        scene.tile_enter_sig.connect([this](QPoint const& t) { log("tile_enter" + text(t)); });
        scene.mouse_move_sig.connect([this](boost::optional<QPointF> const& p, QPoint const& g) {
            log("mouse_move" + text(p) + global_text(g));
        });
        scene.mouse_press_sig.connect(mouse("mouse_press"));
        scene.mouse_release_sig.connect(mouse("mouse_release"));
        scene.mouse_double_click_sig.connect(mouse("mouse_double_click"));
        scene.object_view_mouse_leave_sig.connect([this, entry](auto it) { log("object_leave " + entry(it)); });
        scene.object_view_mouse_enter_sig.connect([this, entry](auto it) { log("object_enter " + entry(it)); });
        scene.object_view_mouse_press_sig.connect(object_mouse("object_press"));
        scene.object_view_mouse_release_sig.connect(object_mouse("object_release"));
        scene.object_view_mouse_double_click_sig.connect(object_mouse("object_double_click"));
        scene.object_view_context_menu_sig.connect(
            [this, entry](boost::optional<QPointF> const& p, QPoint const& g, World_scene::Object_view_iterator it) {
                log("object_context_menu" + text(p) + global_text(g) + " " + entry(it));
            });
        scene.key_press_sig.connect(key("key_press"));
        scene.key_release_sig.connect(key("key_release"));
        scene.drag_leave_sig.connect(drag("drag_leave"));
        scene.drag_enter_sig.connect(drag("drag_enter"));
        scene.drag_move_sig.connect(drag("drag_move"));
        // Logged as the new tile followed by the old one, so entering a drag at (40,40) gives
        // "drag_tile_change(2,2)(none)".
        scene.drag_tile_change_sig.connect([this](QGraphicsSceneDragDropEvent*, boost::optional<QPoint> const& t,
                                                  boost::optional<QPoint> const& old) {
            log("drag_tile_change" + text(t) + text(old));
        });
        scene.drop_sig.connect(drag("drop"));
        scene.context_menu_sig.connect([this](QGraphicsSceneContextMenuEvent*) { log("context_menu"); });
        scene.selection_changed_sig.connect([this] { log("selection_changed"); });
    }

    // local serves as both the viewport position and the scene position, because the scene is
    // neither scrolled nor offset.
    void perform(Action const& a)
    {
        QPointF const local(a.at);
        QPointF const screen(global(a.at));
        switch (a.kind) {
        case Action::move: mouse(QEvent::MouseMove, local, screen, Qt::NoButton, Qt::NoButton); break;
        case Action::press: mouse(QEvent::MouseButtonPress, local, screen, a.button, a.button); break;
        case Action::release: mouse(QEvent::MouseButtonRelease, local, screen, a.button, Qt::NoButton); break;
        case Action::double_click:
            mouse(QEvent::MouseButtonDblClick, local, screen, a.button, a.button);
            break;
        case Action::leave: {
            // A Leave event carries no position. The "@(300,300)" that the leaving case expects
            // can only come from the cursor, so the cursor is placed before the event is sent.
            QCursor::setPos(global(a.at));
            QEvent e(QEvent::Leave);
            QCoreApplication::sendEvent(viewport(), &e);
            break;
        }
        case Action::enter: {
            QCursor::setPos(global(a.at));
            // Both the local and the window position are the viewport point, and the screen point
            // goes in third.
            QEnterEvent e(local, local, screen);
            QCoreApplication::sendEvent(viewport(), &e);
            break;
        }
        case Action::key_press:
        case Action::key_release: {
            // Sent to the scene rather than the viewport, so widget focus does not decide whether
            // the key is seen.
            QKeyEvent e(a.kind == Action::key_press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A,
                        Qt::NoModifier);
            QCoreApplication::sendEvent(&scene, &e);
            break;
        }
        case Action::drag_enter: drag(QEvent::GraphicsSceneDragEnter, a.at); break;
        case Action::drag_move: drag(QEvent::GraphicsSceneDragMove, a.at); break;
        case Action::drag_leave: drag(QEvent::GraphicsSceneDragLeave, a.at); break;
        case Action::drop: drag(QEvent::GraphicsSceneDrop, a.at); break;
        case Action::context_menu: {
            // Positions are set directly on the scene event, so no widget-to-scene mapping is
            // involved.
            QGraphicsSceneContextMenuEvent e(QEvent::GraphicsSceneContextMenu);
            e.setScenePos(local);
            e.setScreenPos(global(a.at));
            QCoreApplication::sendEvent(&scene, &e);
            break;
        }
        }
    }

    // buttons is the set held after the event: the button itself for a press or double click, and
    // none for a move or release.
    void mouse(QEvent::Type type, QPointF const& local, QPointF const& screen, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, local, screen, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &e);
    }

    void drag(QEvent::Type type, QPoint const& at)
    {
        // The empty mime data lives on the stack, which is enough because sendEvent is
        // synchronous. A copy action is offered and proposed so that items can accept the drag.
        QMimeData data;
        QGraphicsSceneDragDropEvent e(type);
        e.setScenePos(QPointF(at));
        e.setScreenPos(global(at));
        e.setMimeData(&data);
        e.setPossibleActions(Qt::CopyAction);
        e.setProposedAction(Qt::CopyAction);
        QCoreApplication::sendEvent(&scene, &e);
    }

    // Declaration order matters: manager and view are built before scene, which takes their
    // addresses, and are destroyed after it.
    Animation_manager manager;
    QGraphicsView view;
    World_scene scene{nullptr, &view, &manager};
    World_scene::Object_view_iterator object_a;
    // Cleared before each step or check, so each comparison covers one action only.
    std::vector<std::string> logged;
};

// ---- The table ----

struct Signals_case {
    std::string name;
    std::vector<Step> steps;
};

// Prints only the case name, so gtest failure output names the case instead of dumping the
// struct's bytes.
void PrintTo(Signals_case const& c, std::ostream* os) { *os << c.name; }

class Scene_signals : public Signals_test, public ::testing::WithParamInterface<Signals_case> {};

// The log is reset for each step, but scene state carries over from step to step: the tracked
// tile, the hovered object, and the tile of a drag. index only labels failures.
TEST_P(Scene_signals, are_emitted_in_order_with_their_arguments)
{
    int index = 0;
    for (Step const& step : GetParam().steps) {
        logged.clear();
        perform(step.action);
        EXPECT_EQ(logged, step.signals_emitted) << "step " << index;
        ++index;
    }
}

using A = Action;

// The name generator uses each case's name, so every name must be unique and a valid identifier.
// Across the cases, entering emits mouse_enter, then tile_enter, then mouse_move; leaving emits
// mouse_leave and tile_leave before a mouse_move with no position. Hovering reports object_enter
// after the move, while pressing reports object_enter between mouse_press and object_press.
INSTANTIATE_TEST_SUITE_P(
    World_scene, Scene_signals,
    ::testing::Values(
        Signals_case{"moves_within_a_tile_emit_only_moves",
                     {{act(A::move, 5, 5), {"mouse_enter", "tile_enter(0,0)", "mouse_move(5,5)@(5,5)"}},
                      {act(A::move, 6, 5), {"mouse_move(6,5)@(6,5)"}},
                      {act(A::move, 6, 5), {}}}},
        Signals_case{"crossing_a_tile_edge",
                     {{act(A::move, 15, 5), {"mouse_enter", "tile_enter(0,0)", "mouse_move(15,5)@(15,5)"}},
                      {act(A::move, 16, 5), {"tile_leave(0,0)", "tile_enter(1,0)", "mouse_move(16,5)@(16,5)"}}}},
        Signals_case{"leaving_the_map_area",
                     {{act(A::move, 95, 79), {"mouse_enter", "tile_enter(5,4)", "mouse_move(95,79)@(95,79)"}},
                      {act(A::move, 96, 79), {"mouse_leave", "tile_leave(5,4)", "mouse_move(none)@(96,79)"}},
                      {act(A::move, 120, 79), {"mouse_move(none)@(120,79)"}},
                      {act(A::move, 95, 80), {"mouse_move(none)@(95,80)"}}}},
        Signals_case{"leaving_the_viewport",
                     {{act(A::move, 40, 40), {"mouse_enter", "tile_enter(2,2)", "mouse_move(40,40)@(40,40)"}},
                      {act(A::leave, 300, 300), {"mouse_leave", "tile_leave(2,2)", "mouse_move(none)@(300,300)"}}}},
        Signals_case{"entering_the_viewport",
                     {{act(A::enter, 20, 50), {"mouse_enter", "tile_enter(1,3)", "mouse_move(20,50)@(20,50)"}}}},
        Signals_case{"pressing_the_ground_or_beside_the_map",
                     {{act(A::press, 70, 40, Qt::LeftButton), {"mouse_press(70,40)@(70,40)L"}},
                      {act(A::release, 70, 40, Qt::LeftButton), {"mouse_release(70,40)@(70,40)L"}},
                      {act(A::press, 100, 40, Qt::RightButton), {"mouse_press(none)@(100,40)R"}},
                      {act(A::release, 100, 40, Qt::RightButton), {"mouse_release(none)@(100,40)R"}}}},
        Signals_case{"pressing_an_object_at_its_last_pixel",
                     {{act(A::press, 47, 31, Qt::LeftButton),
                       {"mouse_press(47,31)@(47,31)L", "object_enter A", "object_press(47,31)@(47,31)L A"}},
                      {act(A::release, 47, 31, Qt::LeftButton),
                       {"mouse_release(47,31)@(47,31)L", "object_release(47,31)@(47,31)L A"}}}},
        Signals_case{"pressing_an_object_at_its_first_pixel",
                     {{act(A::press, 16, 16, Qt::RightButton),
                       {"mouse_press(16,16)@(16,16)R", "object_enter A", "object_press(16,16)@(16,16)R A"}},
                      {act(A::release, 16, 16, Qt::RightButton),
                       {"mouse_release(16,16)@(16,16)R", "object_release(16,16)@(16,16)R A"}}}},
        Signals_case{"double_clicking_an_object",
                     {{act(A::press, 40, 20, Qt::LeftButton),
                       {"mouse_press(40,20)@(40,20)L", "object_enter A", "object_press(40,20)@(40,20)L A"}},
                      {act(A::release, 40, 20, Qt::LeftButton),
                       {"mouse_release(40,20)@(40,20)L", "object_release(40,20)@(40,20)L A"}},
                      {act(A::double_click, 40, 20, Qt::LeftButton),
                       // The item's base handler takes a double click as a press first.
                       {"mouse_double_click(40,20)@(40,20)L", "object_press(40,20)@(40,20)L A",
                        "object_double_click(40,20)@(40,20)L A"}},
                      {act(A::release, 40, 20, Qt::LeftButton),
                       {"mouse_release(40,20)@(40,20)L", "object_release(40,20)@(40,20)L A"}}}},
        Signals_case{"hovering_an_object",
                     {{act(A::move, 5, 20), {"mouse_enter", "tile_enter(0,1)", "mouse_move(5,20)@(5,20)"}},
                      {act(A::move, 17, 20),
                       {"tile_leave(0,1)", "tile_enter(1,1)", "mouse_move(17,20)@(17,20)", "object_enter A"}},
                      {act(A::move, 40, 20), {"tile_leave(1,1)", "tile_enter(2,1)", "mouse_move(40,20)@(40,20)"}},
                      {act(A::move, 60, 20),
                       {"tile_leave(2,1)", "tile_enter(3,1)", "mouse_move(60,20)@(60,20)", "object_leave A"}}}},
        Signals_case{"keys", {{act(A::key_press), {"key_press65"}}, {act(A::key_release), {"key_release65"}}}},
        Signals_case{"a_drag_over_the_map",
                     {{act(A::drag_enter, 40, 40),
                       {"mouse_enter", "tile_enter(2,2)", "mouse_move(40,40)@(40,40)", "drag_enter",
                        "drag_tile_change(2,2)(none)"}},
                      {act(A::drag_move, 41, 40), {"mouse_move(41,40)@(41,40)", "drag_move"}},
                      {act(A::drag_move, 50, 40),
                       {"tile_leave(2,2)", "tile_enter(3,2)", "mouse_move(50,40)@(50,40)",
                        "drag_tile_change(3,2)(2,2)", "drag_move"}},
                      {act(A::drop, 50, 40), {"drop"}},
                      {act(A::drag_leave, 120, 40),
                       {"mouse_leave", "tile_leave(3,2)", "mouse_move(none)@(120,40)", "drag_tile_change(none)(3,2)",
                        "drag_leave"}}}},
        Signals_case{"a_drag_entering_on_the_tracked_tile",
                     {{act(A::move, 40, 40), {"mouse_enter", "tile_enter(2,2)", "mouse_move(40,40)@(40,40)"}},
                      {act(A::drag_enter, 41, 40),
                       {"mouse_move(41,40)@(41,40)", "drag_enter", "drag_tile_change(2,2)(none)"}}}},
        Signals_case{"context_menus",
                     {{act(A::context_menu, 20, 20), {"object_context_menu(20,20)@(20,20) A", "context_menu"}},
                      {act(A::context_menu, 70, 70), {"context_menu"}}}}),
    [](::testing::TestParamInfo<Signals_case> const& info) { return info.param.name; });

// ---- Beyond the table ----

TEST_F(Signals_test, the_viewport_is_silent_before_init_and_after_clear)
{
    // After clear, every viewport event in the loop is silent, but the key and the drop go through
    // the scene's own handlers and are still published.
    scene.clear();
    logged.clear();
    for (Action const& a : {act(A::move, 5, 5), act(A::press, 5, 5, Qt::LeftButton),
                            act(A::release, 5, 5, Qt::LeftButton), act(A::enter, 6, 6), act(A::leave, 300, 3)})
        perform(a);
    EXPECT_TRUE(logged.empty());
    perform(act(A::key_press));
    perform(act(A::drop, 5, 5));
    EXPECT_EQ(logged, (std::vector<std::string>{"key_press65", "drop"}));
}

TEST_F(Signals_test, clear_forgets_the_tracked_cursor)
{
    // This first move makes the scene track tile (0,0). Because the same move after clear and init
    // again reports mouse_enter and tile_enter, the tracking must have been reset; had it not
    // been, only mouse_move would appear.
    perform(act(A::move, 5, 5));
    scene.clear();
    scene.init(QSizeF(16, 16), QSize(6, 5));
    logged.clear();
    perform(act(A::move, 5, 5));
    EXPECT_EQ(logged, (std::vector<std::string>{"mouse_enter", "tile_enter(0,0)", "mouse_move(5,5)@(5,5)"}));
}

TEST_F(Signals_test, map_from_global_goes_through_the_viewport)
{
    // The map's last pixel (95,79) maps inside, while 96, -1 or y = 1000 give an empty optional.
    EXPECT_EQ(text(scene.map_from_global(global(QPoint(0, 0)))), "(0,0)");
    EXPECT_EQ(text(scene.map_from_global(global(QPoint(95, 79)))), "(95,79)");
    EXPECT_FALSE(scene.map_from_global(global(QPoint(96, 79))));
    EXPECT_FALSE(scene.map_from_global(global(QPoint(-1, 5))));
    EXPECT_FALSE(scene.map_from_global(global(QPoint(5, 1000))));
}

TEST_F(Signals_test, external_mouse_moves_are_tracked_with_the_cursor_position)
{
    QWidget other;
    // The logged point (33,17) and tile (2,1), from 33 / 16 and 17 / 16, come from the global
    // position, not from the event's local (1,1).
    QCursor::setPos(global(QPoint(33, 17)));
    QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), QPointF(global(QPoint(33, 17))), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    scene.map_external_event(&e);
    EXPECT_EQ(logged, (std::vector<std::string>{"mouse_enter", "tile_enter(2,1)", "mouse_move(33,17)@(33,17)"}));
    logged.clear();
    // A Leave passed through map_external_event emits nothing.
    QEvent leave(QEvent::Leave);
    scene.map_external_event(&leave);
    EXPECT_TRUE(logged.empty());
}

TEST_F(Signals_test, selection_changes_are_published)
{
    // The item must be made selectable first, because Qt ignores setSelected on an item that is
    // not selectable.
    QGraphicsItem* item = scene.object_view_item(object_a);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(true);
    EXPECT_EQ(logged, std::vector<std::string>{"selection_changed"});
}

TEST_F(Signals_test, the_drag_timer_catches_up_with_the_cursor_but_not_after_clear)
{
    // Takes the first QTimer child of the scene, and the test relies on it being the drag timer.
    auto* timer = scene.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    perform(act(A::drag_enter, 40, 40));
    perform(act(A::drag_leave, 120, 40));
    // Leaving the map during a drag arms a single-shot timer of 300 ms.
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isSingleShot());
    // The cursor is moved to (20,50), which is tile (1,3). Calling on_timer by name requires it to
    // be a slot, and the call reports the cursor as a fresh entry.
    QCursor::setPos(global(QPoint(20, 50)));
    logged.clear();
    QMetaObject::invokeMethod(&scene, "on_timer");
    EXPECT_EQ(logged, (std::vector<std::string>{"mouse_enter", "tile_enter(1,3)", "mouse_move(20,50)@(20,50)"}));

    // A second leave arms the timer again, and clear must both stop it and make a late on_timer
    // call do nothing.
    perform(act(A::drag_leave, 120, 40));
    scene.clear();
    EXPECT_FALSE(timer->isActive());
    logged.clear();
    QMetaObject::invokeMethod(&scene, "on_timer");
    EXPECT_TRUE(logged.empty());
}

// A drag back over the map before the timer of the last one fired: the timer would
// read where the pointer is now, ahead of the drag events still queued, and take the
// tile that the drag reaches next, so that the drag would never hear of that tile and
// drop on the one before. The pointer is ahead of the events on a busy machine, or
// when a designer leaves the map and comes back quickly.
TEST_F(Signals_test, a_drag_back_over_the_map_before_the_timer_fired_hears_of_every_tile_it_reaches)
{
    auto* timer = scene.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    perform(act(A::drag_enter, 40, 40));
    perform(act(A::drag_leave, 120, 40));
    perform(act(A::drag_enter, 40, 40));
    // The cursor is placed over tile (4,2), the tile the drag will reach next.
    QCursor::setPos(global(QPoint(70, 40)));
    // Whatever the timer still has to do, it does now.
    timer->setInterval(0);
    QCoreApplication::processEvents();
    logged.clear();
    perform(act(A::drag_move, 70, 40));
    // The scene must still be tracking (2,2) here, which shows the timer did not jump ahead to
    // (4,2) from the cursor.
    EXPECT_EQ(logged, (std::vector<std::string>{"tile_leave(2,2)", "tile_enter(4,2)", "mouse_move(70,40)@(70,40)",
                                                "drag_tile_change(4,2)(2,2)", "drag_move"}));
}

// An item that takes drops, to see whether the QGraphicsScene handlers ran.
struct Drop_target : QGraphicsRectItem {
    // The rect covers the whole map, and setAcceptDrops is required for the scene to offer drags
    // to the item at all.
    Drop_target() : QGraphicsRectItem(0, 0, 96, 80) { setAcceptDrops(true); }
    // Accepting the enter event is what makes QGraphicsScene deliver the later moves and the drop
    // to this item.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* e) override { e->accept(); }
    void dragMoveEvent(QGraphicsSceneDragDropEvent* e) override { e->accept(); }
    void dropEvent(QGraphicsSceneDragDropEvent* e) override
    {
        ++drops;
        e->accept();
    }
    // Counts the drops that reached the item through the QGraphicsScene base handlers.
    int drops = 0;
};

TEST_F(Signals_test, without_a_connection_drags_and_drops_reach_the_scene_items)
{
    // addItem gives the scene ownership of the item, so it is not deleted here.
    auto* target = new Drop_target;
    scene.addItem(target);
    // With no slot on drag enter, drag move or drop, the events fall through to the base handlers
    // and the target counts one drop.
    scene.drag_enter_sig.disconnect_all_slots();
    scene.drag_move_sig.disconnect_all_slots();
    scene.drop_sig.disconnect_all_slots();
    perform(act(A::drag_enter, 40, 40));
    perform(act(A::drag_move, 41, 40));
    perform(act(A::drop, 41, 40));
    EXPECT_EQ(target->drops, 1);

    // Once a slot is connected and accepts the drop, the item no longer receives it and the count
    // stays at 1. The scoped_connection disconnects at the end of the test.
    boost::signals2::scoped_connection tool = scene.drop_sig.connect([](QGraphicsSceneDragDropEvent* e) { e->accept(); });
    perform(act(A::drag_move, 42, 40));
    perform(act(A::drop, 42, 40));
    EXPECT_EQ(target->drops, 1);
}

TEST_F(Signals_test, no_exception_leaves_an_event_handler)
{
    // Clearing this vector disconnects every throwing slot at once.
    std::vector<boost::signals2::scoped_connection> throwing;
    // One generic lambda fits every signal signature.
    auto const fail = [](auto&&...) { throw std::runtime_error("tool failed"); };
    throwing.emplace_back(scene.mouse_enter_sig.connect(fail));
    throwing.emplace_back(scene.mouse_press_sig.connect(fail));
    throwing.emplace_back(scene.object_view_mouse_enter_sig.connect(fail));
    throwing.emplace_back(scene.object_view_mouse_press_sig.connect(fail));
    throwing.emplace_back(scene.object_view_context_menu_sig.connect(fail));
    throwing.emplace_back(scene.key_press_sig.connect(fail));
    throwing.emplace_back(scene.drag_enter_sig.connect(fail));
    throwing.emplace_back(scene.drag_move_sig.connect(fail));
    throwing.emplace_back(scene.drag_leave_sig.connect(fail));
    throwing.emplace_back(scene.drop_sig.connect(fail));
    throwing.emplace_back(scene.context_menu_sig.connect(fail));
    throwing.emplace_back(scene.selection_changed_sig.connect(fail));
    // Each action must return normally from perform even though a connected slot throws.
    for (Action const& a : {act(A::move, 20, 20), act(A::press, 20, 20, Qt::LeftButton),
                            act(A::release, 20, 20, Qt::LeftButton), act(A::key_press), act(A::drag_enter, 40, 40),
                            act(A::drag_move, 50, 40), act(A::drop, 50, 40), act(A::drag_leave, 120, 40),
                            act(A::context_menu, 20, 20)})
        EXPECT_NO_THROW(perform(a));
    QGraphicsItem* item = scene.object_view_item(object_a);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    // The selection path is checked separately because it is not triggered by an Action.
    EXPECT_NO_THROW(item->setSelected(true));
    // Once the failing tool is gone, the scene goes on reporting.
    throwing.clear();
    logged.clear();
    perform(act(A::move, 60, 60));
    // Only checks that the move is still logged, since other lines from the same action may come
    // before it.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "mouse_move(60,60)@(60,60)"), logged.end());
}

} // namespace

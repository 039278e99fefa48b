// The main window's tools over the sample data: panels and tool switching, Alt, brush
// strokes as undo records, and dragging objects from the palette and on the map, each
// through the events and signals that reach the window from the view, the scene and
// the palette.

#include <editor/Src/Live_key_state.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>
#include <editor/Src/View/Standard/Tool/Brush_tool.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Window_gestures.h>

#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Editor_test;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

namespace {

struct Window_tools : testing::Test, Window_gestures {
    QWidget* shown_panel() { return window.child<QStackedWidget>("stack_tool")->currentWidget(); }
    std::string shown_panel_class() { return shown_panel()->metaObject()->className(); }
    std::vector<Object_ptr> objects() const
    {
        std::vector<Object_ptr> placed;
        map.get_objects(&placed);
        return placed;
    }
};

TEST_F(Window_tools, panels_follow_the_tool_actions_and_river_then_road_keep_one_tool)
{
    EXPECT_EQ(shown_panel_class(), "Form_terrain_tool");
    ASSERT_TRUE(dynamic_cast<Brush_tool*>(window.current_tool()));
    trigger("action_tool_river");
    EXPECT_EQ(shown_panel_class(), "Form_river_tool");
    Tool_base* const stream_tool = window.current_tool();
    int begins = 0;
    static_cast<Brush_tool*>(stream_tool)->stroke_begin_sig.connect([&] { ++begins; });
    trigger("action_tool_road");
    EXPECT_EQ(shown_panel_class(), "Form_road_tool");
    EXPECT_EQ(window.current_tool(), stream_tool);
    window.scene->mouse_press_sig(centre(QPoint(2, 2)), QPoint(), Qt::LeftButton);
    window.scene->mouse_release_sig(centre(QPoint(2, 2)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(begins, 1); // still connected, once
}

TEST_F(Window_tools, alt_lends_the_drag_tool_between_strokes_only)
{
    Tool_base* const terrain = window.current_tool();
    QWidget* const panel = shown_panel();
    window.scene->mouse_press_sig(centre(QPoint(1, 1)), QPoint(), Qt::LeftButton);
    alt(true);
    EXPECT_EQ(window.current_tool(), terrain);
    // Let go during the stroke, Alt leaves it held: its release makes its one record.
    alt(false);
    EXPECT_TRUE(static_cast<Brush_tool*>(terrain)->pressed());
    window.scene->mouse_release_sig(centre(QPoint(1, 1)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(records().size(), 1u);
    alt(true);
    EXPECT_EQ(window.current_tool(), window.drag_tool());
    EXPECT_EQ(shown_panel(), panel);
    alt(false);
    EXPECT_EQ(window.current_tool(), terrain);
}

TEST_F(Window_tools, one_undo_of_a_terrain_stroke_restores_every_tile)
{
    trigger("action_terrain_snow");
    Korvane::Terrain const before = map.terrain(QPoint(0, 0));
    ASSERT_NE(before, Korvane::Snow);
    std::vector<Korvane::Terrain> all_before;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            all_before.push_back(map.terrain(QPoint(x, y)));
    window.scene->mouse_press_sig(centre(QPoint(0, 0)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(map.terrain(QPoint(0, 0)), Korvane::Snow); // while the button is held
    window.scene->mouse_move_sig(centre(QPoint(1, 0)), QPoint());
    window.scene->mouse_release_sig(centre(QPoint(1, 0)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(map.terrain(QPoint(1, 0)), Korvane::Snow);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_TRUE(records()[0].startsWith("Place "));
    undo.undo();
    std::vector<Korvane::Terrain> all_after;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            all_after.push_back(map.terrain(QPoint(x, y)));
    EXPECT_EQ(all_after, all_before);
}

// The keys as the window system hands them to the window: Tab goes on from the palette
// as from any other widget, and the arrows go from cell to cell.
TEST_F(Window_tools, tab_leaves_the_palette_and_the_arrows_walk_its_cells)
{
    choose_object_tool();
    QTableWidget* const table = window.object_palette()->findChild<QTableWidget*>("table_objects");
    ASSERT_GE(table->rowCount(), 2);
    QWindow* const handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    window.view_map->setFocus(Qt::MouseFocusReason);
    for (int presses = 0; window.focusWidget() != table && presses < 100; ++presses)
        QTest::keyClick(handle, Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), table) << "Tab never reached the palette";

    QModelIndex const first = table->currentIndex();
    ASSERT_EQ(first, table->model()->index(0, 0));
    QTest::keyClick(handle, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, 1));
    QTest::keyClick(handle, Qt::Key_Left);
    QTest::keyClick(handle, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex(), table->model()->index(1, 0));

    QTest::keyClick(handle, Qt::Key_Tab);
    ASSERT_NE(window.focusWidget(), nullptr);
    EXPECT_FALSE(window.object_palette()->isAncestorOf(window.focusWidget()))
        << "Tab stayed in the palette, on " << window.focusWidget()->objectName().toStdString();
}

TEST_F(Window_tools, marking_obstacles_leaves_the_map_saved)
{
    stack.mark_saved();
    trigger("action_tool_obstacle");
    window.scene->mouse_press_sig(centre(QPoint(3, 3)), QPoint(), Qt::LeftButton);
    window.scene->mouse_release_sig(centre(QPoint(3, 3)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(records(), std::vector<QString>{"Mark obstacles area"});
    EXPECT_TRUE(stack.is_saved());
}

// A red knight on (4, 4), dropped from the palette.
struct Placed_hero : Window_tools {
    Placed_hero()
    {
        EXPECT_TRUE(drop_red_knight(QPoint(4, 4)));
        EXPECT_EQ(objects().size(), 1u);
        placed = objects().empty() ? Object_ptr() : objects().front();
    }
    // The placed object's bytes dropped on the tile while it is dragged.
    void drop_dragged_on(QPoint const& tile)
    {
        window.run_drag = [this, tile](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), tile); };
    }
    Object_ptr placed;
};

TEST_F(Placed_hero, a_drop_from_the_palette_places_a_random_hero_in_one_record)
{
    ASSERT_TRUE(placed);
    EXPECT_EQ(boost::dynamic_pointer_cast<Korvane::Object_hero>(placed)->identity(), 250);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_TRUE(records()[0].startsWith("Place Knight at (4, 4)")) << records()[0].toStdString();
}

TEST_F(Placed_hero, a_drag_without_a_drop_puts_the_object_back_without_a_record)
{
    ASSERT_TRUE(placed);
    QPoint const at = map.object_position(placed);
    window.run_drag = [](QDrag&) {};
    drag_placed(placed);
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(map.object_position(objects().front()), at);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(Placed_hero, a_drag_moves_and_with_c_copies)
{
    ASSERT_TRUE(placed);
    QPoint const from = map.object_position(placed);
    boost::dynamic_pointer_cast<Korvane::Object_hero>(placed)->set_identity(3);
    // A move: the object leaves at the start and keeps its identity.
    window.run_drag = [this](QDrag& drag) {
        EXPECT_TRUE(objects().empty());
        drop(drag.mimeData()->data(world_object_format), QPoint(8, 8));
    };
    drag_placed(placed);
    ASSERT_EQ(objects().size(), 1u);
    Object_ptr const moved = objects().front();
    EXPECT_EQ(boost::dynamic_pointer_cast<Korvane::Object_hero>(moved)->identity(), 3);
    QPoint const to = map.object_position(moved);
    EXPECT_EQ(records().back(), QString("Move Knight from (%1, %2) to (%3, %4)")
                                     .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()))
        << records().back().toStdString();

    keys.keys.insert(Qt::Key_C);
    drop_dragged_on(QPoint(2, 9));
    drag_placed(moved);
    ASSERT_EQ(objects().size(), 2u);
    EXPECT_TRUE(records().back().startsWith("Copy ")) << records().back().toStdString();
    int random = 0;
    for (auto const& o : objects())
        random += boost::dynamic_pointer_cast<Korvane::Object_hero>(o)->identity() == 250;
    EXPECT_EQ(random, 1);
}

// ---------------------------------------------------------------- Alt as the keyboard stands

// What Alt did before a press on the knight, the terrain brush chosen.
struct Alt_before_a_press {
    char const* name;
    std::function<void(Placed_hero&)> run;
    bool drags; // the press reaches the drag tool, else the brush
};

void PrintTo(Alt_before_a_press const& c, std::ostream* os)
{
    *os << c.name;
}

class Press_after_alt : public Placed_hero, public testing::WithParamInterface<Alt_before_a_press> {};

// The press reaches the drag tool only while Alt is down at that moment: a release of Alt
// that a menu or another window took leaves the brush chosen, and the brush paints. The
// pointer that comes back onto the map and the window that gets the keyboard back find
// the brush already.
TEST_P(Press_after_alt, reaches_the_drag_tool_only_while_alt_is_down)
{
    ASSERT_TRUE(placed);
    trigger("action_tool_terrain");
    trigger("action_terrain_snow");
    Tool_base* const brush = window.current_tool();
    QPoint const tile = map.object_position(placed);
    std::vector<QString> expected = records();
    int drags = 0;
    window.run_drag = [&](QDrag&) { ++drags; };

    GetParam().run(*this);
    QPointF const at = on_picture(placed);
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseMove, at + QPointF(3, 3));
    mouse(QEvent::MouseMove, centre(QPoint(8, 5)));
    mouse(QEvent::MouseButtonRelease, centre(QPoint(8, 5)));

    EXPECT_EQ(drags, GetParam().drags ? 1 : 0);
    if (!GetParam().drags)
        expected.push_back("Place " + window.child("action_terrain_snow")->text());
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(objects(), std::vector<Object_ptr>{placed});
    EXPECT_EQ(map.object_position(placed), tile);
    EXPECT_EQ(window.current_tool(), GetParam().drags ? static_cast<Tool_base*>(window.drag_tool()) : brush);
    EXPECT_EQ(shown_panel_class(), "Form_terrain_tool");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Press_after_alt,
    testing::Values(
        Alt_before_a_press{"alt_held", [](Placed_hero& f) { f.alt(true); }, true},
        // Pressed while another window had the keyboard: the window never heard it.
        Alt_before_a_press{"alt_down_unheard", [](Placed_hero& f) { f.keys.alt = true; }, true},
        // A menu opened with Alt and a letter takes the release.
        Alt_before_a_press{"release_taken_by_a_menu",
                           [](Placed_hero& f) {
                               f.alt(true);
                               f.keys.alt = false;
                           },
                           false},
        Alt_before_a_press{"release_taken_by_a_menu_the_pointer_back_on_the_map",
                           [](Placed_hero& f) {
                               Tool_base* const brush = f.window.current_tool();
                               f.alt(true);
                               f.keys.alt = false;
                               QEvent enter(QEvent::Enter);
                               QCoreApplication::sendEvent(f.window.view_map->viewport(), &enter);
                               EXPECT_EQ(f.window.current_tool(), brush) << "as the pointer comes onto the map";
                           },
                           false},
        Alt_before_a_press{"release_taken_by_another_window",
                           [](Placed_hero& f) {
                               Tool_base* const brush = f.window.current_tool();
                               f.alt(true);
                               QWidget other;
                               other.show();
                               QApplication::setActiveWindow(&other);
                               f.keys.alt = false;
                               QApplication::setActiveWindow(&f.window);
                               EXPECT_EQ(f.window.current_tool(), brush) << "once the window has the keyboard back";
                           },
                           false}),
    [](testing::TestParamInfo<Alt_before_a_press> const& info) { return info.param.name; });

// ---------------------------------------------------------------- drops where the drag started

// The knight on (4, 4) placed before a rock on (7, 3), a later placing undone, the map
// saved: the history has a redo step and the saved mark to keep.
struct Dropped_where_it_was : Placed_hero {
    Dropped_where_it_was()
    {
        EXPECT_TRUE(drop(palette_bytes("obstacle_rock_01"), rock_tile));
        rock = objects().back();
        EXPECT_TRUE(drop(palette_bytes("artefact_00"), QPoint(1, 9)));
        trigger("action_undo");
        files.save_map(folder() / "dropped.map");
    }
    std::vector<QString> redo_steps() const
    {
        std::vector<QString> steps;
        stack.redo_descriptions(&steps);
        return steps;
    }
    QPoint const rock_tile{7, 3};
    Object_ptr rock;
};

// A press on an object with a small jiggle: the object lands where it stood, and the
// model, its order, the history, the redo steps and the saved mark stay as they were.
TEST_F(Dropped_where_it_was, a_move_records_nothing_and_changes_nothing)
{
    ASSERT_TRUE(placed);
    std::string const model = model_bytes();
    std::vector<Object_ptr> const order = objects();
    ASSERT_EQ(order.front(), placed);
    std::vector<QString> const history = records();
    std::vector<QString> const redo = redo_steps();
    ASSERT_FALSE(redo.empty());

    drop_dragged_on(QPoint(4, 4));
    drag_placed(placed);

    EXPECT_EQ(model_bytes(), model);
    EXPECT_EQ(objects(), order);
    EXPECT_EQ(records(), history);
    EXPECT_EQ(redo_steps(), redo);
    EXPECT_TRUE(stack.is_saved());
    EXPECT_FALSE(stack.has_pending());
    EXPECT_FALSE(window.drag_tool()->drag.dragging);
    EXPECT_EQ(previews(), 0);
    EXPECT_TRUE(messages.empty());
}

// A copy always makes a new object: where the placing rules let it stand on the one it
// was copied from, it is placed there in a Copy record like anywhere else.
TEST_F(Dropped_where_it_was, a_copy_places_a_second_object_in_a_copy_record)
{
    ASSERT_TRUE(rock);
    QPoint const at = map.object_position(rock);
    keys.keys.insert(Qt::Key_C);
    drop_dragged_on(rock_tile);
    drag_placed(rock);

    std::vector<Object_ptr> const placed_now = objects();
    ASSERT_EQ(placed_now.size(), 3u);
    EXPECT_EQ(placed_now[1], rock);
    EXPECT_EQ(map.object_position(placed_now[2]), at);
    EXPECT_EQ(records().back(), QString("Copy Rock from (%1, %2) to (%1, %2)").arg(at.x()).arg(at.y()));
    EXPECT_TRUE(redo_steps().empty());
    EXPECT_FALSE(stack.is_saved());
}

// ---------------------------------------------------------------- what the scene takes

struct Offered_drag {
    char const* name;
    bool taken;
    // Fills the dragged data; the window's own drags come from the window.
    std::function<void(Window_tools&, QMimeData&)> fill;
    bool from_this_program;
};

void PrintTo(Offered_drag const& c, std::ostream* os)
{
    *os << c.name;
}

class Scene_drag : public Window_tools, public testing::WithParamInterface<Offered_drag> {};

// The window's map-file handler hears of every drag first and marks what is no file
// not accepted; the drag tool, which hears of it next, must accept an object itself, or
// the view refuses the drag and nothing more of it arrives.
TEST_P(Scene_drag, enters_when_it_carries_an_object_of_this_program_or_a_map_file)
{
    for (char const* tool : {"action_tool_terrain", ""}) {
        if (*tool)
            trigger(tool);
        else
            choose_object_tool();
        QMimeData data;
        GetParam().fill(*this, data);
        QWidget* const source = GetParam().from_this_program ? &window : nullptr;
        alt(*tool != 0); // the drag tool, lent or chosen
        EXPECT_EQ(send_drag(QEvent::GraphicsSceneDragEnter, data, QPoint(5, 5), source), GetParam().taken) << tool;
        EXPECT_EQ(send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(5, 6), source), GetParam().taken) << tool;
        EXPECT_EQ(previews(), GetParam().taken && data.hasFormat(world_object_format) ? 1 : 0) << tool;
        send_drag(QEvent::GraphicsSceneDragLeave, data, QPoint(5, 6), source);
        alt(false);
        EXPECT_EQ(previews(), 0) << tool;
    }
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(map.size(), QSize(12, 12));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Scene_drag,
    testing::Values(
        Offered_drag{"a_palette_object", true,
                     [](Window_tools& f, QMimeData& data) {
                         data.setData(world_object_format, f.palette_bytes("minihero_human"));
                     },
                     true},
        Offered_drag{"a_map_file", true,
                     [](Window_tools& f, QMimeData& data) {
                         data.setUrls({QUrl::fromLocalFile(QString::fromStdString((f.folder() / "any.map").string()))});
                     },
                     false},
        Offered_drag{"two_files", false,
                     [](Window_tools& f, QMimeData& data) {
                         QString const folder = QString::fromStdString(f.folder().string());
                         data.setUrls({QUrl::fromLocalFile(folder + "/a.map"), QUrl::fromLocalFile(folder + "/b.map")});
                     },
                     false},
        Offered_drag{"plain_text", false, [](Window_tools&, QMimeData& data) { data.setText("Knight"); }, true},
        Offered_drag{"bytes_that_are_no_object", false,
                     [](Window_tools&, QMimeData& data) { data.setData(world_object_format, "not an object"); }, true},
        Offered_drag{"an_object_of_another_program", false,
                     [](Window_tools& f, QMimeData& data) {
                         data.setData(world_object_format, f.palette_bytes("minihero_human"));
                     },
                     false}),
    [](testing::TestParamInfo<Offered_drag> const& info) { return info.param.name; });

// ---------------------------------------------------------------- drags given up

// How a drag ends without placing anything, as the map scene hears of it.
struct Ending {
    char const* name;
    std::function<void(Window_tools&, QMimeData const&)> events;
};

std::vector<Ending> const endings{
    // Escape, or the pointer left the window or went on to the palette.
    {"left_the_map",
     [](Window_tools& f, QMimeData const& data) {
         f.send_drag(QEvent::GraphicsSceneDragEnter, data, QPoint(8, 2), &f.window);
         f.send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(9, 2), &f.window);
         f.send_drag(QEvent::GraphicsSceneDragLeave, data, QPoint(9, 2), &f.window);
     }},
    {"dropped_on_the_ocean",
     [](Window_tools& f, QMimeData const& data) {
         f.send_drag(QEvent::GraphicsSceneDragEnter, data, QPoint(8, 2), &f.window);
         f.send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(10, 10), &f.window);
         EXPECT_FALSE(f.send_drag(QEvent::GraphicsSceneDrop, data, QPoint(10, 10), &f.window));
     }},
    // Released over the palette, or outside the window, without passing the map.
    {"never_on_the_map", [](Window_tools&, QMimeData const&) {}},
    // The window system ended it after a move, with neither a leave nor a drop.
    {"ended_on_the_map",
     [](Window_tools& f, QMimeData const& data) {
         f.send_drag(QEvent::GraphicsSceneDragEnter, data, QPoint(8, 2), &f.window);
         f.send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(9, 3), &f.window);
     }},
};

void PrintTo(Ending const& c, std::ostream* os)
{
    *os << c.name;
}

// A red knight on (4, 4), ocean around (10, 10), a placed artifact undone, saved.
struct Given_up : Placed_hero, testing::WithParamInterface<std::tuple<Ending, bool>> {
    Given_up()
    {
        edit([&] { window.set_terrain_callback(Korvane::Ocean, QRegion(9, 9, 3, 3)); });
        EXPECT_TRUE(drop(palette_bytes("artefact_00"), QPoint(1, 9)));
        trigger("action_undo");
        files.save_map(folder() / "given_up.map");
        choose_group("Heroes");
    }

    // What the palette shows: each cell's view, and whether and why it is greyed.
    std::vector<std::string> palette_cells() const
    {
        std::vector<std::string> cells;
        QTableWidget const* table = window.object_palette()->findChild<QTableWidget*>("table_objects");
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem const* item = table->item(row, column))
                    cells.push_back(item->toolTip().toStdString() + ": "
                                    + item->data(Palette_roles::message).value<std::string>());
        return cells;
    }
};

// A drag the designer gives up leaves the map, the palette and the undo history
// exactly as before, and no picture behind: the preview goes however the drag ends,
// from the palette as from the map.
TEST_P(Given_up, leaves_everything_as_it_was)
{
    ASSERT_TRUE(placed);
    auto const& [ending, from_palette] = GetParam();
    std::string const model = model_bytes();
    std::vector<Object_ptr> const order = objects();
    std::vector<QString> const history = records();
    std::vector<QString> redo;
    stack.redo_descriptions(&redo);
    std::vector<std::string> const cells = palette_cells();
    QWidget* const panel = shown_panel();
    Tool_base* const tool = window.current_tool();

    auto const run = [this, ending = ending](QDrag& drag) { ending.events(*this, *drag.mimeData()); };
    if (from_palette) {
        window.object_palette()->run_drag = run;
        press_palette_cell("minihero_human");
    } else {
        window.run_drag = run;
        drag_placed(placed);
    }

    EXPECT_EQ(model_bytes(), model);
    EXPECT_EQ(objects(), order);
    EXPECT_EQ(records(), history);
    std::vector<QString> redo_after;
    stack.redo_descriptions(&redo_after);
    EXPECT_EQ(redo_after, redo);
    EXPECT_TRUE(stack.is_saved());
    EXPECT_FALSE(stack.has_pending());
    EXPECT_EQ(palette_cells(), cells);
    EXPECT_EQ(shown_panel(), panel);
    EXPECT_EQ(window.current_tool(), tool);
    EXPECT_EQ(previews(), 0);
    Drag_tool::Drag_state const& state = window.drag_tool()->drag;
    EXPECT_FALSE(state.object);
    EXPECT_FALSE(state.preview);
    EXPECT_FALSE(state.dragging);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Drags, Given_up, testing::Combine(testing::ValuesIn(endings), testing::Bool()),
                         [](testing::TestParamInfo<std::tuple<Ending, bool>> const& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_from_the_palette" : "_from_the_map");
                         });

// A drag that the window never heard end leaves nothing for the next one to show, and
// a map closed under a preview takes it along.
TEST_F(Placed_hero, a_preview_goes_with_the_next_drag_and_with_the_map)
{
    QMimeData object;
    object.setData(world_object_format, palette_bytes("minihero_human"));
    choose_object_tool();
    ASSERT_TRUE(send_drag(QEvent::GraphicsSceneDragEnter, object, QPoint(6, 6), &window));
    send_drag(QEvent::GraphicsSceneDragMove, object, QPoint(6, 7), &window);
    ASSERT_EQ(previews(), 1);
    QMimeData text;
    text.setText("Knight");
    EXPECT_FALSE(send_drag(QEvent::GraphicsSceneDragEnter, text, QPoint(6, 7), &window));
    EXPECT_EQ(previews(), 0);

    send_drag(QEvent::GraphicsSceneDragEnter, object, QPoint(6, 6), &window);
    send_drag(QEvent::GraphicsSceneDragMove, object, QPoint(6, 7), &window);
    ASSERT_EQ(previews(), 1);
    files.close_map();
    files.new_map(QSize(12, 12));
    EXPECT_EQ(previews(), 0);
    EXPECT_TRUE(drop(palette_bytes("minihero_human"), QPoint(6, 7)));
    EXPECT_EQ(previews(), 0);
}

// ---------------------------------------------------------------- panels and keys

// Escape, pressed to give up a drag or close a popup, reaches the panel shown: it stays.
TEST_F(Window_tools, escape_in_a_tool_panel_leaves_it_shown)
{
    for (char const* tool : {"action_tool_terrain", "action_tool_river", "action_tool_road", "action_tool_eraser",
                             "action_tool_obstacle", ""}) {
        if (*tool)
            trigger(tool);
        else
            choose_object_tool();
        QWidget* const panel = shown_panel();
        ASSERT_TRUE(panel->isVisible()) << tool;
        // The key goes to the widget with the focus and, unused, on to its parents.
        QWidget* const focus = *tool ? static_cast<QWidget*>(panel->findChild<QToolButton*>())
                                     : window.object_palette()->findChild<QTableWidget*>("table_objects");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &escape);
        EXPECT_EQ(shown_panel(), panel) << tool;
        EXPECT_TRUE(panel->isVisible()) << tool;
    }
}

// No live keyboard state before the window: the one the window makes at its start
// must see C pressed before the first drag of the session.
struct Fresh_keyboard {
    Fresh_keyboard() { delete qApp->findChild<Live_key_state*>(); }
};

struct Window_keys : testing::Test, Fresh_keyboard, Window_gestures {};

TEST_F(Window_keys, the_first_drag_of_a_session_copies_with_c_held)
{
    Object_ptr const hero = place("minihero_human", QPoint(3, 3));
    Key_state::install(nullptr); // the live keyboard, not the fake
    key(QEvent::KeyPress, Qt::Key_C);
    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(7, 7)); };
    drag_placed(hero);
    key(QEvent::KeyRelease, Qt::Key_C);
    ASSERT_FALSE(records().empty());
    EXPECT_TRUE(records().back().startsWith("Copy ")) << records().back().toStdString();
    EXPECT_TRUE(map.has_object(hero));
}

// Strokes of the river and road panels, one tile at a time along a row.
struct Stream_strokes : Window_tools {
    // Brushes cover only what the view shows: the whole map here.
    Stream_strokes() { window.view_map->viewport()->resize(12 * 32, 12 * 32); }
    void stroke_row(int y, int from_x, int to_x)
    {
        window.scene->mouse_press_sig(centre(QPoint(from_x, y)), QPoint(), Qt::LeftButton);
        for (int x = from_x + 1; x <= to_x; ++x)
            window.scene->mouse_move_sig(centre(QPoint(x, y)), QPoint());
        window.scene->mouse_release_sig(centre(QPoint(to_x, y)), QPoint(), Qt::LeftButton);
    }
    std::vector<Korvane::Stream> streams(QPoint const& tile)
    {
        std::vector<Korvane::Stream> out;
        map.get_streams(tile, &out);
        return out;
    }
};

TEST_F(Stream_strokes, a_river_replaces_a_road_and_skips_a_forbidden_tile_silently)
{
    edit([&] { window.add_stream_callback(Korvane::Road_dirt, QPoint(3, 2)); });
    map.set_terrain(Korvane::Ocean, QPoint(5, 2));
    trigger("action_tool_river");
    trigger("action_river_clear");
    messages.clear();
    stroke_row(2, 2, 6);
    for (int x : {2, 3, 4, 6})
        EXPECT_EQ(streams(QPoint(x, 2)), std::vector<Korvane::Stream>{Korvane::River_clear}) << x;
    EXPECT_TRUE(streams(QPoint(5, 2)).empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(Stream_strokes, the_eraser_removes_every_stream_of_its_group)
{
    edit([&] {
        for (int s = 0; s < Korvane::stream_count; ++s)
            window.add_stream_callback(Korvane::Stream(s), QPoint(1 + s, 2));
    });
    trigger("action_tool_river");
    trigger("action_eraser_river");
    stroke_row(2, 1, 7);
    for (int s = 0; s < Korvane::stream_count; ++s) {
        bool const river = s < Korvane::Road_dirt;
        EXPECT_EQ(streams(QPoint(1 + s, 2)).empty(), river) << s;
    }
    EXPECT_EQ(records().back(), "Remove Rivers");
    trigger("action_tool_road");
    trigger("action_eraser_road");
    stroke_row(2, 1, 7);
    for (int s = 0; s < Korvane::stream_count; ++s)
        EXPECT_TRUE(streams(QPoint(1 + s, 2)).empty()) << s;
    EXPECT_EQ(records().back(), "Remove Roads");
}

// A stroke over (3, 2) that removes streams there, with the actions that choose it.
struct Stream_removal {
    char const* name;
    std::vector<char const*> actions;
};

void PrintTo(Stream_removal const& c, std::ostream* os)
{
    *os << c.name;
}

struct Removing_stroke : Stream_strokes, testing::WithParamInterface<Stream_removal> {};

// The map file keeps a tile's first stream: whichever stroke removes streams from a tile
// holding a river and then a road, its undo gives the tile both back in that order.
TEST_P(Removing_stroke, undone_gives_the_tile_its_streams_back_in_order)
{
    QPoint const tile(3, 2);
    std::vector<Korvane::Stream> const held{Korvane::River_clear, Korvane::Road_dirt};
    edit([&] {
        for (Korvane::Stream stream : held)
            window.add_stream_callback(stream, tile);
    });
    std::string const model = model_bytes();
    for (char const* action : GetParam().actions)
        trigger(action);
    stroke_row(tile.y(), tile.x(), tile.x());
    ASSERT_NE(streams(tile), held);
    trigger("action_undo");
    EXPECT_EQ(streams(tile), held);
    EXPECT_EQ(model_bytes(), model);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, Removing_stroke,
    testing::Values(Stream_removal{"river_eraser", {"action_tool_river", "action_eraser_river"}},
                    Stream_removal{"road_brush_replacing_the_first", {"action_tool_road", "action_road_cobblestone"}},
                    Stream_removal{"area_eraser", {"action_tool_eraser", "action_eraser_brush_1x1"}},
                    Stream_removal{"ocean_painted_over", {"action_tool_terrain", "action_terrain_brush_1x1",
                                                          "action_terrain_ocean"}}),
    [](testing::TestParamInfo<Stream_removal> const& info) { return info.param.name; });

// A mage tower: 2 x 3 with its trigger at (1, 2), so a cursor on (11, 12) puts its top
// left on (10, 10).
struct Mage_tower : Window_tools {
    Mage_tower()
    {
        files.close_map();
        files.new_map(QSize(16, 16));
        bytes = palette_bytes("object_mage_tower");
        choose_object_tool();
    }
    Object_ptr only_object()
    {
        EXPECT_EQ(objects().size(), 1u);
        return objects().empty() ? Object_ptr() : objects().front();
    }
    QByteArray bytes;
};

TEST_F(Mage_tower, the_preview_stands_over_the_scene_stays_on_a_forbidden_tile_and_hides_off_the_map)
{
    QMimeData data;
    data.setData(world_object_format, bytes);
    ASSERT_TRUE(send_drag(QEvent::GraphicsSceneDragEnter, data, QPoint(5, 5), &window));
    Drag_tool::Drag_state const& state = window.drag_tool()->drag;
    ASSERT_TRUE(state.preview);
    EXPECT_EQ(state.preview->zValue(), Korvane::World_scene::foreground_zvalue + 1.0);
    EXPECT_TRUE(state.preview->isVisible());
    EXPECT_TRUE(send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(5, 6), &window));
    EXPECT_TRUE(state.can_drop);
    // The footprint would leave the map: the preview stays, the drop is refused.
    EXPECT_FALSE(send_drag(QEvent::GraphicsSceneDragMove, data, QPoint(0, 0), &window));
    EXPECT_TRUE(state.preview->isVisible());
    EXPECT_FALSE(state.can_drop);
    // Off the map, in the margin around it.
    QGraphicsSceneDragDropEvent off(QEvent::GraphicsSceneDragMove);
    off.setMimeData(&data);
    off.setSource(&window);
    off.setScenePos(QPointF(-40, -40));
    off.setProposedAction(Qt::MoveAction);
    QCoreApplication::sendEvent(window.scene, &off);
    ASSERT_TRUE(state.preview);
    EXPECT_FALSE(state.preview->isVisible());
    EXPECT_FALSE(state.can_drop);
    EXPECT_FALSE(off.isAccepted());
}

TEST_F(Mage_tower, descriptions_give_trigger_tiles)
{
    EXPECT_TRUE(drop(bytes, QPoint(11, 12)));
    Object_ptr const tower = only_object();
    ASSERT_TRUE(tower);
    EXPECT_EQ(map.object_position(tower), QPoint(10, 10));
    EXPECT_EQ(records().back(), "Place Mage tower at (11, 12)");

    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(5, 6)); };
    drag_placed(tower);
    Object_ptr const moved = only_object();
    ASSERT_TRUE(moved);
    EXPECT_EQ(map.object_position(moved), QPoint(4, 4));
    EXPECT_EQ(records().back(), "Move Mage tower from (11, 12) to (5, 6)");

    keys.keys.insert(Qt::Key_C);
    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(8, 13)); };
    drag_placed(moved);
    EXPECT_EQ(records().back(), "Copy Mage tower from (5, 6) to (8, 13)");
}

}

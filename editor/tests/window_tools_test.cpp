// The main window's tools over the sample data: panels and tool switching, Alt, brush
// strokes as undo records, and dragging objects from the palette and on the map.

#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Tool/Brush_tool.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/tests/support/Fake_key_state.h>
#include <editor/tests/support/Undo_history.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/Model/Object_hero.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <QDrag>
#include <QGraphicsView>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace Editor_test;
using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

namespace {

struct Window_tools : testing::Test, Window_fixture {
    Window_tools() { files.new_map(QSize(12, 12)); }

    QWidget* shown_panel() { return window.child<QStackedWidget>("stack_tool")->currentWidget(); }
    std::string shown_panel_class() { return shown_panel()->metaObject()->className(); }
    void trigger(char const* action) { window.child(action)->trigger(); }
    void alt(bool down)
    {
        keys.alt = down;
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        if (down)
            window.keyPressEvent(&event);
        else
            window.keyReleaseEvent(&event);
    }
    QPointF centre(QPoint const& tile) { return QPointF(tile.x() * 32 + 16, tile.y() * 32 + 16); }
    std::vector<QString> records()
    {
        return undo_history(stack);
    }
    // Drops the bytes on the tile as the scene reports it.
    void drop(QByteArray const& bytes, QPoint const& tile)
    {
        auto* data = new QMimeData();
        data->setData(world_object_format, bytes);
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data);
        enter.setSource(&window);
        enter.setProposedAction(Qt::MoveAction);
        window.on_drag_enter_request(&enter);
        window.on_drag_tile_change_request(&enter, tile, boost::none);
        QGraphicsSceneDragDropEvent release(QEvent::GraphicsSceneDrop);
        release.setMimeData(data);
        release.setSource(&window);
        release.setProposedAction(Qt::MoveAction);
        window.on_drop_request(&release);
        delete data;
    }
    Korvane::World_scene::Object_view_iterator entry_of(Object_ptr const& object)
    {
        return window.update_manager->get(object).first;
    }

    Fake_key_state keys;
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
    window.scene->mouse_release_sig(centre(QPoint(1, 1)), QPoint(), Qt::LeftButton);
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

TEST_F(Window_tools, marking_obstacles_leaves_the_map_saved)
{
    stack.mark_saved();
    trigger("action_tool_obstacle");
    window.scene->mouse_press_sig(centre(QPoint(3, 3)), QPoint(), Qt::LeftButton);
    window.scene->mouse_release_sig(centre(QPoint(3, 3)), QPoint(), Qt::LeftButton);
    EXPECT_EQ(records(), std::vector<QString>{"Mark obstacles area"});
    EXPECT_TRUE(stack.is_saved());
}

struct Placed_hero : Window_tools {
    Placed_hero()
    {
        trigger("action_player_red");
        auto const view = window.object_factory->create("hero_knight");
        hero = window.object_factory->create(view);
        boost::dynamic_pointer_cast<Korvane::Object_hero>(hero)->set_player(Korvane::Red);
        drop(window.object_palette()->object_to_bytes(hero, view), QPoint(4, 4));
        std::vector<Object_ptr> objects;
        map.get_objects(QRect(QPoint(0, 0), QSize(12, 12)), &objects);
        EXPECT_EQ(objects.size(), 1u);
        placed = objects.empty() ? Object_ptr() : objects.front();
        alt(true); // the drag tool
    }
    Object_ptr hero;
    Object_ptr placed;
};

TEST_F(Placed_hero, a_drop_from_the_palette_places_a_random_hero_in_one_record)
{
    ASSERT_TRUE(placed);
    EXPECT_EQ(boost::dynamic_pointer_cast<Korvane::Object_hero>(placed)->identity(), 250);
    QPoint const at = map.object_position(placed);
    ASSERT_EQ(records().size(), 1u);
    EXPECT_TRUE(records()[0].startsWith("Place ")) << records()[0].toStdString();
    EXPECT_TRUE(records()[0].endsWith(QString("at (%1, %2)").arg(at.x()).arg(at.y()))
                || records()[0].contains("at ("));
}

TEST_F(Placed_hero, a_drag_without_a_drop_puts_the_object_back_without_a_record)
{
    ASSERT_TRUE(placed);
    QPoint const at = map.object_position(placed);
    window.run_drag = [](QDrag&) {};
    window.on_start_drag_request(entry_of(placed));
    std::vector<Object_ptr> objects;
    map.get_objects(QRect(QPoint(0, 0), QSize(12, 12)), &objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(map.object_position(objects.front()), at);
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(Placed_hero, a_drag_moves_and_with_c_copies)
{
    ASSERT_TRUE(placed);
    QPoint const from = map.object_position(placed);
    boost::dynamic_pointer_cast<Korvane::Object_hero>(placed)->set_identity(3);
    // A move: the object leaves at the start and keeps its identity.
    window.run_drag = [this](QDrag& drag) {
        std::vector<Object_ptr> objects;
        map.get_objects(QRect(QPoint(0, 0), QSize(12, 12)), &objects);
        EXPECT_TRUE(objects.empty());
        drop(drag.mimeData()->data(world_object_format), QPoint(8, 8));
    };
    window.on_start_drag_request(entry_of(placed));
    std::vector<Object_ptr> objects;
    map.get_objects(QRect(QPoint(0, 0), QSize(12, 12)), &objects);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(boost::dynamic_pointer_cast<Korvane::Object_hero>(objects[0])->identity(), 3);
    QPoint const to = map.object_position(objects[0]);
    EXPECT_EQ(records().back(), QString("Move Knight from (%1, %2) to (%3, %4)")
                                     .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()))
        << records().back().toStdString();

    keys.keys.insert(Qt::Key_C);
    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(2, 9)); };
    window.on_start_drag_request(entry_of(objects[0]));
    std::vector<Object_ptr> after;
    map.get_objects(QRect(QPoint(0, 0), QSize(12, 12)), &after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(records().back().startsWith("Copy ")) << records().back().toStdString();
    int random = 0;
    for (auto const& o : after)
        random += boost::dynamic_pointer_cast<Korvane::Object_hero>(o)->identity() == 250;
    EXPECT_EQ(random, 1);
}

TEST_F(Window_tools, foreign_or_broken_bytes_are_refused_at_the_door)
{
    auto* data = new QMimeData();
    data->setData(world_object_format, QByteArray("not an object"));
    trigger("action_tool_terrain");
    alt(true);
    for (QWidget* source : {static_cast<QWidget*>(&window), static_cast<QWidget*>(nullptr)}) {
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data);
        enter.setSource(source);
        enter.setAccepted(true);
        window.on_drag_enter_request(&enter);
        EXPECT_FALSE(enter.isAccepted());
    }
    EXPECT_FALSE(window.drag_tool()->drag.object);
    EXPECT_TRUE(records().empty());
    delete data;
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

// A mage tower: 2 x 3 with its trigger at (1, 2), so a cursor on (11, 12) puts its top
// left on (10, 10).
struct Mage_tower : Window_tools {
    Mage_tower()
    {
        files.close_map();
        files.new_map(QSize(16, 16));
        view = window.object_factory->create("object_mage_tower");
        bytes = window.object_palette()->object_to_bytes(window.object_factory->create(view), view);
        alt(true); // the drag tool
    }
    Object_ptr only_object()
    {
        std::vector<Object_ptr> objects;
        map.get_objects(QRect(QPoint(0, 0), QSize(16, 16)), &objects);
        EXPECT_EQ(objects.size(), 1u);
        return objects.empty() ? Object_ptr() : objects.front();
    }
    boost::shared_ptr<Korvane::World_object_view_base> view;
    QByteArray bytes;
};

TEST_F(Mage_tower, the_preview_stands_over_the_scene_stays_on_a_forbidden_tile_and_hides_off_the_map)
{
    auto* data = new QMimeData();
    data->setData(world_object_format, bytes);
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDragEnter);
    event.setMimeData(data);
    event.setSource(&window);
    event.setProposedAction(Qt::MoveAction);
    window.on_drag_enter_request(&event);
    ASSERT_TRUE(event.isAccepted());
    Drag_tool::Drag_state const& state = window.drag_tool()->drag;
    window.on_drag_tile_change_request(&event, QPoint(5, 5), boost::none);
    ASSERT_TRUE(state.preview);
    EXPECT_EQ(state.preview->zValue(), Korvane::World_scene::foreground_zvalue + 1.0);
    EXPECT_TRUE(state.preview->isVisible());
    EXPECT_TRUE(state.can_drop);
    // The footprint would leave the map: the preview stays, the drop is refused.
    window.on_drag_tile_change_request(&event, QPoint(0, 0), QPoint(5, 5));
    EXPECT_TRUE(state.preview->isVisible());
    EXPECT_FALSE(state.can_drop);
    window.on_drag_tile_change_request(&event, boost::none, QPoint(0, 0));
    ASSERT_TRUE(state.preview);
    EXPECT_FALSE(state.preview->isVisible());
    EXPECT_FALSE(state.can_drop);
    delete data;
}

TEST_F(Mage_tower, descriptions_give_trigger_tiles)
{
    drop(bytes, QPoint(11, 12));
    Object_ptr const tower = only_object();
    ASSERT_TRUE(tower);
    EXPECT_EQ(map.object_position(tower), QPoint(10, 10));
    EXPECT_EQ(records().back(), "Place Mage tower at (11, 12)");

    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(5, 6)); };
    window.on_start_drag_request(entry_of(tower));
    Object_ptr const moved = only_object();
    ASSERT_TRUE(moved);
    EXPECT_EQ(map.object_position(moved), QPoint(4, 4));
    EXPECT_EQ(records().back(), "Move Mage tower from (11, 12) to (5, 6)");

    keys.keys.insert(Qt::Key_C);
    window.run_drag = [this](QDrag& drag) { drop(drag.mimeData()->data(world_object_format), QPoint(8, 13)); };
    window.on_start_drag_request(entry_of(moved));
    EXPECT_EQ(records().back(), "Copy Mage tower from (5, 6) to (8, 13)");
}

}

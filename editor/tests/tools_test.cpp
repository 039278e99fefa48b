// The editing tools over a real map scene: which scene signal reaches which handler,
// brush placement and strokes, area strokes, the scroll timer and the drag tool.

#include <editor/Src/View/Standard/Tool/Area_brush_tool.h>
#include <editor/Src/View/Standard/Tool/Brush_tool.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/Src/View/Standard/Tool/Rect_area_brush.h>
#include <editor/Src/View/Standard/Tool/Rect_brush.h>
#include <editor/Src/View/Standard/Tool/Tool_base.h>

#include <engine/tests/support/Scene_stubs.h>

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Korvane::Dependency_values;
using Korvane::World_scene;
using korvane_test::object_view;
using korvane_test::still;

namespace {

// Tile size in scene pixels, shared by the fixture's scene and every brush below.
QSizeF const tile(32, 32);

// A 32 x 32 map of 32-pixel tiles in a 200 x 200 view, so it scrolls.
struct Scene_test : ::testing::Test {
    // The view is shown without appearing on screen so its viewport gets real geometry; 32 x 32
    // tiles of 32 pixels make the 1024-pixel scene rectangle, which a 200 x 200 view can only show
    // part of, so both scroll bars get a range.
    Scene_test()
    {
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(200, 200);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        scene.init(tile, QSize(32, 32));
        view.setSceneRect(0, 0, 1024, 1024);
    }

    QGraphicsView view;
    // Declared after view so it is built after the view and destroyed before it.
    World_scene scene{nullptr, &view, nullptr};
};

// Records the slot number of every handler that runs.
struct Recording_tool : Tool_base {
    explicit Recording_tool(World_scene* s) : Tool_base(s) {}
    void activate() override { heard.push_back(1); }
    void deactivate() override { heard.push_back(2); }
    void on_mouse_leave() override { heard.push_back(3); }
    void on_mouse_enter() override { heard.push_back(4); }
    void on_tile_leave(QPoint const&) override { heard.push_back(5); }
    void on_tile_enter(QPoint const&) override { heard.push_back(6); }
    void on_mouse_move(Position const&, QPoint const&) override { heard.push_back(7); }
    void on_mouse_press(Position const&, QPoint const&, Qt::MouseButton) override { heard.push_back(8); }
    void on_mouse_release(Position const&, QPoint const&, Qt::MouseButton) override { heard.push_back(9); }
    void on_mouse_double_click(Position const&, QPoint const&, Qt::MouseButton) override { heard.push_back(10); }
    void on_object_view_mouse_leave(Object_view_handle) override { heard.push_back(11); }
    void on_object_view_mouse_enter(Object_view_handle) override { heard.push_back(12); }
    void on_object_view_mouse_press(Position const&, QPoint const&, Qt::MouseButton, Object_view_handle) override
    {
        heard.push_back(13);
    }
    void on_object_view_mouse_release(Position const&, QPoint const&, Qt::MouseButton, Object_view_handle) override
    {
        heard.push_back(14);
    }
    void on_object_view_mouse_double_click(Position const&, QPoint const&, Qt::MouseButton,
                                           Object_view_handle) override
    {
        heard.push_back(15);
    }
    void on_object_view_context_menu(Position const&, QPoint const&, Object_view_handle) override
    {
        heard.push_back(16);
    }
    void on_key_press(QKeyEvent*) override { heard.push_back(17); }
    void on_key_release(QKeyEvent*) override { heard.push_back(18); }
    void on_drag_leave(QGraphicsSceneDragDropEvent*) override { heard.push_back(19); }
    void on_drag_enter(QGraphicsSceneDragDropEvent*) override { heard.push_back(20); }
    void on_drag_move(QGraphicsSceneDragDropEvent*) override { heard.push_back(21); }
    void on_drag_tile_change(QGraphicsSceneDragDropEvent*, Tile const&, Tile const&) override { heard.push_back(22); }
    void on_drop(QGraphicsSceneDragDropEvent*) override { heard.push_back(23); }
    void on_selection_changed() override { heard.push_back(24); }
    std::vector<int> heard;
};

// Overrides no handler, so every signal reaches the base's empty ones.
struct Silent_tool : Tool_base {
    explicit Silent_tool(World_scene* s) : Tool_base(s) {}
};

// Emits scene signal member k, in member order.
void emit_member(World_scene& s, int k, World_scene::Object_view_iterator v)
{
    // Arguments shared by every member; the pointer arguments are null, which the handlers under
    // test never dereference.
    World_scene::Position const p = QPointF(1, 1);
    QPoint const g(1, 1);
    Qt::MouseButton const b = Qt::LeftButton;
    std::vector<std::function<void ()>> const members = {
        [&] { s.mouse_leave_sig(); },
        [&] { s.mouse_enter_sig(); },
        [&] { s.tile_leave_sig(g); },
        [&] { s.tile_enter_sig(g); },
        [&] { s.mouse_move_sig(p, g); },
        [&] { s.mouse_press_sig(p, g, b); },
        [&] { s.mouse_release_sig(p, g, b); },
        [&] { s.mouse_double_click_sig(p, g, b); },
        [&] { s.object_view_mouse_leave_sig(v); },
        [&] { s.object_view_mouse_enter_sig(v); },
        [&] { s.object_view_mouse_press_sig(p, g, b, v); },
        [&] { s.object_view_mouse_release_sig(p, g, b, v); },
        [&] { s.object_view_mouse_double_click_sig(p, g, b, v); },
        [&] { s.object_view_context_menu_sig(p, g, v); },
        [&] { s.key_press_sig(nullptr); },
        [&] { s.key_release_sig(nullptr); },
        [&] { s.drag_leave_sig(nullptr); },
        [&] { s.drag_enter_sig(nullptr); },
        [&] { s.drag_move_sig(nullptr); },
        [&] { s.drag_tile_change_sig(nullptr, World_scene::Tile(), World_scene::Tile()); },
        [&] { s.drop_sig(nullptr); },
        [&] { s.context_menu_sig(nullptr); },
        [&] { s.selection_changed_sig(); },
    };
    // k must lie within 0 to 22, the 23 members listed above; the list is rebuilt on each call.
    members[std::size_t(k)]();
}

using Tool_binding = Scene_test;

TEST_F(Tool_binding, handler_slot_three_plus_k_hears_member_k_and_no_tool_hears_the_context_menu)
{
    // An object view gives the object signals a real iterator to carry.
    auto const v = scene.add_object_view(object_view("A", {"y"}, still(Qt::red)), QPoint(0, 0),
                                         Dependency_values(), 0);
    Recording_tool tool(&scene);
    tool.connect();
    for (int k = 0; k <= 22; ++k) {
        tool.heard.clear();
        emit_member(scene, k, v);
        // Member k reaches handler 3 + k up to k = 20, so k = 0 (mouse leave) gives 3 and k = 20
        // (drop) gives 23; member 21, the context menu, reaches no handler; member 22, selection
        // change, gives 24, one past 23 because of that gap.
        if (k <= 20)
            EXPECT_EQ(tool.heard, std::vector<int>{3 + k}) << "member " << k;
        else if (k == 21)
            EXPECT_TRUE(tool.heard.empty()) << "context menu";
        else
            EXPECT_EQ(tool.heard, std::vector<int>{24}) << "selection";
    }
    tool.disconnect();
}

TEST_F(Tool_binding, disconnect_deactivates_once_and_then_nothing_arrives)
{
    auto const v = scene.add_object_view(object_view("A", {"y"}, still(Qt::red)), QPoint(0, 0),
                                         Dependency_values(), 0);
    Recording_tool tool(&scene);
    tool.connect();
    tool.heard.clear();
    tool.disconnect();
    // Disconnecting runs deactivate exactly once and nothing else.
    EXPECT_EQ(tool.heard, std::vector<int>{2});
    tool.heard.clear();
    for (int k = 0; k <= 22; ++k)
        emit_member(scene, k, v);
    // After disconnecting, none of the 23 members reaches the tool.
    EXPECT_TRUE(tool.heard.empty());
    tool.disconnect(); // harmless twice
}

// The base's handlers do nothing: a tool that overrides none hears every member
// without touching the scene, and a tool bound behind it still hears each one.
TEST_F(Tool_binding, a_tool_of_empty_handlers_swallows_everything)
{
    auto const v = scene.add_object_view(object_view("A", {"y"}, still(Qt::red)), QPoint(0, 0),
                                         Dependency_values(), 0);
    // Item count before the silent tool connects; it must be the same after every member has been
    // emitted.
    int const items = static_cast<int>(scene.items().size());
    Silent_tool tool(&scene);
    tool.connect();
    Recording_tool behind(&scene);
    behind.connect();
    for (int k = 0; k <= 22; ++k) {
        behind.heard.clear();
        emit_member(scene, k, v);
        // The silent tool, connected first, does not stop delivery: the second tool hears one
        // handler per member, except the context menu which no handler takes.
        EXPECT_EQ(behind.heard.size(), k == 21 ? 0u : 1u) << "member " << k;
    }
    EXPECT_EQ(items, static_cast<int>(scene.items().size()));
    // Empty handlers must not select anything either.
    EXPECT_TRUE(scene.selectedItems().isEmpty());
    behind.disconnect();
    tool.disconnect();
}

// ---- Brushes ----

struct Placement_case {
    // A brush size in tiles, a pointer position in scene pixels, the bounds the brush must stay
    // inside, and the tiles it must cover.
    QSize size;
    QPointF point;
    QRectF bounds;
    QRect tiles;
};

TEST(Rect_brush, placement_table)
{
    // A 255-pixel square covers tiles 0 to 7 in each direction.
    QRectF const map(0, 0, 255, 255); // 8 x 8 visible tiles
    // A 2 x 2 brush centres on the tile corner nearest the point: at 116 (tile 3, 20 pixels in)
    // the nearest corner is 128, giving tiles 3 and 4; at 106 it is 96, giving 2 and 3. A 4 x 4 at
    // 250 would start at tile 6 and is pushed back to 4 to stay inside the bounds; with bounds 64
    // to 159, a start of 4 moves to 3 and a start of 0 moves to 2.
    std::vector<Placement_case> const cases = {
        {QSize(1, 1), QPointF(50, 70), map, QRect(1, 2, 1, 1)},
        {QSize(1, 1), QPointF(63.9, 0), map, QRect(1, 0, 1, 1)},
        {QSize(2, 2), QPointF(32 * 3 + 20, 32 * 3 + 20), map, QRect(3, 3, 2, 2)},
        {QSize(2, 2), QPointF(32 * 3 + 10, 32 * 3 + 10), map, QRect(2, 2, 2, 2)},
        {QSize(2, 2), QPointF(10, 10), map, QRect(0, 0, 2, 2)},
        {QSize(4, 4), QPointF(32 * 2 + 5, 32 * 2 + 5), map, QRect(0, 0, 4, 4)},
        {QSize(4, 4), QPointF(250, 250), map, QRect(4, 4, 4, 4)},
        {QSize(4, 4), QPointF(32 * 7 + 1, 40), map, QRect(4, 0, 4, 4)},
        {QSize(2, 2), QPointF(150, 150), QRectF(64, 64, 95, 95), QRect(3, 3, 2, 2)},
        {QSize(2, 2), QPointF(40, 40), QRectF(64, 64, 95, 95), QRect(2, 2, 2, 2)},
    };
    for (Placement_case const& c : cases) {
        Rect_brush brush(c.size, tile);
        QRegion tiles;
        brush.place(c.point, c.bounds, &tiles);
        EXPECT_EQ(tiles, QRegion(c.tiles)) << c.point.x() << "," << c.point.y();
        // The outline sits on the pixel corner of the first covered tile, for example (96, 96) for
        // tiles starting at 3.
        EXPECT_EQ(brush.outline_item()->pos(), QPointF(c.tiles.left() * 32, c.tiles.top() * 32));
    }
    Rect_brush brush(QSize(2, 2), tile);
    auto* outline = static_cast<QGraphicsRectItem*>(brush.outline_item());
    // Two tiles span 64 pixels, and the outline rectangle is one pixel less in each direction.
    EXPECT_EQ(outline->rect(), QRectF(0, 0, 63, 63));
    EXPECT_EQ(outline->pen().color(), QColor(214, 173, 231, 255));
    EXPECT_EQ(outline->zValue(), World_scene::foreground_zvalue);
}

TEST(Rect_area_brush, a_rectangle_dragged_either_way_is_the_same)
{
    Rect_area_brush brush(tile);
    QRegion forward, backward;
    // Tiles run from column 40/32 = 1 to 200/32 = 6 and from row 20/32 = 0 to 100/32 = 3,
    // whichever corner the drag starts at: 6 x 4 tiles, 192 x 128 pixels, so a 191 x 127 outline.
    brush.place(QPointF(40, 100), QPointF(200, 20), QRectF(), &forward);
    QPointF const forward_pos = brush.outline_item()->pos();
    brush.place(QPointF(200, 20), QPointF(40, 100), QRectF(), &backward);
    EXPECT_EQ(forward, QRegion(QRect(QPoint(1, 0), QPoint(6, 3))));
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(brush.outline_item()->pos(), forward_pos);
    EXPECT_EQ(static_cast<QGraphicsRectItem*>(brush.outline_item())->rect(), QRectF(0, 0, 191, 127));
}

// Every signal of a stroke tool, logged.
struct Stroke_log {
    // Connects to all three stroke signals of the tool and keeps what each one sends.
    explicit Stroke_log(Stroke_tool& tool)
    {
        tool.stroke_begin_sig.connect([this] { ++begins; });
        tool.stroke_change_sig.connect([this](QRegion const& r) { changes.push_back(r); });
        tool.stroke_end_sig.connect([this](QRegion const& r) { ends.push_back(r); });
    }
    int begins = 0;
    std::vector<QRegion> changes;
    std::vector<QRegion> ends;
};

using Brush_tools = Scene_test;

TEST_F(Brush_tools, a_stroke_reports_only_new_tiles_and_ends_with_each_tile_once)
{
    Brush_tool tool(&scene, new Rect_brush(QSize(2, 2), tile));
    Stroke_log log(tool);
    tool.connect();
    tool.activate();
    QPoint const g;
    // Moving before a press shows the brush but reports no change.
    scene.mouse_move_sig(QPointF(20, 20), g);
    EXPECT_TRUE(log.changes.empty());
    // At (20, 20) the 2 x 2 brush centres on corner (32, 32) and covers tiles 0 to 1, which is the
    // first change; at (52, 20) it covers columns 1 to 2, and only column 2 is new, the second
    // change; the move back and the move to (52, 24) cover only tiles already reported, so no
    // change follows, and the end reports the union, 3 x 2 tiles.
    scene.mouse_press_sig(QPointF(20, 20), g, Qt::LeftButton);
    EXPECT_TRUE(tool.pressed());
    scene.mouse_move_sig(QPointF(52, 20), g);  // one column further
    scene.mouse_move_sig(QPointF(20, 20), g);  // back over covered tiles
    scene.mouse_move_sig(QPointF(52, 24), g);
    scene.mouse_release_sig(QPointF(52, 24), g, Qt::LeftButton);
    EXPECT_EQ(log.begins, 1);
    ASSERT_EQ(log.changes.size(), 2u);
    EXPECT_EQ(log.changes[0], QRegion(0, 0, 2, 2));
    EXPECT_EQ(log.changes[1], QRegion(2, 0, 1, 2));
    ASSERT_EQ(log.ends.size(), 1u);
    EXPECT_EQ(log.ends[0], QRegion(0, 0, 3, 2));
    EXPECT_FALSE(tool.pressed());
    tool.disconnect();
}

TEST_F(Brush_tools, a_right_press_changes_nothing)
{
    Brush_tool tool(&scene, new Rect_brush(QSize(1, 1), tile));
    Area_brush_tool area(&scene, new Rect_area_brush(tile));
    Stroke_log log(tool);
    Stroke_log area_log(area);
    tool.connect();
    area.connect();
    // Both a brush tool and an area tool are connected, and the right button starts a stroke on
    // neither.
    scene.mouse_press_sig(QPointF(20, 20), QPoint(), Qt::RightButton);
    scene.mouse_move_sig(QPointF(90, 20), QPoint());
    scene.mouse_release_sig(QPointF(90, 20), QPoint(), Qt::RightButton);
    EXPECT_FALSE(tool.pressed());
    EXPECT_FALSE(area.pressed());
    EXPECT_EQ(log.begins + area_log.begins, 0);
    EXPECT_TRUE(log.changes.empty() && log.ends.empty() && area_log.changes.empty() && area_log.ends.empty());
    tool.disconnect();
    area.disconnect();
}

TEST_F(Brush_tools, an_area_stroke_reports_the_whole_rectangle_and_shows_it_only_while_stroking)
{
    Area_brush_tool tool(&scene, new Rect_area_brush(tile));
    Stroke_log log(tool);
    tool.connect();
    tool.activate();
    // The press at (150, 90) reports its single tile (4, 2); the move reports the whole rectangle
    // back to tile (0, 0) rather than only the new tiles, and the end repeats that rectangle.
    scene.mouse_press_sig(QPointF(150, 90), QPoint(), Qt::LeftButton);
    scene.mouse_move_sig(QPointF(10, 10), QPoint());
    scene.mouse_release_sig(QPointF(10, 10), QPoint(), Qt::LeftButton);
    ASSERT_EQ(log.changes.size(), 2u);
    EXPECT_EQ(log.changes[0], QRegion(4, 2, 1, 1));
    EXPECT_EQ(log.changes[1], QRegion(QRect(QPoint(0, 0), QPoint(4, 2))));
    ASSERT_EQ(log.ends.size(), 1u);
    EXPECT_EQ(log.ends[0], log.changes[1]);
    tool.disconnect();
}

TEST_F(Brush_tools, the_outline_leaves_the_scene_on_deactivation_and_leave)
{
    auto* brush = new Rect_brush(QSize(1, 1), tile);
    Brush_tool tool(&scene, brush);
    tool.connect();
    // The outline is in the scene only while the pointer is over it, and disconnecting takes it
    // out even while the pointer is inside.
    scene.mouse_enter_sig();
    EXPECT_EQ(brush->outline_item()->scene(), &scene);
    scene.mouse_leave_sig();
    EXPECT_EQ(brush->outline_item()->scene(), nullptr);
    scene.mouse_enter_sig();
    tool.disconnect();
    EXPECT_EQ(brush->outline_item()->scene(), nullptr);
}

// ---- Scroll timer ----

using Scrolling = Scene_test;

TEST_F(Scrolling, the_period_follows_the_distance_outside_the_view)
{
    Scroll_timer timer(&scene);
    QWidget* viewport = view.viewport();
    // The last pixel column of the viewport, in global coordinates; a distance of 0 from here is
    // still inside.
    QPoint const right_edge = viewport->mapToGlobal(QPoint(viewport->width() - 1, 50));
    struct Case {
        int outside;
        int period;
    };
    // These numbers fit a period of ten minus a tenth of the distance, never below 1: 10 pixels
    // gives 9, 55 gives 5, 95 gives 1, and 300 stays at 1.
    for (Case const c : {Case{0, 10}, Case{5, 10}, Case{10, 9}, Case{55, 5}, Case{95, 1}, Case{300, 1}}) {
        timer.update(right_edge + QPoint(c.outside, 0));
        EXPECT_EQ(timer.period(), c.period) << c.outside;
        EXPECT_EQ(timer.horizontal(), c.outside > 0 ? 1 : 0);
        EXPECT_EQ(timer.vertical(), 0);
    }
    QPoint const top_left = viewport->mapToGlobal(QPoint(0, 0));
    // 20 pixels left and 40 above: both directions are -1, and the period of 6 fits the larger
    // distance, 40.
    timer.update(top_left - QPoint(20, 40));
    EXPECT_EQ(timer.horizontal(), -1);
    EXPECT_EQ(timer.vertical(), -1);
    EXPECT_EQ(timer.period(), 6);
}

TEST_F(Scrolling, the_view_steps_once_per_period_and_never_past_its_end)
{
    Scroll_timer timer(&scene);
    QWidget* viewport = view.viewport();
    QScrollBar* bar = view.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // 5 pixels outside gives period 10, so nine ticks leave the bar at 0 and the tenth scrolls one
    // step.
    timer.start(viewport->mapToGlobal(QPoint(viewport->width() - 1 + 5, 10)));
    EXPECT_TRUE(timer.is_active());
    for (int i = 0; i < 9; ++i)
        timer.on_timer();
    EXPECT_EQ(bar->value(), 0);
    timer.on_timer();
    int const one_step = bar->value();
    EXPECT_GT(one_step, 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    // At 95 pixels the period is 1, so the very next tick adds another step.
    timer.update(viewport->mapToGlobal(QPoint(viewport->width() - 1 + 95, 10)));
    timer.on_timer();
    EXPECT_EQ(bar->value(), 2 * one_step);
    // Far more ticks than needed stop at the bar's maximum.
    for (int i = 0; i < 1000; ++i)
        timer.on_timer();
    EXPECT_EQ(bar->value(), bar->maximum());
    timer.stop();
    EXPECT_FALSE(timer.is_active());
}

TEST_F(Scrolling, a_stroke_scrolls_only_while_outside)
{
    Brush_tool tool(&scene, new Rect_brush(QSize(1, 1), tile));
    tool.connect();
    scene.mouse_leave_sig();
    // Leaving without a press does not start scrolling; only a pressed stroke scrolls while
    // outside, re-entering stops it, and releasing outside stops it too.
    EXPECT_FALSE(tool.scroll_timer().is_active());
    scene.mouse_enter_sig();
    scene.mouse_press_sig(QPointF(20, 20), QPoint(), Qt::LeftButton);
    scene.mouse_leave_sig();
    EXPECT_TRUE(tool.scroll_timer().is_active());
    scene.mouse_enter_sig();
    EXPECT_FALSE(tool.scroll_timer().is_active());
    scene.mouse_leave_sig();
    scene.mouse_release_sig(World_scene::Position(), QPoint(), Qt::LeftButton);
    EXPECT_FALSE(tool.scroll_timer().is_active());
    tool.disconnect();
}

// ---- Drag tool ----

struct Drag_tools : Scene_test {
    Drag_tools()
    {
        // Object a sits at tile (3, 4) and b at (6, 6); b is there so selection tests can show a
        // replacing another selected object.
        a = scene.add_object_view(object_view("A", {"yy"}, still(Qt::red)), QPoint(3, 4), Dependency_values(), 0);
        b = scene.add_object_view(object_view("B", {"y"}, still(Qt::blue)), QPoint(6, 6), Dependency_values(), 0);
        // Records each object the tool asks to start dragging.
        tool.start_drag_request_sig.connect([this](Tool_base::Object_view_handle v) { started.push_back(v); });
        tool.connect();
        tool.activate();
    }
    // The fixture disconnects on teardown, so a test that disconnects must connect again before it
    // ends.
    ~Drag_tools() override { tool.disconnect(); }

    void press(World_scene::Object_view_iterator v, Qt::MouseButton button)
    {
        scene.object_view_mouse_press_sig(QPointF(1, 1), QPoint(), button, v);
    }
    void release(World_scene::Object_view_iterator v, Qt::MouseButton button)
    {
        scene.object_view_mouse_release_sig(QPointF(1, 1), QPoint(), button, v);
    }

    World_scene::Object_view_iterator a, b;
    Drag_tool tool{&scene, tile};
    std::vector<Tool_base::Object_view_handle> started;
};

TEST_F(Drag_tools, objects_are_selectable_with_a_pointing_hand_and_their_name)
{
    QGraphicsItem* item = scene.object_view_item(a);
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(item->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(item->toolTip(), "A");
}

TEST_F(Drag_tools, a_right_press_selects_exactly_that_object_in_one_white_frame)
{
    // b is selected first so the right press must drop it and leave a alone.
    scene.object_view_item(b)->setSelected(true);
    press(a, Qt::RightButton);
    std::vector<World_scene::Object_view_iterator> selected;
    scene.get_selected_object_view_its(&selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(selected[0] == a);
    ASSERT_EQ(tool.selection_outlines().size(), 1u);
    QGraphicsRectItem* frame = tool.selection_outlines()[0];
    // The frame lies at a's tile (3, 4) in pixels, 96 and 128, one pixel short of the object's
    // extent in each direction.
    EXPECT_EQ(frame->rect(), QRectF(0, 0, 63, 31));
    EXPECT_EQ(frame->pos(), QPointF(96, 128));
    EXPECT_EQ(frame->pen().color(), QColor(Qt::white));
    EXPECT_EQ(frame->pen().width(), 0);
    EXPECT_EQ(frame->zValue(), World_scene::foreground_zvalue);
    EXPECT_EQ(frame->scene(), &scene);
    EXPECT_TRUE(started.empty());
}

TEST_F(Drag_tools, press_and_release_without_a_move_start_no_drag)
{
    press(a, Qt::LeftButton);
    EXPECT_TRUE(tool.pressed());
    // Emitting the timer's signal directly stands in for waiting for it; the pressed object then
    // shows a closed hand.
    tool.press_timer().on_timer_sig();
    EXPECT_EQ(scene.object_view_item(a)->cursor().shape(), Qt::ClosedHandCursor);
    release(a, Qt::LeftButton);
    EXPECT_FALSE(tool.pressed());
    EXPECT_EQ(scene.object_view_item(a)->cursor().shape(), Qt::PointingHandCursor);
    // A move after the release must not start a drag.
    scene.mouse_move_sig(QPointF(5, 5), QPoint());
    EXPECT_TRUE(started.empty());
}

TEST_F(Drag_tools, press_and_move_start_one_drag_of_the_pressed_object)
{
    press(a, Qt::LeftButton);
    EXPECT_TRUE(tool.press_timer().timer()->isActive());
    // Two moves while pressed start exactly one drag, of a, and the press timer stops.
    scene.mouse_move_sig(QPointF(5, 5), QPoint());
    scene.mouse_move_sig(QPointF(6, 5), QPoint());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0] == a);
    EXPECT_FALSE(tool.press_timer().timer()->isActive());
}

TEST_F(Drag_tools, a_forgotten_view_is_never_dragged)
{
    press(a, Qt::LeftButton);
    // Forgetting an object that was not pressed leaves the press in place.
    tool.forget_object_view(b);
    EXPECT_TRUE(tool.pressed());
    // Forgetting the pressed object before it is removed from the scene means the following move
    // starts no drag.
    tool.forget_object_view(a);
    scene.remove_object_view(a);
    scene.mouse_move_sig(QPointF(5, 5), QPoint());
    EXPECT_TRUE(started.empty());
}

TEST_F(Drag_tools, a_double_click_asks_for_a_release_and_an_edit)
{
    std::vector<Qt::MouseButton> releases;
    int edits = 0;
    tool.object_view_release_request_sig.connect(
        [&](Tool_base::Position const&, QPoint const&, Qt::MouseButton button, Tool_base::Object_view_handle) {
            releases.push_back(button);
        });
    tool.object_view_double_click_request_sig.connect([&](Tool_base::Object_view_handle) { ++edits; });
    // Every double click asks for a release with its own button, but only the left one asks for an
    // edit.
    scene.object_view_mouse_double_click_sig(QPointF(1, 1), QPoint(), Qt::RightButton, a);
    scene.object_view_mouse_double_click_sig(QPointF(1, 1), QPoint(), Qt::LeftButton, a);
    EXPECT_EQ(releases, (std::vector<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton}));
    EXPECT_EQ(edits, 1);
}

TEST_F(Drag_tools, leaving_the_tool_leaves_nothing_selectable_selected_or_framed)
{
    press(a, Qt::RightButton);
    tool.disconnect();
    std::vector<World_scene::Object_view_iterator> selected;
    scene.get_selected_object_view_its(&selected);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(tool.selection_outlines().empty());
    for (auto v : {a, b}) {
        QGraphicsItem* item = scene.object_view_item(v);
        EXPECT_FALSE(item->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_FALSE(item->hasCursor());
        EXPECT_TRUE(item->toolTip().isEmpty());
    }
    // No rectangle items remain, so the tool has taken every selection frame out of the scene.
    for (QGraphicsItem* item : scene.items())
        EXPECT_EQ(dynamic_cast<QGraphicsRectItem*>(item), nullptr);
    tool.connect(); // the fixture disconnects once more
}

}

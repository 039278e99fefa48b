/*
 * Builds the main window's editing tools and switches between them. create_tool_panels makes one
 * option panel per tool, binds its buttons to the window's actions, stacks the panels, and wires
 * every action group so that a change ends any held press before the tool is picked again.
 * create_tools fills the fourteen slots with square brushes, area brushes and the drag tool, and
 * routes their signals through stroke_step or guarded; it ends with update_tool, which uses the
 * panels, so create_tool_panels must run first. chosen_tool maps the checked actions to a panel
 * and a slot, and make_current swaps which tool is connected. Holding Alt lends the drag tool
 * without changing the panel, and destroy_tools drops the preview, disconnects the current tool
 * and empties every slot.
 */
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Key_state.h>
#include <editor/Src/Object_validation.h>
#include <editor/Src/View/Standard/Form/Form_eraser_tool/Form_eraser_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_obstacle_tool/Form_obstacle_tool.h>
#include <editor/Src/View/Standard/Form/Form_river_tool/Form_river_tool.h>
#include <editor/Src/View/Standard/Form/Form_road_tool/Form_road_tool.h>
#include <editor/Src/View/Standard/Form/Form_terrain_tool/Form_terrain_tool.h>
#include <editor/Src/View/Standard/Tool/Area_brush_tool.h>
#include <editor/Src/View/Standard/Tool/Brush_tool.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/Src/View/Standard/Tool/Rect_area_brush.h>
#include <editor/Src/View/Standard/Tool/Rect_brush.h>

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The fourteen tools, in the order the window keeps them.
enum Tool_slot : std::size_t {
    // Each family keeps 1x1, 2x2, 4x4 and area in this order, so chosen_tool can add
    // brush_choice's index to the family's first slot.
    terrain_1x1, terrain_2x2, terrain_4x4, terrain_area,
    stream_brush,
    eraser_1x1, eraser_2x2, eraser_4x4, eraser_area,
    obstacle_1x1, obstacle_2x2, obstacle_4x4, obstacle_area,
    object_tool,
};

// Lookup is by object name within one panel, so several panels can each have their own
// tool_button_brush_1x1; the callers rely on every name they pass existing in that panel's form.
QToolButton* button(QWidget const* panel, char const* name)
{
    return panel->findChild<QToolButton*>(name);
}

// Each button of the panel shows and triggers the window's action.
void give_actions(QWidget const* panel, std::initializer_list<std::pair<char const*, QAction*>> buttons)
{
    // With a default action the button takes the action's checked state, icon and text and
    // triggers it when clicked, so the panel and the menus stay in step.
    for (auto const& [name, action] : buttons)
        button(panel, name)->setDefaultAction(action);
}

// The first of the four brush actions that is checked, else the area (index 3).
std::size_t brush_choice(std::initializer_list<QAction const*> square_brushes)
{
    std::size_t i = 0;
    for (QAction const* action : square_brushes) {
        if (action->isChecked())
            return i;
        ++i;
    }
    // When none is checked, i equals the list length: three brushes give 3, and terrain_1x1 + 3 is
    // terrain_area. If only the 2x2 is checked the loop returns 1, which is terrain_2x2.
    return i;
}

}

Drag_tool* Form_main::drag_tool() const
{
    // The cast holds because create_tools stores a Drag_tool in this slot; before create_tools or
    // after destroy_tools the slot is empty and this returns null, which gesture_held allows for.
    return static_cast<Drag_tool*>(tools[object_tool].get());
}

void Form_main::create_tool_panels()
{
    // Each panel gets this window as its Qt parent, so the window owns it.
    terrain_panel = new Form_terrain_tool(this);
    give_actions(terrain_panel, {{"tool_button_brush_1x1", ui->action_terrain_brush_1x1},
                  {"tool_button_brush_2x2", ui->action_terrain_brush_2x2},
                  {"tool_button_brush_4x4", ui->action_terrain_brush_4x4},
                  {"tool_button_brush_area", ui->action_terrain_brush_area},
                  {"tool_button_terrain_desert", ui->action_terrain_desert},
                  {"tool_button_terrain_dirt", ui->action_terrain_dirt},
                  {"tool_button_terrain_grass", ui->action_terrain_grass},
                  {"tool_button_terrain_lava", ui->action_terrain_lava},
                  {"tool_button_terrain_snow", ui->action_terrain_snow},
                  {"tool_button_terrain_swamp", ui->action_terrain_swamp},
                  {"tool_button_terrain_wasteland", ui->action_terrain_wasteland},
                  {"tool_button_terrain_ocean", ui->action_terrain_ocean}});

    river_panel = new Form_river_tool(this);
    give_actions(river_panel, {{"tool_button_river_clear", ui->action_river_clear},
                  {"tool_button_river_icy", ui->action_river_icy},
                  {"tool_button_river_muddy", ui->action_river_muddy},
                  {"tool_button_river_lava", ui->action_river_lava},
                  {"tool_button_eraser_river", ui->action_eraser_river}});
    // The icy and muddy buttons are hidden, but their actions are still bound and stay in
    // action_group_river.
    button(river_panel, "tool_button_river_icy")->hide();
    button(river_panel, "tool_button_river_muddy")->hide();

    road_panel = new Form_road_tool(this);
    give_actions(road_panel, {{"tool_button_road_dirt", ui->action_road_dirt},
                  {"tool_button_road_gravel", ui->action_road_gravel},
                  {"tool_button_road_cobblestone", ui->action_road_cobblestone},
                  {"tool_button_eraser_road", ui->action_eraser_road}});
    // As with the river panel, the dirt and gravel buttons are hidden while their actions stay
    // bound.
    button(road_panel, "tool_button_road_dirt")->hide();
    button(road_panel, "tool_button_road_gravel")->hide();

    eraser_panel = new Form_eraser_tool(this);
    give_actions(eraser_panel, {{"tool_button_brush_1x1", ui->action_eraser_brush_1x1},
                  {"tool_button_brush_2x2", ui->action_eraser_brush_2x2},
                  {"tool_button_brush_4x4", ui->action_eraser_brush_4x4},
                  {"tool_button_brush_area", ui->action_eraser_brush_area}});

    obstacle_panel = new Form_obstacle_tool(this);
    give_actions(obstacle_panel, {{"tool_button_place_obstacles", ui->action_place_obstacles},
                  {"tool_button_clear_marked_obstacles_area", ui->action_clear_marked_obstacles_area},
                  {"tool_button_brush_1x1", ui->action_obstacle_solid_brush_1x1},
                  {"tool_button_brush_2x2", ui->action_obstacle_solid_brush_2x2},
                  {"tool_button_brush_4x4", ui->action_obstacle_solid_brush_4x4},
                  {"tool_button_brush_area", ui->action_obstacle_solid_brush_area}});
    // MenuButtonPopup splits the button: its main part triggers the place-obstacles action and its
    // arrow opens the menu holding the placement options.
    button(obstacle_panel, "tool_button_place_obstacles")->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu's parent is the button, so it is destroyed along with the button.
    auto* options = new QMenu(button(obstacle_panel, "tool_button_place_obstacles"));
    options->addAction(ui->action_obstacles_placement_options);
    button(obstacle_panel, "tool_button_place_obstacles")->setMenu(options);

    object_panel = new Form_object_tool(this, game, object_factory.get(), update_manager.get(), tile_size);
    // However a drag from the palette ends, its preview goes with it.
    connect(object_panel, &Form_object_tool::drag_finished, this,
            [this] { guarded([&] { forget_dragged_object(); }); });

    // Every panel goes into the stack; update_tool later picks which one is shown.
    for (QWidget* panel : std::initializer_list<QWidget*>{terrain_panel, river_panel, road_panel, eraser_panel,
                                                          obstacle_panel, object_panel})
        ui->stack_tool->addWidget(panel);
    // Terrain is shown until create_tools runs update_tool and selects the panel the checked
    // actions call for.
    ui->stack_tool->setCurrentWidget(terrain_panel);

    for (auto const& [group, slot] : {
             std::make_pair(action_group_tool, &Form_main::on_action_group_tool_triggered),
             std::make_pair(action_group_terrain_brush, &Form_main::on_action_group_terrain_brush_triggered),
             std::make_pair(action_group_terrain, &Form_main::on_action_group_terrain_triggered),
             std::make_pair(action_group_river, &Form_main::on_action_group_river_triggered),
             std::make_pair(action_group_road, &Form_main::on_action_group_road_triggered),
             std::make_pair(action_group_eraser_brush, &Form_main::on_action_group_eraser_brush_triggered),
             std::make_pair(action_group_obstacle_brush, &Form_main::on_action_group_obstacle_brush_triggered)})
        connect(group, &QActionGroup::triggered, this, [this, slot = slot] {
            guarded([&] {
                // A stroke is painted with one tool and one choice: a held one becomes
                // its record before the choice changes.
                end_held_press();
                (this->*slot)();
            });
        });
}

template <typename Step>
void Form_main::stroke_step(Step const& step)
{
    // After one step of a stroke fails, its later change and end steps do nothing until the next
    // begin clears the flag.
    if (stroke_failed)
        return;
    QString failure;
    try {
        discard_on_failure(*this, step);
        return;
    } catch (...) {
        // The text is read inside the handler, while the exception is still current; the report
        // happens after the handler has finished.
        failure = current_exception_text();
    }
    // The stroke is over before its message shows: the box takes the button's release,
    // and the end that letting go reports is skipped.
    stroke_failed = true;
    // The flag is set first, so if let_go reports the stroke's end, that step returns at once from
    // the check above.
    end_held_press();
    report_message(this, failure);
}

void Form_main::create_tools()
{
    QSizeF const tiles = scene->tile_size();
    auto bind_strokes = [this](Stroke_tool& tool, void (Form_main::*begin)(),
                               void (Form_main::*change)(QRegion const&), void (Form_main::*end)(QRegion const&)) {
        tool.stroke_begin_sig.connect([this, begin] {
            // Each new stroke starts fresh, whatever happened to the one before.
            stroke_failed = false;
            stroke_step([&] { (this->*begin)(); });
        });
        // A null change handler leaves stroke_change_sig unconnected, so only the begin and end
        // steps reach the window.
        if (change)
            tool.stroke_change_sig.connect(
                [this, change](QRegion const& r) { stroke_step([&] { (this->*change)(r); }); });
        tool.stroke_end_sig.connect([this, end](QRegion const& r) { stroke_step([&] { (this->*end)(r); }); });
    };
    auto brush = [&](std::size_t slot, int size, void (Form_main::*begin)(),
                     void (Form_main::*change)(QRegion const&), void (Form_main::*end)(QRegion const&)) {
        auto tool = std::make_unique<Brush_tool>(scene, new Rect_brush(QSize(size, size), tiles));
        bind_strokes(*tool, begin, change, end);
        tools[slot] = std::move(tool);
    };
    auto area = [&](std::size_t slot, void (Form_main::*begin)(), void (Form_main::*end)(QRegion const&)) {
        auto tool = std::make_unique<Area_brush_tool>(scene, new Rect_area_brush(tiles));
        // The area's changes are previewed by its outline only.
        bind_strokes(*tool, begin, nullptr, end);
        tools[slot] = std::move(tool);
    };
    // The size doubles on each pass, so the three slots of a family get squares of 1, 2 and 4
    // tiles.
    int size = 1;
    for (std::size_t slot : {terrain_1x1, terrain_2x2, terrain_4x4}) {
        brush(slot, size, &Form_main::on_terrain_stroke_begin, &Form_main::on_terrain_stroke_change,
              &Form_main::on_terrain_stroke_end);
        size *= 2;
    }
    area(terrain_area, &Form_main::on_terrain_stroke_begin, &Form_main::on_terrain_area_stroke_end);
    // A single 1x1 brush serves both the river and the road tool, and chosen_tool picks it for
    // either. It begins with the eraser's begin handler and ends with the stream handlers.
    brush(stream_brush, 1, &Form_main::on_erase_stroke_begin, &Form_main::on_stream_stroke_change,
          &Form_main::on_stream_stroke_end);
    size = 1;
    for (std::size_t slot : {eraser_1x1, eraser_2x2, eraser_4x4}) {
        brush(slot, size, &Form_main::on_erase_stroke_begin, &Form_main::on_eraser_stroke_change,
              &Form_main::on_eraser_stroke_end);
        size *= 2;
    }
    area(eraser_area, &Form_main::on_erase_stroke_begin, &Form_main::on_eraser_area_stroke_end);
    size = 1;
    for (std::size_t slot : {obstacle_1x1, obstacle_2x2, obstacle_4x4}) {
        brush(slot, size, &Form_main::on_obstacle_stroke_begin, &Form_main::on_obstacle_stroke_change,
              &Form_main::on_obstacle_stroke_end);
        size *= 2;
    }
    area(obstacle_area, &Form_main::on_obstacle_stroke_begin, &Form_main::on_obstacle_area_stroke_end);

    auto drag = std::make_unique<Drag_tool>(scene, tiles);
    using Event = QGraphicsSceneDragDropEvent*;
    using Handle = Korvane::World_scene::Object_view_iterator;
    using Position = Korvane::World_scene::Position;
    using Tile = Korvane::World_scene::Tile;
    // Every drag and object-view signal goes through guarded, the same wrapper the action groups
    // use, rather than through stroke_step, so there is no failure flag to skip later steps.
    drag->drag_leave_request_sig.connect([this](Event e) { guarded([&] { on_drag_leave_request(e); }); });
    drag->drag_enter_request_sig.connect([this](Event e) { guarded([&] { on_drag_enter_request(e); }); });
    drag->drag_move_request_sig.connect([this](Event e) { guarded([&] { on_drag_move_request(e); }); });
    drag->drag_tile_change_request_sig.connect([this](Event e, Tile const& n, Tile const& o) {
        guarded([&] { on_drag_tile_change_request(e, n, o); });
    });
    drag->drop_request_sig.connect([this](Event e) { guarded([&] { on_drop_request(e); }); });
    drag->start_drag_request_sig.connect([this](Handle v) { guarded([&] { on_start_drag_request(v); }); });
    drag->object_view_press_request_sig.connect([this](Position const& p, QPoint const& g, Qt::MouseButton b,
                                                       Handle v) {
        guarded([&] { on_object_view_press_request(p, g, b, v); });
    });
    drag->object_view_release_request_sig.connect([this](Position const& p, QPoint const& g, Qt::MouseButton b,
                                                         Handle v) {
        guarded([&] { on_object_view_release_request(p, g, b, v); });
    });
    drag->object_view_double_click_request_sig.connect(
        [this](Handle v) { guarded([&] { on_object_view_double_click_request(v); }); });
    drag->object_view_context_menu_request_sig.connect([](QPoint const&, Handle) {});
    tools[object_tool] = std::move(drag);
    // This picks the tool the checked actions ask for and connects it; until then current_tool_ is
    // null.
    update_tool();
}

void Form_main::destroy_tools()
{
    // A preview is no item of the map's: it would outlive the map in the scene.
    forget_dragged_object();
    if (Tool_base* tool = current_tool_) {
        // current_tool_ is cleared before disconnecting, in the same order as make_current, so
        // anything the disconnect sets off sees no current tool.
        current_tool_ = nullptr;
        tool->disconnect();
    }
    // After this every slot is empty, drag_tool returns null, and update_tool must not run until
    // create_tools has filled the slots again.
    for (std::unique_ptr<Tool_base>& tool : tools)
        tool.reset();
}

Form_main::Tool_choice Form_main::chosen_tool() const
{
    // If none of the five tool actions is checked, the object panel and the drag tool are chosen.
    QWidget* panel = object_panel;
    std::size_t slot = object_tool;
    if (ui->action_tool_terrain->isChecked()) {
        panel = terrain_panel;
        slot = terrain_1x1 + brush_choice({ui->action_terrain_brush_1x1, ui->action_terrain_brush_2x2,
                                           ui->action_terrain_brush_4x4});
    } else if (ui->action_tool_river->isChecked()) {
        panel = river_panel;
        // River and road share stream_brush and differ only in the panel shown, so switching
        // between them changes the panel, while make_current finds the same tool and does nothing.
        slot = stream_brush;
    } else if (ui->action_tool_road->isChecked()) {
        panel = road_panel;
        slot = stream_brush;
    } else if (ui->action_tool_eraser->isChecked()) {
        panel = eraser_panel;
        slot = eraser_1x1 + brush_choice({ui->action_eraser_brush_1x1, ui->action_eraser_brush_2x2,
                                          ui->action_eraser_brush_4x4});
    } else if (ui->action_tool_obstacle->isChecked()) {
        panel = obstacle_panel;
        slot = obstacle_1x1 + brush_choice({ui->action_obstacle_solid_brush_1x1,
                                            ui->action_obstacle_solid_brush_2x2,
                                            ui->action_obstacle_solid_brush_4x4});
    }
    return {panel, slot};
}

void Form_main::update_tool()
{
    Tool_choice const chosen = chosen_tool();
    // The object palette is refreshed only when the object tool is chosen, including each time Alt
    // is released while it stays chosen.
    if (chosen.slot == object_tool)
        refresh_object_palette();
    ui->stack_tool->setCurrentWidget(chosen.panel);
    // make_current returns early for the tool that is already current, so choices that map to the
    // same slot do not reconnect it.
    make_current(tools[chosen.slot].get());
}

// The panel stays: Alt only lends a tool.
void Form_main::follow_alt_key()
{
    // Nothing changes when no tools exist or while a press, a scene drag or a palette drag is
    // under way, so a gesture keeps the tool it started with.
    if (!current_tool_ || gesture_held())
        return;
    make_current(Key_state::current().alt_down() ? drag_tool() : tools[chosen_tool().slot].get());
}

void Form_main::make_current(Tool_base* tool)
{
    // Repeated requests for the same tool neither disconnect nor activate it again.
    if (tool == current_tool_)
        return;
    Tool_base* const previous = current_tool_;
    // current_tool_ points at the new tool before the old one is disconnected, so anything the
    // disconnect sets off already sees the new choice. A null tool leaves none current.
    current_tool_ = tool;
    if (previous)
        previous->disconnect();
    if (tool) {
        tool->connect();
        tool->activate();
    }
}

bool Form_main::stroke_held() const
{
    // Only a stroke tool can hold a press here; any other current tool, or none at all, gives
    // false.
    auto const* stroke = dynamic_cast<Stroke_tool const*>(current_tool_);
    return stroke && stroke->pressed();
}

void Form_main::end_held_press()
{
    // Whatever the current tool is, it is told to let go. When there is none, nothing happens.
    if (current_tool_)
        current_tool_->let_go();
}

bool Form_main::gesture_held() const
{
    Drag_tool const* const drag = drag_tool();
    // Any one of three gestures counts: a brush press, a drag inside the scene, or a drag that
    // started in the object palette.
    return stroke_held() || (drag && drag->drag.dragging) || object_panel->drag_running();
}

void Form_main::reselect_tool_unless_alt()
{
    // While Alt is down, the lent drag tool stays current.
    if (!Key_state::current().alt_down())
        update_tool();
}

void Form_main::keyPressEvent(QKeyEvent* event)
{
    // The base class sees the key first, so shortcuts and default handling still apply.
    QMainWindow::keyPressEvent(event);
    // Delete and Return act on the selection only while the drag tool is current, whether it was
    // chosen or lent by Alt.
    bool const dragging = current_tool_ && current_tool_ == drag_tool();
    if (event->key() == Qt::Key_Delete && dragging) {
        guarded([&] { delete_selected_objects(); });
        return;
    }
    bool const enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl+Return belongs to the map specifications.
    if (enter && !(event->modifiers() & Qt::ControlModifier) && dragging) {
        std::vector<Korvane::World_scene::Object_view_iterator> selected;
        scene->get_selected_object_view_its(&selected);
        // The object is edited only when exactly one is selected; with none or several, Return
        // does nothing more.
        if (selected.size() == 1)
            edit_object(selected.front());
        return;
    }
    if (event->key() != Qt::Key_Alt)
        return;
    guarded([&] {
        // Alt does not take the tool away from a brush press that is held, so the stroke finishes
        // with the tool that began it.
        if (!stroke_held())
            make_current(drag_tool());
    });
}

void Form_main::keyReleaseEvent(QKeyEvent* event)
{
    QMainWindow::keyReleaseEvent(event);
    // Releasing Alt restores the tool that the checked actions pick.
    if (event->key() == Qt::Key_Alt)
        guarded([&] { update_tool(); });
}

void Form_main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Alt may go up or down while another window has focus, so on activation the tool is matched
    // again to the current state of the key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([&] { follow_alt_key(); });
}

// Each group handler only picks the tool again; ending any held press is done by the wrapper
// connected in create_tool_panels.
void Form_main::on_action_group_tool_triggered() { update_tool(); }
void Form_main::on_action_group_terrain_brush_triggered() { update_tool(); }
void Form_main::on_action_group_terrain_triggered() { update_tool(); }
void Form_main::on_action_group_river_triggered() { update_tool(); }
void Form_main::on_action_group_road_triggered() { update_tool(); }
void Form_main::on_action_group_eraser_brush_triggered() { update_tool(); }
void Form_main::on_action_group_obstacle_brush_triggered() { update_tool(); }

void Form_main::validate_object(Object_ptr& object)
{
    // The same town_name_texts is passed to both calls: validation comes first, then the report,
    // with the top-level window as its parent.
    validate_new_object(config, *game, *object_factory, language, object, &town_name_texts);
    report_unreadable_game_texts(window(), &town_name_texts);
}

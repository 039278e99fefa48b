/*
 * Turns the tools' stroke signals and the scene's drag events into map edits grouped as undoable
 * commands. A stroke starts with begin_stroke, which records the starting tile and the checked
 * action of the shown tool panel and opens a group with begin_callback; the change handlers then
 * edit the map as the tool reports tiles, and the end handlers add a view command and commit the
 * group under a description. Object drags share Drag_tool's drag state: the drag start removes a
 * moved object, the enter and tile-change handlers decode the object and keep a preview, and the
 * drop either discards the group or adds the object and commits. Drags carrying one URL are left
 * to the map-file handlers, and right clicks and double clicks on object views show details or
 * edit the object.
 */
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Key_state.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Undo_command.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Scene_drag_events.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Form/Form_river_tool/Form_river_tool.h>
#include <editor/Src/View/Standard/Form/Form_road_tool/Form_road_tool.h>
#include <editor/Src/View/Standard/Form/Form_terrain_tool/Form_terrain_tool.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>
#include <editor/Src/View/Standard/Trigger_tile.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Placement.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <boost/bind/bind.hpp>

#include <QActionGroup>
#include <QCoreApplication>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QStackedWidget>
#include <QUrl>

#include <cmath>

namespace {

QString untitled(char const* text)
{
    return QCoreApplication::translate("", text);
}

// Both parts are already translated, so "Place" and an action text such as "Sand" give "Place
// Sand".
QString named(char const* text, QString const& name)
{
    return untitled(text) + " " + name;
}

QString view_name(boost::shared_ptr<Korvane::World_object_view_base> const& view)
{
    // Names are looked up in the "Object_view" context, the same one delete_selected_objects uses.
    return QCoreApplication::translate("Object_view", view->name().c_str());
}

// A file dropped on the map is the map-file handlers' business.
bool carries_one_url(QGraphicsSceneDragDropEvent const* event)
{
    // Only the count is checked; dropped_map_file further needs that URL to be a local file.
    return event->mimeData()->urls().size() == 1;
}

bool carries_object(QGraphicsSceneDragDropEvent const* event)
{
    return event->mimeData()->hasFormat(world_object_format);
}

}

// ---------------------------------------------------------------- strokes

void Form_main::add_view_position_command(QPoint const& before, QPoint const& after)
{
    // Undo scrolls to before and redo to after, so stepping through the history shows where each
    // edit was made.
    Undo_command command;
    command.add_undo_calls({boost::bind(&Form_main::scroll_to_tile, this, before)});
    command.add_redo_calls({boost::bind(&Form_main::scroll_to_tile, this, after)});
    add_command_callback(command);
}

void Form_main::begin_stroke()
{
    // Kept so the end handlers can add a view command from this tile to the one shown when the
    // stroke ends.
    stroke_start_tile = first_tile;
    QWidget const* panel = ui->stack_tool->currentWidget();
    // Only the terrain, river and road panels have a choice; any other panel leaves stroke_choice
    // null.
    QActionGroup const* choices = panel == terrain_panel ? action_group_terrain
                                  : panel == river_panel ? action_group_river
                                  : panel == road_panel  ? action_group_road
                                                         : nullptr;
    stroke_choice = choices ? choices->checkedAction() : nullptr;
    // This group stays open until commit_callback or discard_callback closes it.
    begin_callback();
}

Korvane::Terrain Form_main::stroke_terrain() const
{
    return stroke_choice->data().value<Korvane::Terrain>();
}

void Form_main::on_terrain_stroke_begin()
{
    begin_stroke();
    // The backup is the terrain copy as this stroke found it, which commit_terrain restores if the
    // end fails.
    terrain_stroke_finished = false;
    terrain_stroke_region = QRegion();
    terrain_backup = terrain_matrix;
}

void Form_main::on_terrain_stroke_change(QRegion const& tiles)
{
    // Each change sets the chosen terrain on the tiles just reached.
    set_terrain_callback(stroke_terrain(), tiles);
}

// The repair writes the window's terrain copy before any command records it: when the
// end of the stroke fails, the copy goes back to where the stroke found it, and the
// discard of the stroke's commands does the rest.
void Form_main::commit_terrain(QRegion const& painted, QRegion const& set_anyway)
{
    try {
        terrain_stroke_finished = true;
        terrain_stroke_region = painted;
        QRegion repaired;
        // validate_map works on terrain_matrix with the painted tiles and the chosen terrain and
        // fills repaired; those tiles, together with set_anyway, go to the map.
        terrain_factory->validate_map(&terrain_matrix, painted, stroke_terrain(), &repaired);
        set_terrain_callback(stroke_terrain(), repaired.united(set_anyway));
    } catch (...) {
        terrain_matrix = terrain_backup;
        throw;
    }
    // The commit comes after the try, once the copy and the map have both taken the stroke's
    // terrain.
    commit_callback(named("Place", stroke_choice->text()), true);
}

void Form_main::on_terrain_stroke_end(QRegion const& tiles)
{
    commit_terrain(tiles, QRegion());
}

void Form_main::on_terrain_area_stroke_end(QRegion const& tiles)
{
    Korvane::Terrain const terrain = stroke_terrain();
    // Right and bottom of a QRect are its last tiles, hence the <=: a rect at (2, 3) of size 2 by
    // 1 fills (2, 3) and (3, 3).
    for (QRect const& rect : tiles)
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                Korvane::set(&terrain_matrix, QPoint(x, y), terrain);
    // The whole area is both painted and set anyway, so every one of its tiles reaches
    // set_terrain_callback whatever the repair returns.
    commit_terrain(tiles, tiles);
}

void Form_main::on_erase_stroke_begin()
{
    // Erase strokes need only the shared start, the tile and the open group.
    begin_stroke();
}

void Form_main::on_obstacle_stroke_begin()
{
    begin_stroke();
}

bool Form_main::stream_erase_mode() const
{
    // The two eraser actions hold a StreamGroup in their data; every other stream action holds a
    // single Stream.
    return stroke_choice == ui->action_eraser_river || stroke_choice == ui->action_eraser_road;
}

void Form_main::on_stream_stroke_change(QRegion const& tiles)
{
    Korvane::Map const& map = *game->map();
    // No checked choice means the shown panel is not a stream tool; nothing is drawn.
    if (!stroke_choice)
        return;
    bool const erasing = stream_erase_mode();
    std::vector<Korvane::Stream> streams;
    for (QRect const& rect : tiles) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                QPoint const tile(x, y);
                // The list is refilled for each tile with the streams that tile holds now.
                map.get_streams(tile, &streams);
                if (erasing) {
                    // Every stream of the group goes, whichever one the tile holds.
                    for (Korvane::Stream stream : stroke_choice->data().value<StreamGroup>().streams)
                        if (std::find(streams.begin(), streams.end(), stream) != streams.end())
                            remove_stream_callback(stream, tile);
                    continue;
                }
                Korvane::Stream const stream = stroke_choice->data().value<Korvane::Stream>();
                // The stream must pass both the land check and the map check; a tile that fails
                // either is skipped untouched.
                if (!Korvane::can_place_stream(stream, tile, Korvane::land, map)
                    || !Korvane::can_place_stream(stream, tile, map))
                    continue;
                // The new stream replaces the tile's first stream rather than being added beside
                // it.
                if (!streams.empty())
                    remove_stream_callback(streams.front(), tile);
                add_stream_callback(stream, tile);
            }
        }
    }
}

void Form_main::on_stream_stroke_end(QRegion const&)
{
    // The view command goes in before the commit so the committed group contains it.
    add_view_position_command(stroke_start_tile, first_tile);
    bool const river = stroke_choice && stroke_choice->actionGroup() == action_group_river;
    QString description;
    // With no choice the description stays empty, since stream_erase_mode is then false.
    if (stream_erase_mode())
        description = named("Remove", untitled(river ? "Rivers" : "Roads"));
    else if (stroke_choice)
        description = named("Place", stroke_choice->text());
    commit_callback(description, true);
}

void Form_main::on_eraser_stroke_change(QRegion const& tiles)
{
    // Each change erases what the tool just reached, so the map follows the stroke.
    erase_area(tiles);
}

void Form_main::on_eraser_stroke_end(QRegion const&)
{
    add_view_position_command(stroke_start_tile, first_tile);
    commit_callback(untitled("Erase area"), true);
}

void Form_main::on_eraser_area_stroke_end(QRegion const& tiles)
{
    // An area stroke erases the whole region at its end and then finishes like a freehand one.
    erase_area(tiles);
    on_eraser_stroke_end(tiles);
}

void Form_main::on_obstacle_stroke_change(QRegion const& tiles)
{
    mark_obstacle_area(tiles);
}

void Form_main::on_obstacle_stroke_end(QRegion const&)
{
    commit_mark_obstacles();
}

void Form_main::on_obstacle_area_stroke_end(QRegion const& tiles)
{
    // The area is marked in one go at the end, then committed as a freehand stroke is.
    mark_obstacle_area(tiles);
    commit_mark_obstacles();
}

void Form_main::commit_mark_obstacles()
{
    add_view_position_command(stroke_start_tile, first_tile);
    // The only commit in this file whose second argument is false.
    commit_callback(untitled("Mark obstacles area"), false);
}

// ---------------------------------------------------------------- dragging objects

void Form_main::on_start_drag_request(Korvane::World_scene::Object_view_iterator view_entry)
{
    Object_ptr const object = update_manager->get(view_entry);
    auto const view = scene->object_view(view_entry);
    // Holding C when the drag starts makes it a copy; the original stays on the map.
    bool const copy = Key_state::current().key_down(Qt::Key_C);
    if (copy) {
        std::string const reason = object_panel->can_copy_message(object);
        // A refused copy reports the panel's reason and returns before any group is opened, so
        // nothing needs undoing.
        if (!reason.empty()) {
            report_message(this, untitled("Cannot copy object.") + "\n" + untitled(reason.c_str()));
            reselect_tool_unless_alt();
            return;
        }
    }
    auto* data = new QMimeData();
    data->setData(world_object_format, object_panel->object_to_bytes(object, view));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, and this window is the drag's parent.
    drag->setMimeData(data);
    Drag_tool::Drag_state& state = drag_tool()->drag;
    state.dragging = true;
    // The drop compares its target with this origin to recognise a move back onto the same tile.
    state.origin = game->map()->object_position(object);
    state.copy = copy;
    stroke_start_tile = first_tile;
    begin_callback();
    // A move takes the object off the map inside the group, so a drop adds it anew and a discard
    // puts it back.
    if (!copy) {
        try {
            remove_object_callback(object);
            refresh_object_palette();
        } catch (...) {
            // The move never started: the object stays, and nothing holds the
            // commands back as if a drag were running.
            state.dragging = false;
            delete drag;
            discard_callback();
            refresh_object_palette();
            throw;
        }
    }
    // on_drop_request clears dragging when it ends the drag, which is what the check below relies
    // on.
    run_drag(*drag);
    // The decoded object and the preview go whether the drop was taken or not.
    forget_dragged_object();
    // A drag that ended without a committed drop leaves the map as it was.
    if (drag_tool() && drag_tool()->drag.dragging) {
        drag_tool()->drag.dragging = false;
        discard_callback();
        refresh_object_palette();
        reselect_tool_unless_alt();
    }
}

void Form_main::forget_dragged_object()
{
    // Without a drag tool there is no state to clear.
    if (!drag_tool())
        return;
    Drag_tool::Drag_state& state = drag_tool()->drag;
    state.drop_position.reset();
    state.can_drop = false;
    state.terrain_dependent = false;
    // Deleting a graphics item also takes it off its scene.
    delete state.preview;
    state.preview = nullptr;
    state.view.reset();
    state.object.reset();
}

void Form_main::on_drag_enter_request(QGraphicsSceneDragDropEvent* event)
{
    if (carries_one_url(event))
        return;
    // What an earlier drag left goes: a drag refused here shows nothing.
    forget_dragged_object();
    // Bytes of another program, or that do not decode, are refused.
    if (!carries_object(event) || !event->source()) {
        event->ignore();
        return;
    }
    Drag_tool::Drag_state& state = drag_tool()->drag;
    try {
        // The bytes are decoded into the state's object and view; a std::exception here refuses
        // the drag.
        object_panel->object_from_bytes(event->mimeData()->data(world_object_format), &state.object, &state.view);
    } catch (std::exception const&) {
        event->ignore();
        return;
    }
    std::vector<QString> names;
    state.view->get_dependencies_names(&names);
    // An object whose view depends on "Terrain" gets a preview drawn for the terrain under it.
    state.terrain_dependent = std::find(names.begin(), names.end(), "Terrain") != names.end();
    accept_proposed_action(event);
}

void Form_main::on_drag_tile_change_request(QGraphicsSceneDragDropEvent* event,
                                            Korvane::World_scene::Tile const& new_tile,
                                            Korvane::World_scene::Tile const& old_tile)
{
    if (carries_one_url(event))
        return;
    Drag_tool::Drag_state& state = drag_tool()->drag;
    // Each tile change starts from "cannot drop", so a failed check never leaves an old target
    // behind.
    state.can_drop = false;
    state.drop_position.reset();
    if (!state.object)
        return;
    if (!new_tile) {
        // Off the map the preview is hidden but kept, ready for the next tile.
        if (state.preview)
            state.preview->setVisible(false);
        return;
    }
    Form_object_tool::Placement const placement = object_panel->placement_position(state.view, *new_tile);
    // Terrain matters only when the placement has a trigger; otherwise terrain stays empty.
    bool const follows_terrain = state.terrain_dependent && placement.has_trigger;
    boost::optional<Korvane::Terrain> terrain;
    if (follows_terrain)
        terrain = Korvane::get(terrain_matrix, *new_tile);
    // The old look is kept when a preview exists and the drag came from a map tile, unless a
    // terrain-following object crossed into another terrain, e.g. grass to sand rebuilds it and
    // grass to grass keeps it.
    bool const keep_look = state.preview && old_tile
                           && !(follows_terrain && Korvane::get(terrain_matrix, *old_tile) != *terrain);
    if (!keep_look) {
        auto const animation = object_panel->terrain_static_animation(terrain, state.object, state.view);
        if (state.preview) {
            state.preview->set_animation(animation, 0);
        } else {
            // The preview spans the view's size in tiles times the rounded tile size, e.g. 2 by 1
            // tiles of 32 pixels give 64 by 32.
            QSize const size = state.view->size();
            state.preview = new Korvane::GraphicsItemAnimation(
                QSize(size.width() * int(std::lround(tile_size.width())),
                      size.height() * int(std::lround(tile_size.height()))),
                animation, 0);
            // One above the foreground, so the preview is drawn over everything on the map.
            state.preview->setZValue(Korvane::World_scene::foreground_zvalue + 1.0);
            scene->addItem(state.preview);
        }
    }
    state.preview->setPos(placement.centre);
    state.preview->setVisible(true);
    Korvane::Map const& map = *game->map();
    // Both checks must pass: the one for the view's place and the one against the map.
    state.can_drop = Korvane::can_place_object(state.object, placement.top_left, state.view->place(), map)
                     && Korvane::can_place_object(state.object, placement.top_left, map);
    state.drop_position = placement.top_left;
}

void Form_main::on_drag_move_request(QGraphicsSceneDragDropEvent* event)
{
    if (carries_one_url(event))
        return;
    // The drop is offered only while the last tile change found a place for the object.
    if (carries_object(event) && drag_tool()->drag.can_drop)
        accept_proposed_action(event);
    else
        event->ignore();
}

void Form_main::on_drag_leave_request(QGraphicsSceneDragDropEvent* event)
{
    // Leaving clears the preview; other programs' data and single URLs are left as they are.
    if (carries_one_url(event) || !carries_object(event))
        return;
    forget_dragged_object();
    event->accept();
}

void Form_main::on_drop_request(QGraphicsSceneDragDropEvent* event)
{
    if (carries_one_url(event))
        return;
    if (!carries_object(event)) {
        event->ignore();
        return;
    }
    Drag_tool::Drag_state& state = drag_tool()->drag;
    if (!state.can_drop || !state.object) {
        // A refused drop of a placed object is rolled back when its drag returns.
        event->ignore();
        forget_dragged_object();
        reselect_tool_unless_alt();
        return;
    }
    // Copied out now, since end_drop clears state.object and state.drop_position.
    Object_ptr object = state.object;
    QPoint const target = *state.drop_position;
    // However the drop ends, the drag is over: a failure has taken the gesture back.
    auto const end_drop = [&] {
        state.dragging = false;
        forget_dragged_object();
        refresh_object_palette();
        reselect_tool_unless_alt();
    };
    auto const finish_drop = [&](auto const& edit) {
        try {
            edit();
        } catch (...) {
            end_drop();
            throw;
        }
        accept_proposed_action(event);
        end_drop();
    };
    // A move back onto the tile it came from is no edit: taking back the removal made at
    // the drag's start puts the object in its old place of the map's order, and leaves
    // the history, its redo steps and the saved mark as they were.
    if (state.dragging && !state.copy && target == state.origin) {
        finish_drop([&] { discard_callback(); });
        return;
    }
    // The object is tied to its view before it is added to the map.
    update_manager->add_assoc(object, state.view);
    QString const name = view_name(state.view);
    QPoint const to = trigger_tile(object, target);
    QString description;
    // A drop with dragging set comes from on_start_drag_request, whose group is still open; any
    // other drop opens its own group here.
    if (state.dragging) {
        QPoint const from = trigger_tile(object, state.origin);
        // Copies and new objects are validated; a moved object is the one that was on the map.
        if (state.copy)
            validate_object(object);
        description = object_tile_text(QCoreApplication::translate("", state.copy
                                                                          ? "Copy %1 from (%2, %3) to (%4, %5)"
                                                                          : "Move %1 from (%2, %3) to (%4, %5)"),
                                       name, from, to);
    } else {
        validate_object(object);
        begin_callback();
        stroke_start_tile = first_tile;
        description = object_tile_text(untitled("Place %1 at (%2, %3)"), name, to);
    }
    // For a new drop this is the tile just recorded; for a drag it is the tile from the drag
    // start.
    QPoint const before = stroke_start_tile;
    finish_drop([&] {
        discard_on_failure(*this, [&] {
            add_object_callback(object, target);
            add_view_position_command(before, first_tile);
            commit_callback(description, true);
        });
    });
}

void Form_main::on_object_view_press_request(Korvane::World_scene::Position const&, QPoint const& global,
                                             Qt::MouseButton button,
                                             Korvane::World_scene::Object_view_iterator view_entry)
{
    // Only the right button shows the details; other buttons fall to the tools.
    if (button != Qt::RightButton)
        return;
    auto const view = scene->object_view(view_entry);
    QPixmap const icon = object_panel->object_view_icon(view, scene->object_view_animation(view_entry));
    object_panel->details_popup().show(this, untitled("Object Details"), view_name(view), icon,
                                       QCoreApplication::translate("Object_view", view->description().c_str()),
                                       global);
}

void Form_main::on_object_view_release_request(Korvane::World_scene::Position const&, QPoint const&,
                                               Qt::MouseButton button, Korvane::World_scene::Object_view_iterator)
{
    if (button != Qt::RightButton)
        return;
    // Releasing the right button hides the popup that the press opened.
    object_panel->details_popup().hide();
    reselect_tool_unless_alt();
}

// Editing the object's properties comes with the property dialogs.
void Form_main::on_object_view_double_click_request(Korvane::World_scene::Object_view_iterator view)
{
    edit_object(view);
}

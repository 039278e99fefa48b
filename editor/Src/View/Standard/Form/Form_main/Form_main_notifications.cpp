// How the main window follows the model: every edit the controllers make reaches both
// scenes and the window's own bookkeeping, with the calls that take it back and make it
// again; and the actions follow the undo history.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Undo_command.h>
#include <editor/Src/View/Standard/Tool/Drag_tool.h>

#include <QGraphicsItem>
#include <editor/Src/Undo_stack.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Matrix.h>
#include <engine/Model/Object_base.h>
#include <engine/Model/Placement.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <boost/bind/bind.hpp>

#include <QMenu>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

using Korvane::Dependency_values;

namespace {

// The number of descriptions listed in each undo and redo drop-down; a longer history ends in a
// disabled "..." entry.
constexpr int undo_menu_entries = 10;

// Calls visit(tile) for every tile of region: rectangle by rectangle, column by
// column, row by row.
template <typename Visit>
void for_each_tile(QRegion const& region, Visit const& visit)
{
    for (QRect const& rect : region) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                visit(QPoint(x, y));
        }
    }
}

}

// ---------------------------------------------------------------- per-object scene work

void Form_main::add_object_views(Object_ptr const& object,
                                 boost::shared_ptr<Korvane::World_object_view_base> const& view, QPoint const& tile)
{
    // Both scenes' views and values first: once the map scene holds the object, the
    // minimap takes it too. A minimap view names the dependencies of the view it is made
    // from, so it takes the same values.
    Dependency_values values;
    update_manager->get_pairs(object, view, &values);
    // With no mini view, mini_entry stays empty, and the object's minimap side is skipped on
    // refresh and removal.
    auto const mini_view = minimap_shows_objects() ? object_factory->create_mini_view(view) : nullptr;
    auto const entry = scene->add_object_view(view, tile, values, 0);
    boost::optional<Korvane::World_scene::Object_view_iterator> mini_entry;
    if (mini_view)
        mini_entry = scene_minimap->add_object_view(mini_view, tile, values, 0);
    // The update manager keeps each object's pair of scene entries: removal, refresh and move read
    // them back from it.
    update_manager->add(object, {entry, mini_entry});
    // With the drag tool active, the new view can be picked at once and becomes the only
    // selection.
    if (current_tool_ && current_tool_ == drag_tool()) {
        drag_tool()->set_object_view_selectable(entry, true);
        scene->clearSelection();
        scene->object_view_item(entry)->setSelected(true);
    }
    // The footprint starts at the tile and has the object's size: a 2x2 object at (5,3) refreshes
    // tiles 5..6 by 3..4.
    refresh_passability(QRect(tile, object->size()));
}

void Form_main::remove_object_views(Object_ptr const& object)
{
    auto const entries = update_manager->get(object);
    // The position is read from the scene while the entry still exists.
    QRect const footprint(scene->object_view_position(entries.first), object->size());
    // The update manager and the drag tool let go of the entry before the scene removes its item.
    update_manager->remove(object);
    if (Drag_tool* drag = drag_tool())
        drag->forget_object_view(entries.first);
    scene->remove_object_view(entries.first);
    // Only an object added while the minimap showed objects has a minimap entry.
    if (entries.second)
        scene_minimap->remove_object_view(*entries.second);
    refresh_passability(footprint);
}

void Form_main::refresh_object_views(Object_ptr const& object)
{
    auto const entries = update_manager->get(object);
    Dependency_values values;
    // Values are asked for each scene's own view, since the minimap entry holds a view of its own.
    update_manager->get_pairs(object, scene->object_view(entries.first), &values);
    scene->update_object_view(entries.first, values, 0);
    if (!entries.second)
        return;
    Dependency_values mini_values;
    update_manager->get_pairs(object, scene_minimap->object_view(*entries.second), &mini_values);
    scene_minimap->update_object_view(*entries.second, mini_values, 0);
}

void Form_main::move_object_views(Object_ptr const& from, Object_ptr const& to)
{
    // The existing scene entries pass from the old object's key to the new one without new items.
    // The refresh then takes the new object's values.
    auto const entries = update_manager->get(from);
    update_manager->remove(from);
    update_manager->add(to, entries);
    refresh_object_views(to);
}

// On a map with more tiles a side than the minimap has pixels, an object would fill
// minimap cells of no size and draw nothing: the minimap takes no objects then.
bool Form_main::minimap_shows_objects() const
{
    // The tile size is the minimap viewport divided by the map size: 192 pixels over 256 tiles
    // gives 0.75, so no objects are shown.
    QSizeF const tile = scene_minimap->tile_size();
    return tile.width() >= 1 && tile.height() >= 1;
}

void Form_main::refresh_passability(QRect const& tiles)
{
    Korvane::Map const& map = *game->map();
    // The rectangle is clipped to the map, so a footprint that reaches past the edge touches no
    // outside tile. An empty overlap runs no loop.
    QRect const inside = tiles.intersected(QRect(QPoint(0, 0), map.size()));
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            scene->item_passability()->set_passability(QPoint(x, y), map.passability(QPoint(x, y)));
    }
}

// ---------------------------------------------------------------- objects

void Form_main::object_added(Object_ptr const& object, QPoint const& position, Undo_command& command)
{
    // The view was associated with the object before the model added it; it is taken here and the
    // association is dropped.
    auto const view = update_manager->assoc(object);
    update_manager->remove_assoc(object);
    // boost::bind keeps copies of its arguments, so the history holds the object and its view for
    // each later redo.
    command.add_undo_calls({boost::bind(&Form_main::remove_object_views, this, object)});
    command.add_redo_calls({boost::bind(&Form_main::add_object_views, this, object, view, position)});
    add_object_views(object, view, position);
}

void Form_main::object_removed(Object_ptr const& object, QPoint const& position, Undo_command& command)
{
    // The view is taken from the scene before removal, so that undo puts back the very same view
    // at the same position.
    auto const view = scene->object_view(update_manager->get(object).first);
    command.add_undo_calls({boost::bind(&Form_main::add_object_views, this, object, view, position)});
    command.add_redo_calls({boost::bind(&Form_main::remove_object_views, this, object)});
    remove_object_views(object);
}

void Form_main::object_replaced(Object_ptr const& old_object, Object_ptr const& new_object, Undo_command& command)
{
    // Undo and redo also scroll to the object's tile, so that the change is in sight.
    QPoint const tile = game->map()->object_position(new_object);
    command.add_undo_calls({boost::bind(&Form_main::move_object_views, this, new_object, old_object),
                            boost::bind(&Form_main::scroll_to_tile, this, tile)});
    command.add_redo_calls({boost::bind(&Form_main::move_object_views, this, old_object, new_object),
                            boost::bind(&Form_main::scroll_to_tile, this, tile)});
    move_object_views(old_object, new_object);
}

// ---------------------------------------------------------------- terrain

void Form_main::set_terrain_views(QPoint const& tile, boost::shared_ptr<Korvane::World_terrain_view_base> const& view,
                                  boost::shared_ptr<Korvane::World_terrain_view_base> const& mini_view)
{
    scene->set_terrain_view(tile, view);
    scene_minimap->set_terrain_view(tile, mini_view);
}

void Form_main::set_matrix_terrain(QPoint const& tile, Korvane::Terrain terrain)
{
    // Only the window's terrain_matrix changes here; the terrain factory reads it to build views.
    Korvane::set(&terrain_matrix, tile, terrain);
}

void Form_main::rebuild_terrain_views(QRegion const& tiles, Undo_command& command)
{
    for_each_tile(tiles, [&](QPoint const& tile) {
        // Each view is built from terrain_matrix around the tile, so it can show a transition to
        // its neighbours.
        auto const view = terrain_factory->create(terrain_matrix, tile, -1);
        auto const mini_view = terrain_factory->create_mini_view(view);
        // Undo restores the views the tile shows now, captured before set_terrain_views replaces
        // them.
        command.add_undo_calls({boost::bind(&Form_main::set_terrain_views, this, tile, scene->terrain_view(tile),
                                            scene_minimap->terrain_view(tile))});
        command.add_redo_calls({boost::bind(&Form_main::set_terrain_views, this, tile, view, mini_view)});
        set_terrain_views(tile, view, mini_view);
    });
}

void Form_main::terrain_changed(Korvane::Terrain terrain, QRegion const& tiles, Undo_command& command)
{
    // While a stroke goes on, every tile of the call gets the same plain view of the new terrain.
    // Once the stroke has finished, the stroke's whole region is rebuilt from the matrix instead.
    if (!terrain_stroke_finished) {
        // One view and one mini view are made per call and shared by all its tiles.
        auto const view = terrain_factory->create(terrain, 0);
        auto const mini_view = terrain_factory->create_mini_view(view);
        for_each_tile(tiles, [&](QPoint const& tile) {
            // Undo puts back each tile's matrix value and the views it shows before this change.
            command.add_undo_calls({boost::bind(&Form_main::set_matrix_terrain, this, tile,
                                                Korvane::get(terrain_matrix, tile)),
                                    boost::bind(&Form_main::set_terrain_views, this, tile, scene->terrain_view(tile),
                                                scene_minimap->terrain_view(tile))});
            command.add_redo_calls({boost::bind(&Form_main::set_matrix_terrain, this, tile, terrain),
                                    boost::bind(&Form_main::set_terrain_views, this, tile, view, mini_view)});
            set_matrix_terrain(tile, terrain);
            set_terrain_views(tile, view, mini_view);
        });
    } else {
        for_each_tile(tiles, [&](QPoint const& tile) {
            // After the stroke, undo takes the matrix values from terrain_backup rather than from
            // the matrix, which the stroke has already changed.
            command.add_undo_calls({boost::bind(&Form_main::set_matrix_terrain, this, tile,
                                                Korvane::get(terrain_backup, tile)),
                                    boost::bind(&Form_main::set_terrain_views, this, tile, scene->terrain_view(tile),
                                                scene_minimap->terrain_view(tile))});
        });
        // The stroke's earlier tiles are rebuilt together with this call's tiles, so that their
        // transitions agree.
        QRegion const rebuilt = terrain_stroke_region.united(tiles);
        // Redo writes back the matrix values as they stand after the whole stroke.
        for_each_tile(rebuilt, [&](QPoint const& tile) {
            command.add_redo_calls(
                {boost::bind(&Form_main::set_matrix_terrain, this, tile, Korvane::get(terrain_matrix, tile))});
        });
        rebuild_terrain_views(rebuilt, command);
        QRegion transitions;
        // validate_view reports in transitions the tiles around the region whose views must
        // change. Only those not rebuilt already are rebuilt a second time.
        terrain_factory->validate_view(terrain_matrix, rebuilt, terrain_backup, &transitions);
        rebuild_terrain_views(transitions.subtracted(rebuilt), command);
    }

    Korvane::Map const& map = *game->map();
    std::vector<Korvane::Stream> streams;
    // Any stream on a changed tile that can no longer be placed there is removed through
    // remove_stream_callback.
    for_each_tile(tiles, [&](QPoint const& tile) {
        map.get_streams(tile, &streams);
        for (Korvane::Stream stream : streams) {
            if (!Korvane::can_place_stream(stream, tile, Korvane::Place(0), map))
                remove_stream_callback(stream, tile);
        }
    });

    std::vector<Object_ptr> objects;
    map.get_objects(tiles, &objects);
    for (Object_ptr const& object : objects) {
        QPoint const tile = map.object_position(object);
        auto const view = scene->object_view(update_manager->get(object).first);
        // Objects that still fit are refreshed on undo and on redo too, so their views follow the
        // terrain shown then. Objects that no longer fit go through remove_object_callback.
        if (Korvane::can_place_object(object, tile, view->place(), map)) {
            command.add_undo_calls({boost::bind(&Form_main::refresh_object_views, this, object)});
            command.add_redo_calls({boost::bind(&Form_main::refresh_object_views, this, object)});
            refresh_object_views(object);
        } else {
            remove_object_callback(object);
        }
    }
    // The palette is refreshed after the changed tiles' objects have been checked or removed.
    refresh_object_palette();
}

// ---------------------------------------------------------------- streams

void Form_main::stream_added(Korvane::Stream stream, QPoint const& tile, Undo_command& command)
{
    // Adding and removing take the same path: the pieces around the tile are made again from the
    // map as it now stands.
    synchronise_streams(stream, tile, command);
}

void Form_main::stream_removed(Korvane::Stream stream, QPoint const& tile, Undo_command& command)
{
    synchronise_streams(stream, tile, command);
}

void Form_main::synchronise_streams(Korvane::Stream stream, QPoint const& tile, Undo_command& command)
{
    Korvane::Map const& map = *game->map();
    QRect const around = stream_neighbourhood(stream, tile);
    for (int x = around.left(); x <= around.right(); ++x) {
        for (int y = around.top(); y <= around.bottom(); ++y) {
            QPoint const t(x, y);
            auto const entry = update_manager->get(stream, t);
            auto const present = entry ? scene->stream_view(*entry) : Korvane::World_stream_view_factory_base::View_ptr();
            // The factory is asked everywhere: a set may draw a piece beside a stream. A
            // piece keeps its variant, so that a picture changes only with its shape.
            auto const wanted = stream_factory->create(stream, t, map, present ? stream_factory->variant(present) : -1);
            // Views are compared as pointers: only a different view object is recorded and set.
            if (wanted == present)
                continue;
            // Either side may be null: a null present adds a view, and a null wanted removes one.
            command.add_undo_calls({boost::bind(&Form_main::set_stream_view, this, stream, t, present)});
            command.add_redo_calls({boost::bind(&Form_main::set_stream_view, this, stream, t, wanted)});
            set_stream_view(stream, t, wanted);
        }
    }
}

QRect Form_main::stream_neighbourhood(Korvane::Stream stream, QPoint const& tile) const
{
    int const radius = stream_factory->validation_radius(stream);
    // For a radius of 1 at tile (0,0), the 3x3 square from (-1,-1) is clipped to the 2x2 square at
    // (0,0).
    return QRect(tile - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1))
        .intersected(QRect(QPoint(0, 0), game->map()->size()));
}

// Fills in only the tiles that have no view for the stream yet, and records nothing in the undo
// history.
void Form_main::complete_stream_views(Korvane::Stream stream, QPoint const& tile)
{
    QRect const around = stream_neighbourhood(stream, tile);
    for (int x = around.left(); x <= around.right(); ++x) {
        for (int y = around.top(); y <= around.bottom(); ++y) {
            QPoint const t(x, y);
            if (update_manager->get(stream, t))
                continue;
            if (auto const view = stream_factory->create(stream, t, *game->map(), -1))
                set_stream_view(stream, t, view);
        }
    }
}

void Form_main::set_stream_view(Korvane::Stream stream, QPoint const& tile,
                                boost::shared_ptr<Korvane::World_stream_view_base> const& view)
{
    // Any view the stream already has on the tile leaves the update manager and the scene first,
    // so a null view only removes.
    if (auto const entry = update_manager->get(stream, tile)) {
        update_manager->remove(stream, tile);
        scene->remove_stream_view(*entry);
    }
    if (view)
        update_manager->add(stream, tile, scene->add_stream_view(view, tile, 0));
}

// ---------------------------------------------------------------- actions

void Form_main::fill_undo_menu(QMenu* menu, std::vector<QString> const& descriptions, QAction const* icon_source)
{
    // The menu is rebuilt from scratch on each update.
    menu->clear();
    int n = 0;
    for (auto it = descriptions.begin(); it != descriptions.end() && n < undo_menu_entries; ++it) {
        QAction* const entry = menu->addAction(icon_source->icon(), *it);
        // Each entry carries its 1-based place in the list as data: the first carries 1, the tenth
        // 10.
        entry->setData(++n);
    }
    // With 12 descriptions, 10 entries are listed, then the disabled "...".
    if (int(descriptions.size()) > undo_menu_entries)
        menu->addAction(QStringLiteral("..."))->setEnabled(false);
}

void Form_main::update_actions()
{
    // Qt replaces "[*]" in the title with the modified mark whenever setWindowModified is set.
    setWindowTitle(map_file_name() + tr("[*] - ") + QCoreApplication::applicationName());
    bool const saved = undo_stack->is_saved();
    setWindowModified(!saved);
    // Saving is offered only while the stack is not at its saved state.
    ui->action_save_map->setEnabled(!saved);
    ui->action_undo->setEnabled(undo_stack->can_undo());
    ui->action_redo->setEnabled(undo_stack->can_redo());
    // The redo shortcut follows the redo action's enabled state.
    if (shortcut_redo)
        shortcut_redo->setEnabled(ui->action_redo->isEnabled());

    std::vector<QString> undo_descriptions;
    undo_stack->undo_descriptions(&undo_descriptions);
    // The undo list is reversed before it fills its menu; the redo list keeps the order the stack
    // gives.
    std::reverse(undo_descriptions.begin(), undo_descriptions.end());
    std::vector<QString> redo_descriptions;
    undo_stack->redo_descriptions(&redo_descriptions);
    auto const menu_of = [this](QAction* action) {
        // An action with no tool button, or a button with no menu, gives null, and that menu is
        // skipped.
        auto* button = qobject_cast<QToolButton*>(ui->toolbar->widgetForAction(action));
        return button ? button->menu() : nullptr;
    };
    if (QMenu* const menu = menu_of(ui->action_undo))
        fill_undo_menu(menu, undo_descriptions, ui->action_undo);
    if (QMenu* const menu = menu_of(ui->action_redo))
        fill_undo_menu(menu, redo_descriptions, ui->action_redo);

    // Zoom levels run from 1 to 5: at level 5 only zooming out stays enabled.
    ui->action_zoom_in->setEnabled(zoom.level < 5);
    ui->action_zoom_out->setEnabled(zoom.level > 1);
    // Both obstacle actions need a marked area, and the archive needs the map to have a path.
    ui->action_place_obstacles->setEnabled(!marked_area.isEmpty());
    ui->action_clear_marked_obstacles_area->setEnabled(!marked_area.isEmpty());
    ui->action_make_the_map_archive->setEnabled(!map_path.empty());
}

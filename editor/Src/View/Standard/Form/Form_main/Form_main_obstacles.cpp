// The window's obstacle commands (automatic placement, clearing the marks, the
// placement options), the help viewer and the about box.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Help_viewer.h>
#include <editor/Src/Obstacles_placer.h>
#include <editor/Src/Undo_command.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_about/Form_about.h>
#include <editor/Src/View/Standard/Form/Form_obstacles_placement_options/Form_obstacles_placement_options.h>

#include <engine/View/Graphic/Common/World_object_view_update_manager.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik_qt/Update_lock.h>

#include <boost/bind/bind.hpp>

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QStatusBar>

// The panel's buttons are reached with Tab and Space while a marking stroke is held: the
// stroke ends first as its one record, which the command then builds on.
void Form_main::on_action_place_obstacles_triggered()
{
    guarded([&] {
        end_held_press();
        if (marked_area.isEmpty())
            return;
        // An empty placement list returns before anything is recorded.
        std::vector<Obstacle_placement> const placements = obstacles_placer->place(obstacles_options, marked_area);
        if (placements.empty())
            return;
        // Both views hold their repaints until the locks go out of scope, after every object is
        // added.
        Tovrik::Qt::Update_lock const map_lock(*view_map);
        Tovrik::Qt::Update_lock const minimap_lock(*view_minimap);
        // The objects and the clearing of the marks go between begin_callback and commit_callback,
        // under discard_on_failure.
        begin_callback();
        discard_on_failure(*this, [&] {
            for (Obstacle_placement const& placement : placements) {
                auto const view = object_factory->create(placement.view_id);
                Object_ptr const object = object_factory->create(view);
                // object_added takes this association back through assoc, so the scene shows the
                // very view the placer chose.
                update_manager->add_assoc(object, view);
                add_object_callback(object, placement.tile);
            }
            // The marks are cleared inside the same command, so one undo brings back the marks and
            // takes away the objects.
            clear_marks();
            // The flag is true here, since the placed objects belong to the map file.
            commit_callback(QCoreApplication::translate("", "Automatically place obstacles"), true);
        });
        refresh_object_palette();
        if (config->development_layout())
            statusBar()->showMessage(tr("%n object(s) placed", "", int(placements.size())));
    });
}

void Form_main::on_action_clear_marked_obstacles_area_triggered()
{
    guarded([&] {
        end_held_press();
        if (marked_area.isEmpty())
            return;
        begin_callback();
        clear_marks();
        // Marks are not part of the map file.
        commit_callback(QCoreApplication::translate("", "Clear marked obstacles area"), false);
    });
}

void Form_main::clear_marks()
{
    Undo_command command;
    Undo_command::Calls undo_calls;
    Undo_command::Calls redo_calls;
    // The loop runs over a copy, since unmarking works on the entries of marked_items.
    auto const marks = marked_items;
    for (auto const& [tile, markers] : marks) {
        // Undo marks each tile again with the same marker items, and redo takes them away; the
        // bound calls share the markers with the window.
        undo_calls.push_back(boost::bind(&Form_main::mark_tile, this, tile, markers.first, markers.second));
        redo_calls.push_back(boost::bind(&Form_main::unmark_tile, this, tile, markers.first, markers.second));
    }
    command.add_undo_calls(undo_calls);
    command.add_redo_calls(redo_calls);
    // The command is added before the marks are taken away from the scene.
    add_command_callback(command);
    for (auto const& [tile, markers] : marks)
        unmark_tile(tile, markers.first, markers.second);
}

void Form_main::on_action_obstacles_placement_options_triggered()
{
    guarded([&] {
        Form_obstacles_placement_options dialog(this, obstacles, obstacles_options);
        if (run_dialog(dialog) == QDialog::Accepted)
            obstacles_options = dialog.options();
    });
}

void Form_main::on_action_help_topics_triggered()
{
    guarded([&] {
        // The help viewer is made on the first request and kept for the later ones;
        // release_engine_objects deletes it.
        if (!assistant) {
            QString const collection =
                Tovrik::Filesystem::qt_path(config->documentation_folder() / "QuenmarMapEditor.qhc");
            assistant = new Help_viewer(Tovrik::Filesystem::qt_path(config->help_viewer()), collection);
        }
        // Only a failed show reports, telling a missing program apart from one that does not
        // start.
        if (assistant->show())
            return;
        // The package is named only when it would bring what is not there.
        if (!assistant->program_exists())
            report_message(this, tr("The help viewer is missing: %1 cannot be started.\n"
                                    "On Debian it comes with the package assistant-qt6.")
                                     .arg(assistant->program()));
        else
            report_message(this, tr("The help viewer %1 cannot be started: %2")
                                     .arg(assistant->program(), assistant->start_error()));
    });
}

void Form_main::on_action_about_triggered()
{
    guarded([&] {
        Form_about dialog(this, config->version());
        run_dialog(dialog);
    });
}

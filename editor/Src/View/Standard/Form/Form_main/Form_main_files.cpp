// The window's file commands: new, open, save and save as behind the save-changes
// prompt, the recent maps, map files dropped on the map, the interface language,
// deleting the selected objects and closing the window. Every failure of a map file is
// reported here and leaves the user with a map: a file that cannot be opened gives way
// to a new map, a map that cannot be saved stays as it is, with its path and its mark.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>
#include <editor/Src/View/Standard/Form/Form_main/Scene_drag_events.h>
#include <editor/Src/View/Standard/Form/Form_new_map/Form_new_map.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>
#include <editor/Src/View/Standard/Trigger_tile.h>
#include <editor/Src/View/Standard/Wait_cursor.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <tovrik/Filesystem/Directories.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <boost/filesystem/operations.hpp>

#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The map that takes the place of one that could not be opened.
QSize const recovery_map_size(48, 48);

QString const clear_recent_maps = QStringLiteral("Clear");

// A map file is dragged in as the one URL of a local file.
QString dropped_map_file(QMimeData const* data)
{
    QList<QUrl> const urls = data->urls();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

}

// ---------------------------------------------------------------- prompt, save, open

bool Form_main::ask_save_changes()
{
    if (gesture_held())
        return false;
    if (undo_stack->is_saved())
        return true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    tr("Save changes to ") + map_file_name() + tr("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    switch (run_dialog(box)) {
    case QMessageBox::Yes:
        return map_path.empty() ? on_action_save_map_as_triggered() : save_map_to(map_path);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool Form_main::save_map_to(wpath const& path)
{
    auto const cannot_save = [&](QString const& reason) {
        report_message(this, tr("The map %1 cannot be saved.\n%2").arg(Tovrik::Filesystem::qt_path(path), reason),
                       Message_kind::critical);
        return false;
    };
    try {
        // Before the engine refuses such a text, with no word of where it stands.
        QString const too_long = first_text_too_long(*game, *config, [this](Object_ptr const& object) {
            return object_view_name(object);
        });
        if (!too_long.isEmpty())
            return cannot_save(too_long);
        save_map_callback(path);
    } catch (...) {
        return cannot_save(current_exception_text());
    }
    add_recent_map();
    update_recent_maps_menu();
    return true;
}

void Form_main::open_map_from(wpath const& path)
{
    QString failure;
    {
        // A large map takes a while to close and to open, and the window cannot answer
        // meanwhile.
        Wait_cursor const waiting;
        close_map_callback();
        try {
            open_map_callback(path);
        } catch (...) {
            failure = tr("The map %1 cannot be opened.\n%2")
                          .arg(Tovrik::Filesystem::qt_path(path), current_exception_text());
            // What was read in part goes; the designer goes on with a new map.
            close_map_callback();
            new_map_callback(recovery_map_size);
        }
    }
    if (!failure.isEmpty())
        report_message(this, failure, Message_kind::critical);
}

QString Form_main::made_folder(wpath const& folder)
{
    Tovrik::Filesystem::make_folder(folder);
    return Tovrik::Filesystem::qt_path(folder);
}

QString Form_main::maps_folder_for_dialog()
{
    try {
        return made_folder(config->maps_folder());
    } catch (...) {
        report_message(this, tr("The maps folder could not be made.\n%1").arg(current_exception_text()));
        return Tovrik::Filesystem::qt_path(config->maps_folder());
    }
}

QString Form_main::map_file_filter() const
{
    return tr("Quenmar Map Files") + " (*" + tr(".map") + ")";
}

void Form_main::on_action_new_map_triggered()
{
    guarded([&] {
        if (gesture_held() || !ask_save_changes())
            return;
        Form_new_map dialog(this);
        if (run_dialog(dialog) != QDialog::Accepted)
            return;
        int const side = dialog.size_group()->checkedId();
        close_map_callback();
        new_map_callback(QSize(side, side));
    });
}

void Form_main::on_action_open_map_triggered()
{
    guarded([&] {
        if (gesture_held())
            return;
        QString const file = ask_open_file_name(this, tr("Open"), maps_folder_for_dialog(),
                                                map_file_filter());
        if (file.isEmpty() || !ask_save_changes())
            return;
        open_map_from(Tovrik::Filesystem::from_qt_path(file));
    });
}

void Form_main::on_action_save_map_triggered()
{
    guarded([&] {
        if (gesture_held())
            return;
        if (map_path.empty())
            on_action_save_map_as_triggered();
        else if (!undo_stack->is_saved())
            save_map_to(map_path);
    });
}

bool Form_main::on_action_save_map_as_triggered()
{
    bool saved = false;
    guarded([&] {
        if (gesture_held())
            return;
        QString const proposed = QDir(maps_folder_for_dialog()).filePath(map_file_name());
        QString const file = ask_save_file_name(this, tr("Save As"), proposed, map_file_filter());
        if (!file.isEmpty())
            saved = save_map_to(Tovrik::Filesystem::from_qt_path(file));
    });
    return saved;
}

// ---------------------------------------------------------------- recent maps, language

void Form_main::add_recent_map()
{
    std::vector<wpath> maps = config->recent_maps();
    maps.erase(std::remove(maps.begin(), maps.end(), map_path), maps.end());
    maps.insert(maps.begin(), map_path);
    if (config->max_recent_maps_count() >= 0 && maps.size() > std::size_t(config->max_recent_maps_count()))
        maps.resize(std::size_t(config->max_recent_maps_count()));
    keep_recent_maps(maps);
}

// The list serves this session whatever happens. A settings file that cannot keep it
// never stops what changed it (a map opened or saved): it is reported once, as a
// warning, not again at every later change.
void Form_main::keep_recent_maps(std::vector<wpath> const& maps)
{
    try {
        config->set_recent_maps(maps);
    } catch (...) {
        if (recent_maps_failure_reported)
            return;
        recent_maps_failure_reported = true;
        report_message(this, tr("The list of recent maps cannot be kept in %1.\n%2")
                                 .arg(Tovrik::Filesystem::qt_path(config->settings_file()), current_exception_text()));
    }
}

void Form_main::update_recent_maps_menu()
{
    QMenu* const menu = ui->action_recent_maps->menu();
    for (QAction* action : action_group_recent_maps->actions()) {
        action_group_recent_maps->removeAction(action);
        delete action;
    }
    menu->clear();
    std::vector<wpath> const maps = config->recent_maps();
    if (maps.empty()) {
        menu->addAction(tr("Empty"))->setEnabled(false);
        return;
    }
    for (wpath const& path : maps) {
        QString const text = Tovrik::Filesystem::qt_path(path);
        auto* action = new QAction(text, action_group_recent_maps);
        action->setData(text);
        menu->addAction(action);
    }
    menu->addSeparator();
    auto* clear = new QAction(tr("Clear"), action_group_recent_maps);
    clear->setData(clear_recent_maps);
    menu->addAction(clear);
}

void Form_main::on_action_group_recent_maps_triggered(QAction* action)
{
    QString const data = action->data().toString();
    if (data == clear_recent_maps) {
        keep_recent_maps({});
        update_recent_maps_menu();
        return;
    }
    wpath const path = Tovrik::Filesystem::from_qt_path(data);
    // Only a map that is not there leaves the list. One that cannot even be looked at (a
    // link to itself, a folder that may not be searched) is opened like any other, which
    // gives the system's reason, and stays, as a map that cannot be read does.
    boost::system::error_code error;
    if (boost::filesystem::status(path, error).type() != boost::filesystem::file_not_found) {
        if (ask_save_changes())
            open_map_from(path);
        return;
    }
    std::vector<wpath> maps = config->recent_maps();
    maps.erase(std::remove(maps.begin(), maps.end(), path), maps.end());
    keep_recent_maps(maps);
    update_recent_maps_menu();
    report_message(this,
                   tr("This map cannot be opened because the file doesn't exist.\n"
                      "The map will be removed from the list of recently opened maps."));
}

void Form_main::on_action_group_language_triggered()
{
    QAction const* const checked = action_group_language->checkedAction();
    if (!checked)
        return;
    try {
        config->set_ui_language(checked->data().toInt());
    } catch (...) {
        // The menu shows the language the next start will take, which is still the old one.
        for (QAction* const action : action_group_language->actions())
            action->setChecked(action->data().toInt() == config->ui_language());
        report_message(this, tr("The interface language cannot be kept in %1.\n%2")
                                 .arg(Tovrik::Filesystem::qt_path(config->settings_file()), current_exception_text()));
        return;
    }
    report_message(this, tr("You must restart the application for the changes to take effect"),
                   Message_kind::information);
}

// ---------------------------------------------------------------- dropped map files

void Form_main::on_scene_drag_enter(QGraphicsSceneDragDropEvent* event)
{
    // Anything else is refused unless the drag tool, which hears of it next, takes it.
    event->setAccepted(!dropped_map_file(event->mimeData()).isEmpty());
}

void Form_main::on_scene_drag_move(QGraphicsSceneDragDropEvent* event)
{
    if (!dropped_map_file(event->mimeData()).isEmpty())
        accept_proposed_action(event);
    else if (!event->mimeData()->hasFormat(world_object_format))
        event->ignore();
}

void Form_main::on_scene_drop(QGraphicsSceneDragDropEvent* event)
{
    QString const file = dropped_map_file(event->mimeData());
    if (file.isEmpty()) {
        if (!event->mimeData()->hasFormat(world_object_format))
            event->ignore();
        return;
    }
    accept_proposed_action(event);
    if (ask_save_changes())
        open_map_from(Tovrik::Filesystem::from_qt_path(file));
}

// ---------------------------------------------------------------- deleting, closing

void Form_main::delete_selected_objects()
{
    std::vector<Korvane::World_scene::Object_view_iterator> selected;
    scene->get_selected_object_view_its(&selected);
    if (selected.empty())
        return;
    std::vector<std::pair<Object_ptr, QString>> doomed;
    for (auto const& view : selected)
        doomed.emplace_back(update_manager->get(view),
                            QCoreApplication::translate("Object_view", view->view->name().c_str()));
    QPoint const position = first_tile;
    QString description = QCoreApplication::translate("", "Remove objects");
    begin_callback();
    discard_on_failure(*this, [&] {
        for (auto const& [object, name] : doomed) {
            if (doomed.size() == 1) {
                QPoint const tile = trigger_tile(object, game->map()->object_position(object));
                description = object_tile_text(QCoreApplication::translate("", "Remove %1 at (%2, %3)"), name, tile);
            }
            remove_object_callback(object);
        }
        refresh_object_palette();
        add_view_position_command(position, position);
    });
    commit_callback(description, true);
}

void Form_main::closeEvent(QCloseEvent* event)
{
    // A window closed before is closed: its map and engine objects are gone.
    if (!scene) {
        QMainWindow::closeEvent(event);
        return;
    }
    bool may_close = false;
    guarded([&] { may_close = ask_save_changes(); });
    if (!may_close) {
        event->ignore();
        return;
    }
    guarded([&] { close_map_callback(); });
    release_engine_objects();
    QMainWindow::closeEvent(event);
}

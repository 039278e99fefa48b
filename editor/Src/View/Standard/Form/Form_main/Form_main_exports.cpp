// The window's commands that carry the map out: screenshots, the map archive, the
// application data folder and the copy to a phone. Their messages go through the
// window's reporter.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Map_archive.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Screenshot_writer.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Wait_cursor.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QStatusBar>
#include <QUrl>

namespace {

// The whole map, in scene pixels.
QRect map_rect(QSize const& map, QSize const& tile)
{
    return QRect(0, 0, map.width() * tile.width(), map.height() * tile.height());
}

}

void Form_main::on_action_make_the_map_screenshot_entire_triggered()
{
    make_screenshot(map_rect(map_size(), tile_size.toSize()), QString());
}

// The scene's visible rectangle stops a pixel short of the map's last column and row,
// which keeps the brushes on the map; the picture shows them.
void Form_main::on_action_make_the_map_screenshot_visible_triggered()
{
    QRect const seen = view_map->mapToScene(view_map->viewport()->rect()).boundingRect().toRect();
    make_screenshot(seen & map_rect(map_size(), tile_size.toSize()), "_part");
}

void Form_main::make_screenshot(QRect const& source, QString const& suffix)
{
    guarded([&] {
        statusBar()->showMessage(tr("The screenshot is being made..."));
        // The picture is made before the event loop runs again, which would paint the
        // message only once the picture is done.
        statusBar()->repaint();
        QString const stem = QFileInfo(map_file_name()).completeBaseName() + suffix;
        QString failure;
        try {
            Wait_cursor const waiting;
            QDir const folder(made_folder(config->screenshots_folder()));
            Screenshot_writer(scene, config->map_screenshot_preview_size())
                .write(source, folder.filePath(stem + ".png"), folder.filePath(stem + "_preview.png"));
        } catch (Screenshot_partly_saved const& error) {
            failure = tr(Screenshot_partly_saved::message_of(error.gap))
                          .arg(error.picture_path, nested_exception_text(error));
        } catch (...) {
            failure = tr("The screenshot could not be saved.\n%1").arg(current_exception_text());
        }
        if (!failure.isEmpty()) {
            statusBar()->clearMessage();
            report_message(this, failure, Message_kind::critical);
            return;
        }
        statusBar()->showMessage(tr("The screenshot has been made sucessfully"));
    });
}

void Form_main::on_action_make_the_map_archive_triggered()
{
    guarded([&] {
        statusBar()->showMessage(tr("The map archive is being made..."));
        QString const map = Tovrik::Filesystem::qt_path(map_path);
        try {
            QString const archive =
                QDir(made_folder(config->archives_folder())).filePath(QFileInfo(map).completeBaseName() + ".zip");
            make_map_archive(map, archive);
        } catch (...) {
            statusBar()->clearMessage();
            report_message(this, tr("The map archive could not be made.\n%1").arg(current_exception_text()),
                           Message_kind::critical);
            return;
        }
        statusBar()->showMessage(tr("The map archive has been made sucessfully"));
    });
}

void Form_main::on_action_open_application_data_folder_triggered()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(Tovrik::Filesystem::qt_path(config->app_data_folder())));
}

void Form_main::on_action_send_to_phone_triggered()
{
    guarded([&] {
        if (gesture_held())
            return;
        if (map_path.empty()) {
            report_message(this, tr("Please save the map on the disk first"), Message_kind::information);
            return;
        }
        // The volumes may keep the window waiting for the search's bound.
        QString const folder = [this] {
            Wait_cursor const waiting;
            return find_phone_maps_folder(phone_search);
        }();
        if (folder.isEmpty()) {
            report_message(this, tr("Please install the game and connect your phone to the PC"),
                           Message_kind::information);
            return;
        }
        // A save that failed was reported with its reason already.
        if (!undo_stack->is_saved() && !save_map_to(map_path)) {
            report_message(this, tr("Copying failed"), Message_kind::critical);
            return;
        }
        try {
            copy_map_to_folder(Tovrik::Filesystem::qt_path(map_path), folder);
        } catch (...) {
            report_message(this, tr("Copying failed") + '\n' + current_exception_text(), Message_kind::critical);
            return;
        }
        report_message(this, tr("The map was successfully copied"), Message_kind::information);
    });
}

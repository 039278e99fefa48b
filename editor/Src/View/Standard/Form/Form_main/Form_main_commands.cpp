// The window's commands that walk the undo history, zoom and toggle the overlays; the
// filters of the map view, for its resize, for a press whose button is gone and for the
// tool that a press or the pointer meets; the player of the checked action.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>

#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik_qt/Update_lock.h>

#include <QActionGroup>
#include <QEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr double zoom_scales[] = {0.5, 0.75, 1.0, 1.5, 2.0};
constexpr int lowest_zoom = 1;
constexpr int highest_zoom = 5;
constexpr int default_zoom = 3;

// The left button of a press is no longer down: a move comes without it, or a popup or
// a modal window took the mouse, and with it the release (while a button is held on the
// view, the window system tells it of no other leave).
bool left_button_gone(QEvent const& event)
{
    if (event.type() == QEvent::Leave)
        return true;
    return event.type() == QEvent::MouseMove
           && !(static_cast<QMouseEvent const&>(event).buttons() & Qt::LeftButton);
}

}

Korvane::Player Form_main::current_player() const
{
    QAction const* const checked = action_group_player->checkedAction();
    return checked ? checked->data().value<Korvane::Player>() : Korvane::None;
}

QString Form_main::map_file_name() const
{
    if (map_path.empty())
        return tr("Untitled") + tr(".map");
    return Tovrik::Filesystem::qt_path(map_path.filename());
}

void Form_main::on_action_exit_triggered()
{
    close();
}

void Form_main::on_action_undo_triggered()
{
    guarded([&] { run_steps(1, undo_callback); });
}

void Form_main::on_action_redo_triggered()
{
    guarded([&] { run_steps(1, redo_callback); });
}

// The views repaint once at the end: a record of many objects would otherwise repaint
// the minimap for each object it scrolls to.
void Form_main::run_steps(int count, boost::function<void()> const& step)
{
    if (gesture_held())
        return;
    Tovrik::Qt::Update_lock const map_lock(*view_map);
    Tovrik::Qt::Update_lock const minimap_lock(*view_minimap);
    for (int i = 0; i < count; ++i)
        step();
    refresh_object_palette();
}

namespace {

// A drop-down entry's step count; anything but a number counts as none.
int step_count(QAction const* action)
{
    bool is_int = false;
    int const count = action->data().toInt(&is_int);
    return is_int ? count : 0;
}

}

void Form_main::on_action_undo_menu_triggered(QAction* action)
{
    run_steps(step_count(action), undo_callback);
}

void Form_main::on_action_redo_menu_triggered(QAction* action)
{
    run_steps(step_count(action), redo_callback);
}

void Form_main::on_action_zoom_in_triggered()
{
    guarded([&] {
        if (zoom.level >= highest_zoom)
            return;
        ++zoom.level;
        apply_zoom();
    });
}

void Form_main::on_action_zoom_out_triggered()
{
    guarded([&] {
        if (zoom.level <= lowest_zoom)
            return;
        --zoom.level;
        apply_zoom();
    });
}

void Form_main::apply_zoom()
{
    if (zoom.level >= lowest_zoom && zoom.level <= highest_zoom) {
        zoom.scale_x = zoom_scales[zoom.level - 1];
        zoom.scale_y = zoom_scales[zoom.level - 1];
    }
    {
        Tovrik::Qt::Update_lock const hruler_lock(*view_hruler);
        Tovrik::Qt::Update_lock const vruler_lock(*view_vruler);
        QPoint const remembered = first_tile;
        QTransform transform;
        if (zoom.level != default_zoom)
            transform.scale(zoom.scale_x, zoom.scale_y);
        view_map->setTransform(transform);
        update_scroll_layout();
        update_ruler_items();
        scroll_to_tile(remembered);
        update_minimap_frame();
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    scene->map_external_event(&move);
    update_actions();
}

void Form_main::on_action_grid_triggered()
{
    guarded([&] { scene->item_grid()->show(ui->action_grid->isChecked(), QRect()); });
}

void Form_main::on_action_passability_triggered()
{
    guarded([&] { scene->item_passability()->show(ui->action_passability->isChecked()); });
}

void Form_main::on_action_animation_triggered()
{
    guarded([&] { animation_manager->set_active(ui->action_animation->isChecked()); });
}

void Form_main::on_action_group_player_triggered()
{
    refresh_object_palette();
}

bool Form_main::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_map->viewport() && left_button_gone(*event))
        guarded([&] { end_held_press(); });
    // Before the scene hands the event to the tool: the tool that the pointer meets on the
    // map, after a menu for one, is the one that Alt down or up gives.
    if (watched == view_map->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Enter))
        guarded([&] { follow_alt_key(); });
    if (watched == view_map && event->type() == QEvent::Resize && scene) {
        guarded([&] {
            update_scroll_layout();
            update_minimap_frame();
            sync_hruler_scroll();
            sync_vruler_scroll();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

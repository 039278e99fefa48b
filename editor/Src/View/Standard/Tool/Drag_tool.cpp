/*
 * Turns mouse events on map objects into requests for the main window. A left press arms a timer
 * and remembers the view. The first move after the press clears it and signals a drag start; a
 * timeout before any move only switches to a closed-hand cursor. Releases, double clicks, context
 * menus and scene drag-and-drop events pass on as signals, and each selection change rebuilds the
 * outlines.
 */
#include <editor/Src/View/Standard/Tool/Drag_tool.h>

#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QPen>
#include <QTimer>

Drag_tool::Drag_tool(Korvane::World_scene* scene, QSizeF const& tile_size)
    : Tool_base(scene)
    , tile_size_(tile_size)
    , press_timer_(std::make_unique<Drag_tool_timer>())
{
    // The tool owns the timer, and the timer clears its callback when destroyed, so this lambda's
    // this never outlives the tool.
    press_timer_->callback = [this] { on_press_timeout(); };
}

// The outlines stay with the scene; the preview is the drag handlers' to delete.
Drag_tool::~Drag_tool() = default;

void Drag_tool::set_object_view_selectable(Object_view_handle view, bool selectable)
{
    QGraphicsItem* item = scene()->object_view_item(view);
    item->setFlag(QGraphicsItem::ItemIsSelectable, selectable);
    if (selectable) {
        item->setCursor(Qt::PointingHandCursor);
        // The tooltip is the view's name, translated in the Object_view context.
        item->setToolTip(QCoreApplication::translate("Object_view", view->view->name().c_str()));
    } else {
        item->unsetCursor();
        item->setToolTip(QString());
    }
}

void Drag_tool::forget_object_view(Object_view_handle view)
{
    if (pressed_view_ && *pressed_view_ == view)
        pressed_view_.reset();
}

void Drag_tool::activate()
{
    set_all_selectable(true);
}

void Drag_tool::deactivate()
{
    // Lets go first, so the timer stops and the pressed item gets its pointing hand back before it
    // stops being selectable.
    let_go();
    scene()->clearSelection();
    set_all_selectable(false);
}

void Drag_tool::let_go()
{
    end_press();
    pressed_view_.reset();
}

void Drag_tool::set_all_selectable(bool selectable)
{
    std::vector<Object_view_handle> views;
    scene()->get_object_view_its(&views);
    for (Object_view_handle view : views)
        set_object_view_selectable(view, selectable);
}

void Drag_tool::end_press()
{
    press_timer_->timer()->stop();
    if (pressed_view_)
        scene()->object_view_item(*pressed_view_)->setCursor(Qt::PointingHandCursor);
}

void Drag_tool::on_mouse_move(Position const&, QPoint const&)
{
    // Any move while a view is pressed starts the drag, however short the move. The view is taken
    // out of pressed_view_ before the signal, so handlers see the tool as no longer pressed.
    if (!pressed_view_)
        return;
    end_press();
    Object_view_handle const view = *pressed_view_;
    pressed_view_.reset();
    start_drag_request_sig(view);
}

void Drag_tool::on_object_view_mouse_press(Position const& position, QPoint const& global,
                                           Qt::MouseButton button, Object_view_handle view)
{
    if (button == Qt::LeftButton) {
        pressed_view_ = view;
        // Restarted on each press, so the closed hand shows only after 500 ms of a press without
        // movement.
        press_timer_->timer()->start(press_ms);
    } else if (button == Qt::RightButton) {
        // A right press leaves exactly that object selected.
        scene()->clearSelection();
        scene()->object_view_item(view)->setSelected(true);
    }
    object_view_press_request_sig(position, global, button, view);
}

void Drag_tool::on_object_view_mouse_release(Position const& position, QPoint const& global,
                                             Qt::MouseButton button, Object_view_handle view)
{
    if (button == Qt::LeftButton)
        let_go();
    object_view_release_request_sig(position, global, button, view);
}

void Drag_tool::on_object_view_mouse_double_click(Position const& position, QPoint const& global,
                                                  Qt::MouseButton button, Object_view_handle view)
{
    // A double click first ends the press as a release would, so no drag starts from it. The
    // release is reported before the double click.
    Drag_tool::on_object_view_mouse_release(position, global, button, view);
    if (button == Qt::LeftButton)
        object_view_double_click_request_sig(view);
}

void Drag_tool::on_object_view_context_menu(Position const&, QPoint const& global, Object_view_handle view)
{
    object_view_context_menu_request_sig(global, view);
}

void Drag_tool::on_drag_leave(QGraphicsSceneDragDropEvent* event)
{
    drag_leave_request_sig(event);
}

void Drag_tool::on_drag_enter(QGraphicsSceneDragDropEvent* event)
{
    drag_enter_request_sig(event);
}

void Drag_tool::on_drag_move(QGraphicsSceneDragDropEvent* event)
{
    drag_move_request_sig(event);
}

void Drag_tool::on_drag_tile_change(QGraphicsSceneDragDropEvent* event, Tile const& new_tile, Tile const& old_tile)
{
    drag_tile_change_request_sig(event, new_tile, old_tile);
}

void Drag_tool::on_drop(QGraphicsSceneDragDropEvent* event)
{
    drop_request_sig(event);
}

void Drag_tool::on_selection_changed()
{
    // Outlines are rebuilt from scratch on each change; deleting a graphics item also removes it
    // from its scene.
    for (QGraphicsRectItem* outline : outlines_)
        delete outline;
    outlines_.clear();
    std::vector<Object_view_handle> selected;
    scene()->get_selected_object_view_its(&selected);
    QPen const pen(Qt::white, 0, Qt::SolidLine);
    double const tw = tile_size_.width();
    double const th = tile_size_.height();
    for (Object_view_handle view : selected) {
        QPoint const tile = scene()->object_view_position(view);
        QSize const size = view->view->size();
        // The rectangle is one pixel short on each axis so the line stays on the object's tiles: 2
        // by 1 tiles of 32 pixels gives 63 by 31.
        auto* outline = new QGraphicsRectItem(0, 0, size.width() * tw - 1, size.height() * th - 1);
        outline->setPos(tile.x() * tw, tile.y() * th);
        outline->setZValue(Korvane::World_scene::foreground_zvalue);
        outline->setPen(pen);
        outline->setBrush(Qt::NoBrush);
        scene()->addItem(outline);
        outlines_.push_back(outline);
    }
}

void Drag_tool::on_press_timeout()
{
    // Stopped at its first timeout, so the cursor changes once per press.
    press_timer_->timer()->stop();
    if (pressed_view_)
        scene()->object_view_item(*pressed_view_)->setCursor(Qt::ClosedHandCursor);
}

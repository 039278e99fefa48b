#pragma once

#include <editor/Src/View/Standard/Tool/Drag_tool_timer.h>
#include <editor/Src/View/Standard/Tool/Tool_base.h>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include <QSizeF>

#include <memory>
#include <vector>

class QGraphicsRectItem;

namespace Korvane {
class GraphicsItemAnimation;
class Object_base;
class World_object_view_base;
}

// The object tool: map objects become selectable, a press and a move start a drag of
// the pressed object, and the scene's drag, drop and per-object events go on to the
// main window through the tool's own signals. The tool never changes the map.
class Drag_tool : public Tool_base
{
public:
    // What the main window's drag handlers keep between the events of one drag; the
    // tool itself never touches it.
    struct Drag_state {
        boost::shared_ptr<Korvane::Object_base> object;
        boost::shared_ptr<Korvane::World_object_view_base> view;
        Korvane::GraphicsItemAnimation* preview = nullptr; // in the map scene, deleted by the handlers
        bool terrain_dependent = false;
        bool can_drop = false;
        boost::optional<QPoint> drop_position;
        bool dragging = false; // an object of the map is being dragged
        QPoint origin;
        bool copy = false;
    };

    static int const press_ms = 500;

    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_leave_request_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_enter_request_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_move_request_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*, Tile const&, Tile const&)>
        drag_tile_change_request_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drop_request_sig;
    boost::signals2::signal<void (Object_view_handle)> start_drag_request_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton, Object_view_handle)>
        object_view_press_request_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton, Object_view_handle)>
        object_view_release_request_sig;
    boost::signals2::signal<void (Object_view_handle)> object_view_double_click_request_sig;
    boost::signals2::signal<void (QPoint const&, Object_view_handle)> object_view_context_menu_request_sig;

    Drag_state drag;

    Drag_tool(Korvane::World_scene* scene, QSizeF const& tile_size);
    ~Drag_tool() override;

    void set_object_view_selectable(Object_view_handle view, bool selectable);
    // A view that leaves the scene can no longer be dragged.
    void forget_object_view(Object_view_handle view);

    bool pressed() const { return bool(pressed_view_); }
    Drag_tool_timer& press_timer() { return *press_timer_; }
    std::vector<QGraphicsRectItem*> const& selection_outlines() const { return outlines_; }

    void activate() override;
    void deactivate() override;
    // A press on an object whose release was lost starts no drag at the next move.
    void let_go() override;
    void on_mouse_move(Position const& position, QPoint const& global) override;
    void on_object_view_mouse_press(Position const& position, QPoint const& global, Qt::MouseButton button,
                                    Object_view_handle view) override;
    void on_object_view_mouse_release(Position const& position, QPoint const& global, Qt::MouseButton button,
                                      Object_view_handle view) override;
    void on_object_view_mouse_double_click(Position const& position, QPoint const& global,
                                           Qt::MouseButton button, Object_view_handle view) override;
    void on_object_view_context_menu(Position const& position, QPoint const& global,
                                     Object_view_handle view) override;
    void on_drag_leave(QGraphicsSceneDragDropEvent* event) override;
    void on_drag_enter(QGraphicsSceneDragDropEvent* event) override;
    void on_drag_move(QGraphicsSceneDragDropEvent* event) override;
    void on_drag_tile_change(QGraphicsSceneDragDropEvent* event, Tile const& new_tile,
                             Tile const& old_tile) override;
    void on_drop(QGraphicsSceneDragDropEvent* event) override;
    void on_selection_changed() override;

private:
    void on_press_timeout();
    void set_all_selectable(bool selectable);
    // Stops the press timer and gives the pressed view its pointing hand back.
    void end_press();

    QSizeF tile_size_;
    std::vector<QGraphicsRectItem*> outlines_;
    boost::optional<Object_view_handle> pressed_view_;
    std::unique_ptr<Drag_tool_timer> press_timer_;
};

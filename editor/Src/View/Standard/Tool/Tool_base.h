#pragma once

#include <engine/View/Graphic/Common/World_scene.h>

#include <boost/signals2/connection.hpp>

#include <QPoint>
#include <Qt>

#include <array>

class QGraphicsSceneDragDropEvent;
class QKeyEvent;

// An editing tool: while it is the main window's current tool, the map scene's events
// reach it as virtual calls. Every handler of the base does nothing, so a tool
// overrides only what it cares about. The scene's context-menu signal reaches no tool.
class Tool_base
{
public:
    using Position = Korvane::World_scene::Position;
    using Tile = Korvane::World_scene::Tile;
    using Object_view_handle = Korvane::World_scene::Object_view_iterator;

    // Leaves the connections as they are: disconnect a tool before its scene goes.
    virtual ~Tool_base();

    Tool_base(Tool_base const&) = delete;
    Tool_base& operator=(Tool_base const&) = delete;

    // Binds every handler to its scene signal, at the back of the signal's slots.
    void connect();
    // Deactivates the tool, then unbinds every handler.
    void disconnect();

    virtual void activate();
    virtual void deactivate();
    // The left button is no longer down although no release came (a popup or a modal
    // window took it), or another tool or choice takes over: ends what its press began,
    // as its release where the pointer is would.
    virtual void let_go();

    virtual void on_mouse_leave();
    virtual void on_mouse_enter();
    virtual void on_tile_leave(QPoint const& old_tile);
    virtual void on_tile_enter(QPoint const& new_tile);
    virtual void on_mouse_move(Position const& position, QPoint const& global);
    virtual void on_mouse_press(Position const& position, QPoint const& global, Qt::MouseButton button);
    virtual void on_mouse_release(Position const& position, QPoint const& global, Qt::MouseButton button);
    virtual void on_mouse_double_click(Position const& position, QPoint const& global, Qt::MouseButton button);
    virtual void on_object_view_mouse_leave(Object_view_handle view);
    virtual void on_object_view_mouse_enter(Object_view_handle view);
    virtual void on_object_view_mouse_press(Position const& position, QPoint const& global,
                                            Qt::MouseButton button, Object_view_handle view);
    virtual void on_object_view_mouse_release(Position const& position, QPoint const& global,
                                              Qt::MouseButton button, Object_view_handle view);
    virtual void on_object_view_mouse_double_click(Position const& position, QPoint const& global,
                                                   Qt::MouseButton button, Object_view_handle view);
    virtual void on_object_view_context_menu(Position const& position, QPoint const& global,
                                             Object_view_handle view);
    virtual void on_key_press(QKeyEvent* event);
    virtual void on_key_release(QKeyEvent* event);
    virtual void on_drag_leave(QGraphicsSceneDragDropEvent* event);
    virtual void on_drag_enter(QGraphicsSceneDragDropEvent* event);
    virtual void on_drag_move(QGraphicsSceneDragDropEvent* event);
    virtual void on_drag_tile_change(QGraphicsSceneDragDropEvent* event, Tile const& new_tile,
                                     Tile const& old_tile);
    virtual void on_drop(QGraphicsSceneDragDropEvent* event);
    virtual void on_selection_changed();

protected:
    explicit Tool_base(Korvane::World_scene* scene);

    Korvane::World_scene* scene() const { return scene_; }

private:
    static constexpr std::size_t bound_handlers_count = 22;

    Korvane::World_scene* scene_;
    std::array<boost::signals2::connection, bound_handlers_count> connections_;
};

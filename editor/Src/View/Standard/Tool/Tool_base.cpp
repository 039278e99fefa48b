/*
 * Routes the scene's signals to a tool's virtual handlers. connect binds one lambda per signal and
 * keeps each connection in a fixed array, and disconnect first deactivates the tool, then cuts
 * them all. A tool is bound while it is current and must be unbound before its scene goes, since
 * the destructor leaves the connections in place. Every base handler is empty, so a derived tool
 * overrides only the events it uses.
 */
#include <editor/Src/View/Standard/Tool/Tool_base.h>

// Only the pointer is kept; the scene must outlive every call that reaches this tool through its
// signals.
Tool_base::Tool_base(Korvane::World_scene* scene)
    : scene_(scene)
{
}

Tool_base::~Tool_base() = default;

void Tool_base::connect()
{
    Korvane::World_scene& s = *scene_;
    // Each bind fills the next slot of connections_, so the binds below must number exactly
    // bound_handlers_count, which is 22.
    std::size_t i = 0;
    // Every lambda captures this, so a tool must be disconnected before it is destroyed.
    // signal.connect with no position puts the slot behind those already connected, so a tool runs
    // after any earlier slots of the same signal.
    auto bind = [this, &i](auto& signal, auto const& handler) { connections_[i++] = signal.connect(handler); };
    bind(s.mouse_leave_sig, [this] { on_mouse_leave(); });
    bind(s.mouse_enter_sig, [this] { on_mouse_enter(); });
    bind(s.tile_leave_sig, [this](QPoint const& t) { on_tile_leave(t); });
    bind(s.tile_enter_sig, [this](QPoint const& t) { on_tile_enter(t); });
    bind(s.mouse_move_sig, [this](Position const& p, QPoint const& g) { on_mouse_move(p, g); });
    bind(s.mouse_press_sig,
         [this](Position const& p, QPoint const& g, Qt::MouseButton b) { on_mouse_press(p, g, b); });
    bind(s.mouse_release_sig,
         [this](Position const& p, QPoint const& g, Qt::MouseButton b) { on_mouse_release(p, g, b); });
    bind(s.mouse_double_click_sig,
         [this](Position const& p, QPoint const& g, Qt::MouseButton b) { on_mouse_double_click(p, g, b); });
    bind(s.object_view_mouse_leave_sig, [this](Object_view_handle v) { on_object_view_mouse_leave(v); });
    bind(s.object_view_mouse_enter_sig, [this](Object_view_handle v) { on_object_view_mouse_enter(v); });
    bind(s.object_view_mouse_press_sig, [this](Position const& p, QPoint const& g, Qt::MouseButton b,
                                               Object_view_handle v) { on_object_view_mouse_press(p, g, b, v); });
    bind(s.object_view_mouse_release_sig,
         [this](Position const& p, QPoint const& g, Qt::MouseButton b, Object_view_handle v) {
             on_object_view_mouse_release(p, g, b, v);
         });
    bind(s.object_view_mouse_double_click_sig,
         [this](Position const& p, QPoint const& g, Qt::MouseButton b, Object_view_handle v) {
             on_object_view_mouse_double_click(p, g, b, v);
         });
    bind(s.object_view_context_menu_sig, [this](Position const& p, QPoint const& g, Object_view_handle v) {
        on_object_view_context_menu(p, g, v);
    });
    bind(s.key_press_sig, [this](QKeyEvent* e) { on_key_press(e); });
    bind(s.key_release_sig, [this](QKeyEvent* e) { on_key_release(e); });
    bind(s.drag_leave_sig, [this](QGraphicsSceneDragDropEvent* e) { on_drag_leave(e); });
    bind(s.drag_enter_sig, [this](QGraphicsSceneDragDropEvent* e) { on_drag_enter(e); });
    bind(s.drag_move_sig, [this](QGraphicsSceneDragDropEvent* e) { on_drag_move(e); });
    // The scene passes the tile entered first and the tile left second, and the handler keeps that
    // order.
    bind(s.drag_tile_change_sig, [this](QGraphicsSceneDragDropEvent* e, Tile const& n, Tile const& o) {
        on_drag_tile_change(e, n, o);
    });
    bind(s.drop_sig, [this](QGraphicsSceneDragDropEvent* e) { on_drop(e); });
    bind(s.selection_changed_sig, [this] { on_selection_changed(); });
}

void Tool_base::disconnect()
{
    // deactivate runs before the connections are cut. A derived deactivate, such as the stroke
    // tool's, which takes its outline out of the scene, therefore runs on every disconnect.
    deactivate();
    // Disconnecting a connection that is already cut or was never made does nothing, so disconnect
    // can run before connect or twice in a row.
    for (boost::signals2::connection& connection : connections_)
        connection.disconnect();
}

// Empty defaults: a tool that ignores an event needs no override, and connect calls none of these
// itself.
void Tool_base::activate() {}
void Tool_base::deactivate() {}
void Tool_base::let_go() {}
void Tool_base::on_mouse_leave() {}
void Tool_base::on_mouse_enter() {}
void Tool_base::on_tile_leave(QPoint const&) {}
void Tool_base::on_tile_enter(QPoint const&) {}
void Tool_base::on_mouse_move(Position const&, QPoint const&) {}
void Tool_base::on_mouse_press(Position const&, QPoint const&, Qt::MouseButton) {}
void Tool_base::on_mouse_release(Position const&, QPoint const&, Qt::MouseButton) {}
void Tool_base::on_mouse_double_click(Position const&, QPoint const&, Qt::MouseButton) {}
void Tool_base::on_object_view_mouse_leave(Object_view_handle) {}
void Tool_base::on_object_view_mouse_enter(Object_view_handle) {}
void Tool_base::on_object_view_mouse_press(Position const&, QPoint const&, Qt::MouseButton, Object_view_handle) {}
void Tool_base::on_object_view_mouse_release(Position const&, QPoint const&, Qt::MouseButton, Object_view_handle) {}
void Tool_base::on_object_view_mouse_double_click(Position const&, QPoint const&, Qt::MouseButton,
                                                  Object_view_handle)
{
}
void Tool_base::on_object_view_context_menu(Position const&, QPoint const&, Object_view_handle) {}
void Tool_base::on_key_press(QKeyEvent*) {}
void Tool_base::on_key_release(QKeyEvent*) {}
void Tool_base::on_drag_leave(QGraphicsSceneDragDropEvent*) {}
void Tool_base::on_drag_enter(QGraphicsSceneDragDropEvent*) {}
void Tool_base::on_drag_move(QGraphicsSceneDragDropEvent*) {}
void Tool_base::on_drag_tile_change(QGraphicsSceneDragDropEvent*, Tile const&, Tile const&) {}
void Tool_base::on_drop(QGraphicsSceneDragDropEvent*) {}
void Tool_base::on_selection_changed() {}

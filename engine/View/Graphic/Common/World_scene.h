#ifndef KORVANE_WORLD_SCENE_H
#define KORVANE_WORLD_SCENE_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/Dependency_values.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/Ground_grid.h>
#include <engine/View/Graphic/Common/Object_view_rows.h>
#include <korvaneengine_export.h>

#include <boost/function.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include <QGraphicsScene>
#include <QPointer>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

class QEvent;
class QGraphicsItem;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneDragDropEvent;
class QGraphicsView;
class QKeyEvent;
class QPainter;
class QTimer;

namespace Korvane {

class Animation_base;
class GraphicsItemGrid;
class GraphicsItemPassability;
class World_object_view_base;
class World_stream_view_base;
class World_terrain_view_base;

// The map on screen. The ground is painted in the background from a grid of
// terrain views; every river or road piece and every object view is an item, and
// object views are stacked so that an object lower on the map covers one higher
// up. The scene reports what the mouse, the keyboard and drag and drop do over the
// map through its public signals, tile by tile. Entries of the object and stream
// view lists are the handles the editor keeps; they stay valid until removed.
class KORVANE_ENGINE_EXPORT World_scene : public QGraphicsScene {
    Q_OBJECT

public:
    using Animation_handle = Animation_manager::Handle;

    struct Object_view_data {
        boost::shared_ptr<World_object_view_base> view;
        GraphicsItemAnimation* item = nullptr; // owned by the entry
        boost::optional<Animation_handle> animation;
    };
    struct Stream_view_data {
        boost::shared_ptr<World_stream_view_base> view;
        GraphicsItemAnimation* item = nullptr; // owned by the entry
        boost::optional<Animation_handle> animation;
    };
    using Object_view_iterator = std::list<Object_view_data>::iterator;
    using Stream_view_iterator = std::list<Stream_view_data>::iterator;

    using Position = boost::optional<QPointF>;
    using Tile = boost::optional<QPoint>;

    static double const background_zvalue;
    static double const stream_views_zvalue_base;
    static double const clear_object_views_zvalue_base;
    static double const object_views_zvalue_base;
    // Above every object of the largest map; the editor's own items (markers,
    // outlines, the drag preview) sit around it, the overlays just below it.
    static double const foreground_zvalue;

    // The order of these members is part of the interface with the editor program.
    boost::signals2::signal<void ()> mouse_leave_sig;
    boost::signals2::signal<void ()> mouse_enter_sig;
    boost::signals2::signal<void (QPoint const&)> tile_leave_sig;
    boost::signals2::signal<void (QPoint const&)> tile_enter_sig;
    boost::signals2::signal<void (Position const&, QPoint const&)> mouse_move_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton)> mouse_press_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton)> mouse_release_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton)> mouse_double_click_sig;
    boost::signals2::signal<void (Object_view_iterator)> object_view_mouse_leave_sig;
    boost::signals2::signal<void (Object_view_iterator)> object_view_mouse_enter_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton, Object_view_iterator)>
        object_view_mouse_press_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton, Object_view_iterator)>
        object_view_mouse_release_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Qt::MouseButton, Object_view_iterator)>
        object_view_mouse_double_click_sig;
    boost::signals2::signal<void (Position const&, QPoint const&, Object_view_iterator)>
        object_view_context_menu_sig;
    boost::signals2::signal<void (QKeyEvent*)> key_press_sig;
    boost::signals2::signal<void (QKeyEvent*)> key_release_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_leave_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_enter_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drag_move_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*, Tile const& new_tile, Tile const& old_tile)>
        drag_tile_change_sig;
    boost::signals2::signal<void (QGraphicsSceneDragDropEvent*)> drop_sig;
    boost::signals2::signal<void (QGraphicsSceneContextMenuEvent*)> context_menu_sig;
    boost::signals2::signal<void ()> selection_changed_sig;

    // The manager may be null: then nothing is animated. Both the view and the
    // manager must outlive the scene.
    World_scene(QObject* parent, QGraphicsView* view, Animation_manager* manager);
    ~World_scene() override;

    // Sizes a new or cleared scene and puts the overlays in it.
    void init(QSizeF const& tile_size, QSize const& map_size);
    // Back to an empty scene that is not initialised; the running z of passable
    // objects goes on counting.
    void clear();

    QSizeF tile_size() const;
    QSize map_size() const;
    QGraphicsView* view() const;
    GraphicsItemGrid* item_grid() const;
    GraphicsItemPassability* item_passability() const;

    // A tile outside the map raises std::out_of_range.
    void set_terrain_view(QPoint const& tile, boost::shared_ptr<World_terrain_view_base> const& view);
    // Sets the view of every tile of the map to view_of(tile) and repaints the ground once,
    // instead of once a tile.
    using Terrain_view_source = std::function<boost::shared_ptr<World_terrain_view_base>(QPoint const& tile)>;
    void set_terrain_views(Terrain_view_source const& view_of);
    boost::shared_ptr<World_terrain_view_base> terrain_view(QPoint const& tile) const;

    Stream_view_iterator add_stream_view(boost::shared_ptr<World_stream_view_base> const& view,
                                         QPoint const& tile, int frame);
    void remove_stream_view(Stream_view_iterator it);
    boost::shared_ptr<World_stream_view_base> stream_view(Stream_view_iterator it) const;
    QGraphicsItem* stream_view_item(Stream_view_iterator it) const;

    // Tile is the object's top-left tile.
    Object_view_iterator add_object_view(boost::shared_ptr<World_object_view_base> const& view,
                                         QPoint const& tile, Dependency_values const& deps, int frame);
    // Makes room for count more object views, for a map that is opened with all of them.
    void reserve_object_views(std::size_t count);
    void remove_object_view(Object_view_iterator it);
    // A new picture for new dependency values; position, size and z stay.
    void update_object_view(Object_view_iterator it, Dependency_values const& deps, int frame);
    boost::shared_ptr<World_object_view_base> object_view(Object_view_iterator it) const;
    QGraphicsItem* object_view_item(Object_view_iterator it) const;
    boost::shared_ptr<Animation_base> object_view_animation(Object_view_iterator it) const;
    QPoint object_view_position(Object_view_iterator it) const;
    // Appends, in insertion order.
    void get_object_view_its(std::vector<Object_view_iterator>* out) const;
    // Appends the entries of the selected object view items, in selection order.
    void get_selected_object_view_its(std::vector<Object_view_iterator>* out) const;

    // One-shot turn and step animations. The entry's item keeps the last frame;
    // done is called at the end (at once when there is nothing to play) and may
    // update or remove the entry.
    void rotate_object_view(Object_view_iterator it, Dependency_values const& deps, Direction to,
                            boost::function<void (Object_view_iterator)> const& done);
    void move_object_view(Object_view_iterator it, Dependency_values const& deps, Direction direction,
                          boost::function<void (Object_view_iterator)> const& done);

    QPoint tile_from_pos(QPointF const& p) const;
    // The scene position under a screen point, when it lies over the map in the viewport.
    boost::optional<QPointF> map_from_global(QPoint const& global) const;
    // The scene rectangle seen in the viewport, its right and bottom edges kept on the map.
    QRectF visible_rect() const;
    QPointF nearest_point(QPoint const& global, QRectF const& rect) const;

    // Lets the editor feed mouse moves that other widgets saw into the scene.
    void map_external_event(QEvent* e);

    bool eventFilter(QObject* watched, QEvent* e) override;

protected:
    void drawBackground(QPainter* painter, QRectF const& rect) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* e) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* e) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* e) override;
    void dropEvent(QGraphicsSceneDragDropEvent* e) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* e) override;

private slots:
    void on_timer();
    void on_selection_changed_sig();

private:
    // Deletes the items of every object and stream view; other items stay.
    void delete_view_items();
    // Without the repaint; the tile must lie on the map, and animation is the view's.
    void put_terrain_view(QPoint const& tile, boost::shared_ptr<World_terrain_view_base> const& view,
                          boost::shared_ptr<Animation_base> const& animation);
    // Plays the animation of the tile's ground when it moves.
    void start_moving_ground(QPoint const& tile, boost::shared_ptr<Animation_base> const& animation);
    void stop_moving_ground();
    QPointF item_position_for(QPoint const& tile, QSize const& item_size) const;
    boost::optional<QPointF> scene_position(boost::optional<QPoint> const& viewport_point) const;
    QPoint viewport_point_of_global(QPoint const& global) const;

    // The map row of the object's lowest blocking cell, kept on the map; none for an
    // object that can be walked over everywhere.
    boost::optional<int> standing_row(Object_view_data const& entry) const;
    void track_standing_row(Object_view_iterator it);
    void update_zvalue(Object_view_iterator it);

    // The callbacks of every object view item of the scene.
    void make_object_item_callbacks();
    Object_view_iterator entry_of(GraphicsItemAnimation const& item) const;

    // Nothing when there is no manager, a single frame, or frames the manager refuses.
    boost::optional<Animation_handle> register_animation(boost::shared_ptr<Animation_base> const& animation,
                                                         Animation_manager::Draw_callback const& on_draw,
                                                         int count);
    // Registers the animation of the entry's item when it has frames to play.
    template <class Iterator>
    void add_to_animation_manager(Iterator it);
    template <class Entry>
    void remove_from_animation_manager(Entry& entry);
    void play_once(Object_view_iterator it, boost::shared_ptr<Animation_base> const& animation,
                   boost::function<void (int frame, int frames_count)> const& on_frame,
                   boost::function<void (Object_view_iterator)> const& done);
    void animation_manager_on_draw_terrain_view(Animation_handle handle, int frame, QPoint const& tile);

    void on_mouse_change_event(boost::optional<QPoint> const& p, QPoint const& global);
    void on_mouse_enter_event();
    void handle_viewport_event(QEvent* e);
    void drag_over(QGraphicsSceneDragDropEvent* e);

    void on_mouse_leave_object_view_callback(GraphicsItemAnimation const& item);
    void on_mouse_enter_object_view_callback(GraphicsItemAnimation const& item);
    void on_mouse_button_press_object_view_callback(GraphicsItemAnimation const& item, QPoint const& screen_pos,
                                                    Qt::MouseButton button);
    void on_mouse_button_release_object_view_callback(GraphicsItemAnimation const& item, QPoint const& screen_pos,
                                                      Qt::MouseButton button);
    void on_mouse_button_double_click_object_view_callback(GraphicsItemAnimation const& item,
                                                           QPoint const& screen_pos, Qt::MouseButton button);
    void on_context_menu_object_view_callback(GraphicsItemAnimation const& item, QPoint const& screen_pos);

    QPointer<QGraphicsView> view_;
    Animation_manager* animation_manager_;
    bool initialized_;
    QSizeF tile_size_;
    QSize map_size_;
    double clear_object_views_zvalue_;
    Ground_grid ground_;
    // The animation record of each tile whose ground moves, by the tile's number.
    std::unordered_map<std::size_t, Animation_handle> moving_ground_;
    std::list<Stream_view_data> stream_views_;
    std::list<Object_view_data> object_views_;
    // Which entry an object view item stands for, to stack and select by item.
    std::unordered_map<QGraphicsItem const*, Object_view_iterator> object_view_of_item_;
    GraphicsItemAnimation::Callbacks object_item_callbacks_;
    // Object view items stay where the scene puts them: only the scene moves them.
    Object_view_rows object_rows_;
    GraphicsItemGrid* item_grid_;               // owned, in the scene only while initialised
    GraphicsItemPassability* item_passability_; // owned, in the scene only while initialised
    boost::optional<QPointF> cursor_pos_;
    boost::optional<QPoint> cursor_tile_;
    QTimer* drag_timer_;
};

} // namespace Korvane

#endif

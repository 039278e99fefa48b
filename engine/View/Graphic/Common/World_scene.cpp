#include <engine/View/Graphic/Common/World_scene.h>

#include <engine/Model/Directions.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>
#include <engine/View/Graphic/Common/Join_animations.h>
#include <engine/View/Graphic/Common/Overlay_tiles.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_base.h>

#include <QCursor>
#include <QEvent>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Korvane {

namespace {

// The largest map a file can hold; the overlays must lie above every object row of it.
constexpr int largest_map_side = 255;
constexpr int compass_points = 8;
constexpr int drag_timer_interval = 300;

// Truncation towards zero, kept inside the int range (and 0 for what is not a number).
int whole(double v)
{
    if (std::isnan(v))
        return 0;
    double const limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::max(-limit, std::min(limit, v)));
}

int whole_quotient(double a, double b)
{
    return b > 0 ? whole(a / b) : 0;
}

// No exception may leave a Qt event handler or the animation manager's tick: a
// handler that fails is reported and the event goes on as if it had been handled.
template <class F>
void guarded(char const* where, F&& f) noexcept
{
    try {
        f();
    } catch (std::exception const& e) {
        qWarning("World_scene::%s: %s", where, e.what());
    } catch (...) {
        qWarning("World_scene::%s: unknown exception", where);
    }
}

bool animates(boost::shared_ptr<Animation_base> const& a)
{
    return a && a->frames_count() > 1;
}

// The lowest footprint row holding a cell that is not passable, or -1.
int lowest_blocking_row(World_object_view_base const& view)
{
    QSize const size = view.size();
    int row = -1;
    for (int x = 0; x < size.width(); ++x)
        for (int y = row + 1; y < size.height(); ++y)
            if (view.passability(QPoint(x, y)) != yes)
                row = y;
    return row;
}

int compass_point(Direction d)
{
    return int(d) / 2;
}

bool turns_clockwise(Direction d)
{
    return int(d) % 2 == 0;
}

boost::optional<Direction> direction_named(QString const& name)
{
    try {
        return Dependency_manager::direction_from_str(name);
    } catch (std::invalid_argument const&) {
        return boost::none;
    }
}

// One tile's step in pixels towards a compass direction; north is towards smaller y.
QPointF step_of(Direction d, QSizeF const& tile)
{
    static int const dx[compass_points] = {0, 1, 1, 1, 0, -1, -1, -1};
    static int const dy[compass_points] = {-1, -1, 0, 1, 1, 1, 0, -1};
    int const c = compass_point(d);
    return QPointF(dx[c] * tile.width(), dy[c] * tile.height());
}

// While a whole map's items leave the scene, each view repaints itself whole once
// afterwards, instead of adding the area of every item to the area it will repaint: that
// sum takes time growing with the square of the number of items.
class Whole_view_updates {
public:
    explicit Whole_view_updates(QGraphicsScene const& scene)
    {
        for (QGraphicsView* view : scene.views()) {
            modes_.emplace_back(view, view->viewportUpdateMode());
            view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        }
    }
    Whole_view_updates(Whole_view_updates const&) = delete;
    Whole_view_updates& operator=(Whole_view_updates const&) = delete;
    ~Whole_view_updates()
    {
        for (auto const& [view, mode] : modes_)
            view->setViewportUpdateMode(mode);
    }

private:
    std::vector<std::pair<QGraphicsView*, QGraphicsView::ViewportUpdateMode>> modes_;
};

} // namespace

double const World_scene::background_zvalue = 0.0;
double const World_scene::stream_views_zvalue_base = 1.0;
double const World_scene::clear_object_views_zvalue_base = 2.0;
double const World_scene::object_views_zvalue_base = 3.0;
// Object views of row r lie below object_views_zvalue_base + r + 1, so every object
// of the largest map lies below object_views_zvalue_base + largest_map_side. The
// editor's markers go 3 below the foreground, the grid 2 and the passability 1 below
// it, its drag preview 1 above it: all of them stay above every object.
double const World_scene::foreground_zvalue = World_scene::object_views_zvalue_base + largest_map_side + 4.0;

namespace {
double const grid_zvalue = World_scene::foreground_zvalue - 2.0;
double const passability_zvalue = World_scene::foreground_zvalue - 1.0;
} // namespace

World_scene::World_scene(QObject* parent, QGraphicsView* view, Animation_manager* manager)
    : QGraphicsScene(parent),
      view_(view),
      animation_manager_(manager),
      initialized_(false),
      tile_size_(0, 0),
      map_size_(0, 0),
      clear_object_views_zvalue_(clear_object_views_zvalue_base),
      item_grid_(new GraphicsItemGrid),
      item_passability_(new GraphicsItemPassability),
      drag_timer_(new QTimer(this))
{
    item_grid_->setZValue(grid_zvalue);
    item_grid_->setVisible(false);
    item_passability_->setZValue(passability_zvalue);
    item_passability_->setVisible(false);
    view_->setScene(this);
    view_->viewport()->installEventFilter(this);
    drag_timer_->setInterval(drag_timer_interval);
    drag_timer_->setSingleShot(true);
    connect(drag_timer_, &QTimer::timeout, this, &World_scene::on_timer);
    connect(this, &QGraphicsScene::selectionChanged, this, &World_scene::on_selection_changed_sig);
    make_object_item_callbacks();
}

World_scene::~World_scene()
{
    // The QGraphicsScene base deletes the remaining items later; nothing it does
    // then may reach this scene's slots, filters or the animation manager.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &World_scene::on_selection_changed_sig);
    drag_timer_->stop();
    if (view_)
        view_->viewport()->removeEventFilter(this);
    for (Object_view_data& entry : object_views_)
        remove_from_animation_manager(entry);
    for (Stream_view_data& entry : stream_views_)
        remove_from_animation_manager(entry);
    stop_moving_ground();
    if (item_grid_->scene() == this)
        removeItem(item_grid_);
    if (item_passability_->scene() == this)
        removeItem(item_passability_);
    delete item_grid_;
    delete item_passability_;
}

void World_scene::init(QSizeF const& tile_size, QSize const& map_size)
{
    tile_size_ = tile_size;
    map_size_ = map_size;
    ground_.reset(map_size);
    object_rows_.reset(map_size.height());
    item_grid_->init(tile_size, map_size);
    addItem(item_grid_);
    item_passability_->init(tile_size, map_size);
    addItem(item_passability_);
    initialized_ = true;
}

void World_scene::clear()
{
    initialized_ = false;
    drag_timer_->stop();
    Whole_view_updates const repaint_once(*this);
    if (item_passability_->scene() == this)
        removeItem(item_passability_);
    item_passability_->clear();
    if (item_grid_->scene() == this)
        removeItem(item_grid_);
    for (Object_view_data& entry : object_views_)
        remove_from_animation_manager(entry);
    for (Stream_view_data& entry : stream_views_)
        remove_from_animation_manager(entry);
    delete_view_items();
    object_views_.clear();
    object_view_of_item_.clear();
    stream_views_.clear();
    stop_moving_ground();
    ground_.reset(QSize(0, 0));
    object_rows_.reset(0);
    tile_size_ = QSizeF(0, 0);
    map_size_ = QSize(0, 0);
    cursor_pos_.reset();
    cursor_tile_.reset();
}

// Qt takes an item out of its spatial index and lists by searching them, so taking a
// whole map's items out one by one costs time that grows with the square of their
// number; deleting them all at once does not. Items that others put in the scene (the
// editor's outlines and markers) step aside meanwhile and come back in their stacking
// order.
void World_scene::delete_view_items()
{
    std::unordered_set<QGraphicsItem const*> own;
    own.reserve(stream_views_.size());
    for (Stream_view_data const& entry : stream_views_)
        own.insert(entry.item);
    std::vector<QGraphicsItem*> others;
    for (QGraphicsItem* item : items(Qt::AscendingOrder)) {
        if (!item->parentItem() && !own.count(item) && !object_view_of_item_.count(item))
            others.push_back(item);
    }
    for (QGraphicsItem* item : others)
        removeItem(item);
    QGraphicsScene::clear();
    for (QGraphicsItem* item : others)
        addItem(item);
}

QSizeF World_scene::tile_size() const
{
    return tile_size_;
}

QSize World_scene::map_size() const
{
    return map_size_;
}

QGraphicsView* World_scene::view() const
{
    return view_;
}

GraphicsItemGrid* World_scene::item_grid() const
{
    return item_grid_;
}

GraphicsItemPassability* World_scene::item_passability() const
{
    return item_passability_;
}

// ---- Terrain ----

void World_scene::set_terrain_view(QPoint const& tile, boost::shared_ptr<World_terrain_view_base> const& view)
{
    require_valid(tile, map_size_);
    put_terrain_view(tile, view, view ? view->static_animation() : nullptr);
    invalidate(tile_rect(tile, tile_size_), BackgroundLayer);
}

void World_scene::set_terrain_views(Terrain_view_source const& view_of)
{
    stop_moving_ground();
    // Neighbouring tiles mostly show the same view: its number and animation are asked
    // for once a run.
    World_terrain_view_base const* last = nullptr;
    std::uint32_t number = 0;
    boost::shared_ptr<Animation_base> animation;
    for (int x = 0; x < map_size_.width(); ++x)
        for (int y = 0; y < map_size_.height(); ++y) {
            boost::shared_ptr<World_terrain_view_base> const view = view_of(QPoint(x, y));
            if (view.get() != last) {
                last = view.get();
                number = ground_.hold(view);
                animation = view ? view->static_animation() : nullptr;
            }
            ground_.set_view(QPoint(x, y), number);
            start_moving_ground(QPoint(x, y), animation);
        }
    invalidate(QRectF(QPointF(0, 0), QSizeF(map_size_.width() * tile_size_.width(),
                                            map_size_.height() * tile_size_.height())),
               BackgroundLayer);
}

void World_scene::put_terrain_view(QPoint const& tile, boost::shared_ptr<World_terrain_view_base> const& view,
                                   boost::shared_ptr<Animation_base> const& animation)
{
    auto const moving = moving_ground_.find(ground_.index(tile));
    if (moving != moving_ground_.end()) {
        animation_manager_->remove(moving->second);
        moving_ground_.erase(moving);
    }
    ground_.set_view(tile, view);
    start_moving_ground(tile, animation);
}

void World_scene::start_moving_ground(QPoint const& tile, boost::shared_ptr<Animation_base> const& animation)
{
    // Most ground stands still: its draw callback is made only for ground that moves.
    if (!animates(animation))
        return;
    boost::optional<Animation_handle> const handle = register_animation(
        animation,
        [this, tile](Animation_handle handle, int frame) { animation_manager_on_draw_terrain_view(handle, frame, tile); },
        -1);
    if (handle)
        moving_ground_.emplace(ground_.index(tile), *handle);
}

void World_scene::stop_moving_ground()
{
    for (auto const& [tile, handle] : moving_ground_)
        animation_manager_->remove(handle);
    moving_ground_.clear();
}

boost::shared_ptr<World_terrain_view_base> World_scene::terrain_view(QPoint const& tile) const
{
    require_valid(tile, map_size_);
    return ground_.view(tile);
}

void World_scene::animation_manager_on_draw_terrain_view(Animation_handle, int frame, QPoint const& tile)
{
    ground_.set_frame(tile, frame);
    invalidate(tile_rect(tile, tile_size_), BackgroundLayer);
}

void World_scene::drawBackground(QPainter* painter, QRectF const& rect)
{
    if (!initialized_)
        return;
    guarded("drawBackground", [&] {
        QRect const tiles = exposed_tiles(rect, tile_size_, map_size_);
        // Neighbouring tiles mostly show the same view: its animation is asked for once,
        // and draws the tiles of a column that show the same frame of it at once.
        std::uint32_t view = 0;
        boost::shared_ptr<Animation_base> animation;
        for (int x = tiles.left(); x <= tiles.right(); ++x) {
            for (int y = tiles.top(); y <= tiles.bottom();) {
                QPoint const tile(x, y);
                std::uint32_t const number = ground_.view_number(tile);
                int const frame = ground_.frame(tile);
                int rows = 1;
                while (y + rows <= tiles.bottom() && ground_.view_number(QPoint(x, y + rows)) == number
                       && ground_.frame(QPoint(x, y + rows)) == frame)
                    ++rows;
                if (number != 0 && number != view) {
                    view = number;
                    animation = ground_.view(tile)->static_animation();
                }
                if (number != 0 && animation)
                    animation->draw_column(frame, painter, tile_size_, x, y, rows);
                y += rows;
            }
        }
    });
}

// ---- Streams ----

World_scene::Stream_view_iterator World_scene::add_stream_view(
    boost::shared_ptr<World_stream_view_base> const& view, QPoint const& tile, int frame)
{
    QSize const size(whole(tile_size_.width()), whole(tile_size_.height()));
    boost::shared_ptr<Animation_base> const a = view->static_animation();
    Stream_view_iterator const it = stream_views_.insert(stream_views_.end(), Stream_view_data());
    it->view = view;
    it->item = new GraphicsItemAnimation(size, a, frame);
    it->item->setPos(item_position_for(tile, size));
    it->item->setZValue(stream_views_zvalue_base);
    addItem(it->item);
    add_to_animation_manager(it);
    return it;
}

void World_scene::remove_stream_view(Stream_view_iterator it)
{
    remove_from_animation_manager(*it);
    removeItem(it->item);
    delete it->item;
    stream_views_.erase(it);
}

boost::shared_ptr<World_stream_view_base> World_scene::stream_view(Stream_view_iterator it) const
{
    return it->view;
}

QGraphicsItem* World_scene::stream_view_item(Stream_view_iterator it) const
{
    return it->item;
}

// ---- Objects ----

World_scene::Object_view_iterator World_scene::add_object_view(
    boost::shared_ptr<World_object_view_base> const& view, QPoint const& tile, Dependency_values const& deps,
    int frame)
{
    QSize const footprint = view->size();
    QSize const size(whole(tile_size_.width()) * footprint.width(),
                     whole(tile_size_.height()) * footprint.height());
    boost::shared_ptr<Animation_base> const a = view->static_animation(deps);
    Object_view_iterator const it = object_views_.insert(object_views_.end(), Object_view_data());
    it->view = view;
    it->item = new GraphicsItemAnimation(size, a, frame);
    it->item->set_callbacks(&object_item_callbacks_);
    it->item->setPos(item_position_for(tile, size));
    object_view_of_item_.emplace(it->item, it);
    update_zvalue(it);
    addItem(it->item);
    add_to_animation_manager(it);
    return it;
}

void World_scene::reserve_object_views(std::size_t count)
{
    object_view_of_item_.reserve(object_view_of_item_.size() + count);
    object_rows_.reserve(count);
}

void World_scene::remove_object_view(Object_view_iterator it)
{
    remove_from_animation_manager(*it);
    object_view_of_item_.erase(it->item);
    object_rows_.remove(it->item);
    removeItem(it->item);
    delete it->item;
    object_views_.erase(it);
}

void World_scene::update_object_view(Object_view_iterator it, Dependency_values const& deps, int frame)
{
    // Asked first: a view that fails to make the picture leaves the entry as it was.
    boost::shared_ptr<Animation_base> const a = it->view->static_animation(deps);
    remove_from_animation_manager(*it);
    it->item->set_animation(a, frame);
    add_to_animation_manager(it);
}

boost::shared_ptr<World_object_view_base> World_scene::object_view(Object_view_iterator it) const
{
    return it->view;
}

QGraphicsItem* World_scene::object_view_item(Object_view_iterator it) const
{
    return it->item;
}

boost::shared_ptr<Animation_base> World_scene::object_view_animation(Object_view_iterator it) const
{
    return it->item->animation();
}

QPoint World_scene::object_view_position(Object_view_iterator it) const
{
    QRectF const bounds = it->item->boundingRect();
    QPointF const pos = it->item->pos();
    return QPoint(whole_quotient(pos.x() - bounds.width() / 2, tile_size_.width()),
                  whole_quotient(pos.y() - bounds.height() / 2, tile_size_.height()));
}

void World_scene::get_object_view_its(std::vector<Object_view_iterator>* out) const
{
    // The handles are mutable whatever the scene's constness: they are the editor's
    // way to change the entries.
    auto& views = const_cast<std::list<Object_view_data>&>(object_views_);
    for (auto it = views.begin(); it != views.end(); ++it)
        out->push_back(it);
}

void World_scene::get_selected_object_view_its(std::vector<Object_view_iterator>* out) const
{
    for (QGraphicsItem* item : selectedItems()) {
        auto const found = object_view_of_item_.find(item);
        if (found != object_view_of_item_.end())
            out->push_back(found->second);
    }
}

boost::optional<int> World_scene::standing_row(Object_view_data const& entry) const
{
    int const blocking_row = lowest_blocking_row(*entry.view);
    if (blocking_row < 0)
        return boost::none;
    double const top = entry.item->pos().y() - 0.5 * entry.item->boundingRect().height();
    int const row = whole_quotient(top, tile_size_.height()) + blocking_row;
    return std::max(0, std::min(row, map_size_.height() - 1));
}

void World_scene::track_standing_row(Object_view_iterator it)
{
    if (boost::optional<int> const row = standing_row(*it))
        object_rows_.place(it->item, *row, it->item->sceneBoundingRect());
    else
        object_rows_.remove(it->item);
}

// An object covers the objects higher up on the map and, on its own row, the
// overlapping ones placed before it; objects that can be walked over lie below all
// others, in placement order. Other objects keep their z when this one comes or goes.
void World_scene::update_zvalue(Object_view_iterator it)
{
    GraphicsItemAnimation* const item = it->item;
    boost::optional<int> const row = standing_row(*it);
    if (!row) {
        clear_object_views_zvalue_ += 0.000001;
        item->setZValue(clear_object_views_zvalue_);
        return;
    }
    QRectF const bounds = item->sceneBoundingRect();
    bool covers = false;
    double zmax = 0;
    object_rows_.for_each_overlapping(*row, bounds, [&](QGraphicsItem const* other) {
        if (other == item || !other->isVisible())
            return;
        zmax = covers ? std::max(zmax, other->zValue()) : other->zValue();
        covers = true;
    });
    object_rows_.place(item, *row, bounds);
    double const row_base = object_views_zvalue_base + *row;
    item->setZValue(covers ? (zmax + row_base + 1.0) / 2 : row_base + 0.5);
}

// ---- Animations ----

boost::optional<World_scene::Animation_handle> World_scene::register_animation(
    boost::shared_ptr<Animation_base> const& animation, Animation_manager::Draw_callback const& on_draw,
    int count)
{
    if (!animation_manager_ || !animates(animation))
        return boost::none;
    try {
        return animation_manager_->add(animation, on_draw, count);
    } catch (std::invalid_argument const& e) {
        // Frames that could never be advanced (or never finish) stay a still picture.
        qWarning("World_scene: animation not played: %s", e.what());
        return boost::none;
    }
}

template <class Iterator>
void World_scene::add_to_animation_manager(Iterator it)
{
    it->animation = register_animation(
        it->item->animation(), [it](Animation_handle, int frame) { it->item->set_frame(frame); }, -1);
}

template <class Entry>
void World_scene::remove_from_animation_manager(Entry& entry)
{
    if (!entry.animation)
        return;
    animation_manager_->remove(*entry.animation);
    entry.animation.reset();
}

void World_scene::play_once(Object_view_iterator it, boost::shared_ptr<Animation_base> const& animation,
                            boost::function<void (int frame, int frames_count)> const& on_frame,
                            boost::function<void (Object_view_iterator)> const& done)
{
    remove_from_animation_manager(*it);
    int const count = animation->frames_count();
    it->animation = register_animation(
        animation,
        [it, count, on_frame, done](Animation_handle, int frame) {
            bool const last = frame == count - 1;
            // The manager erases a one-shot record by itself right after its last
            // frame: the entry must not hand that record back to it later.
            if (last)
                it->animation.reset();
            guarded("play_once", [&] {
                on_frame(frame, count);
                if (last)
                    done(it);
            });
        },
        1);
    if (!it->animation) {
        // Refused by the manager: the picture stays as it was and there is nothing to wait for.
        add_to_animation_manager(it);
        done(it);
        return;
    }
    it->item->set_animation(animation, 0);
}

void World_scene::rotate_object_view(Object_view_iterator it, Dependency_values const& deps, Direction to,
                                     boost::function<void (Object_view_iterator)> const& done)
{
    Dependency_values pairs = deps;
    auto const direction = Dependency_manager::find(QStringLiteral("Direction"), pairs);
    if (direction == pairs.end()) {
        done(it);
        return;
    }
    boost::optional<Direction> const from = direction_named(direction->second);
    // A value that names no direction has no turn to show.
    if (!from || *from == to) {
        done(it);
        return;
    }
    // Counted in compass points, so that a target of the other turning sense is
    // reached too (facing its compass point) and a turn never takes more than a
    // full circle. A half turn goes clockwise only towards a clockwise direction of
    // the south-western half.
    int const clockwise_steps =
        (compass_point(to) - compass_point(*from) + compass_points) % compass_points;
    bool const clockwise = clockwise_steps < compass_points / 2 ||
                           (clockwise_steps == compass_points / 2 && turns_clockwise(to)
                            && compass_point(to) >= compass_points / 2);
    int const steps = clockwise ? clockwise_steps : compass_points - clockwise_steps;
    boost::shared_ptr<Animation_base> turn;
    Direction d = *from;
    for (int step = 0; step < steps; ++step) {
        d = clockwise ? next(d) : prev(d);
        direction->second = Dependency_manager::direction_to_str(clockwise ? d : inverted(d));
        turn = join_animations(turn, it->view->rotation_animation(pairs));
    }
    if (!animation_manager_ || !animates(turn)) {
        done(it);
        return;
    }
    GraphicsItemAnimation* const item = it->item;
    play_once(it, turn, [item](int frame, int) { item->set_frame(frame); }, done);
}

void World_scene::move_object_view(Object_view_iterator it, Dependency_values const& deps, Direction direction,
                                   boost::function<void (Object_view_iterator)> const& done)
{
    Dependency_values pairs = deps;
    auto const pair = Dependency_manager::find(QStringLiteral("Direction"), pairs);
    if (pair == pairs.end()) {
        done(it);
        return;
    }
    pair->second = Dependency_manager::direction_to_str(direction);
    boost::shared_ptr<Animation_base> const walk = it->view->movement_animation(pairs);
    if (!animation_manager_ || !animates(walk)) {
        done(it);
        return;
    }
    QPointF const from = it->item->pos();
    QPointF const to = from + step_of(direction, tile_size_);
    play_once(it, walk,
              [this, it, from, to](int frame, int count) {
                  double const part = double(frame + 1) / count;
                  it->item->setPos(whole(from.x() + (to.x() - from.x()) * part),
                                   whole(from.y() + (to.y() - from.y()) * part));
                  track_standing_row(it);
                  it->item->set_frame(frame);
                  if (frame == count - 1)
                      update_zvalue(it);
              },
              done);
}

// ---- Coordinates ----

// Items are centred on their position; halves in whole pixels so that the item
// covers its tiles exactly.
QPointF World_scene::item_position_for(QPoint const& tile, QSize const& item_size) const
{
    return QPointF(tile.x() * tile_size_.width() + item_size.width() / 2,
                   tile.y() * tile_size_.height() + item_size.height() / 2);
}

QPoint World_scene::tile_from_pos(QPointF const& p) const
{
    return QPoint(whole_quotient(p.x(), tile_size_.width()), whole_quotient(p.y(), tile_size_.height()));
}

QPoint World_scene::viewport_point_of_global(QPoint const& global) const
{
    // The viewport, not the view widget: the view's frame would shift every point
    // by its width and put the cursor on the wrong tile at tile edges.
    return view_->viewport()->mapFromGlobal(global);
}

boost::optional<QPointF> World_scene::scene_position(boost::optional<QPoint> const& viewport_point) const
{
    if (!viewport_point || !view_->viewport()->rect().contains(*viewport_point))
        return boost::none;
    QPointF const s = view_->mapToScene(*viewport_point);
    double const right = map_size_.width() * tile_size_.width() - 1;
    double const bottom = map_size_.height() * tile_size_.height() - 1;
    if (s.x() < 0 || s.y() < 0 || s.x() > right || s.y() > bottom)
        return boost::none;
    return s;
}

boost::optional<QPointF> World_scene::map_from_global(QPoint const& global) const
{
    return scene_position(viewport_point_of_global(global));
}

QRectF World_scene::visible_rect() const
{
    QRectF r = view_->mapToScene(view_->viewport()->rect()).boundingRect();
    double const right = map_size_.width() * tile_size_.width() - 1;
    double const bottom = map_size_.height() * tile_size_.height() - 1;
    if (r.right() > right)
        r.setRight(right);
    if (r.bottom() > bottom)
        r.setBottom(bottom);
    return r;
}

QPointF World_scene::nearest_point(QPoint const& global, QRectF const& rect) const
{
    QPointF const p = view_->mapToScene(viewport_point_of_global(global));
    return QPointF(qBound(rect.left(), p.x(), rect.left() + rect.width()),
                   qBound(rect.top(), p.y(), rect.top() + rect.height()));
}

// ---- Input ----

bool World_scene::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view_->viewport() && initialized_)
        guarded("eventFilter", [&] { handle_viewport_event(e); });
    return QGraphicsScene::eventFilter(watched, e);
}

void World_scene::handle_viewport_event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Leave:
        on_mouse_change_event(boost::none, QCursor::pos());
        break;
    case QEvent::Enter:
        on_mouse_enter_event();
        break;
    case QEvent::MouseMove: {
        auto const* m = static_cast<QMouseEvent*>(e);
        on_mouse_change_event(m->position().toPoint(), m->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto const* m = static_cast<QMouseEvent*>(e);
        auto& signal = e->type() == QEvent::MouseButtonPress     ? mouse_press_sig
                       : e->type() == QEvent::MouseButtonRelease ? mouse_release_sig
                                                                  : mouse_double_click_sig;
        signal(scene_position(m->position().toPoint()), m->globalPosition().toPoint(), m->button());
        break;
    }
    default:
        break;
    }
}

void World_scene::map_external_event(QEvent* e)
{
    if (!initialized_ || e->type() != QEvent::MouseMove)
        return;
    auto const* m = static_cast<QMouseEvent*>(e);
    on_mouse_change_event(viewport_point_of_global(m->globalPosition().toPoint()), QCursor::pos());
}

void World_scene::on_mouse_change_event(boost::optional<QPoint> const& p, QPoint const& global)
{
    if (!initialized_)
        return;
    boost::optional<QPointF> const s = scene_position(p);
    if (s) {
        if (cursor_pos_ && *cursor_pos_ == *s)
            return;
        bool const entered = !cursor_pos_;
        cursor_pos_ = s;
        if (entered)
            mouse_enter_sig();
        QPoint const t = tile_from_pos(*s);
        if (cursor_tile_ != t) {
            boost::optional<QPoint> const old = cursor_tile_;
            cursor_tile_ = t;
            if (old)
                tile_leave_sig(*old);
            tile_enter_sig(t);
        }
    } else if (cursor_pos_) {
        cursor_pos_.reset();
        mouse_leave_sig();
        if (cursor_tile_) {
            QPoint const old = *cursor_tile_;
            cursor_tile_.reset();
            tile_leave_sig(old);
        }
    }
    mouse_move_sig(s, global);
}

void World_scene::on_mouse_enter_event()
{
    QPoint const global = QCursor::pos();
    on_mouse_change_event(viewport_point_of_global(global), global);
}

void World_scene::on_timer()
{
    guarded("on_timer", [&] { on_mouse_enter_event(); });
}

void World_scene::on_selection_changed_sig()
{
    guarded("on_selection_changed_sig", [&] { selection_changed_sig(); });
}

void World_scene::keyPressEvent(QKeyEvent* e)
{
    guarded("keyPressEvent", [&] {
        key_press_sig(e);
        QGraphicsScene::keyPressEvent(e);
    });
}

void World_scene::keyReleaseEvent(QKeyEvent* e)
{
    guarded("keyReleaseEvent", [&] {
        key_release_sig(e);
        QGraphicsScene::keyReleaseEvent(e);
    });
}

void World_scene::drag_over(QGraphicsSceneDragDropEvent* e)
{
    boost::optional<QPoint> const old = cursor_tile_;
    on_mouse_change_event(view_->mapFromScene(e->scenePos()), e->screenPos());
    if (cursor_tile_ != old)
        drag_tile_change_sig(e, cursor_tile_, old);
}

void World_scene::dragEnterEvent(QGraphicsSceneDragDropEvent* e)
{
    // A drag over the map tracks the cursor by its own events. The timer of a drag that
    // left before would read where the pointer is now, ahead of the events still
    // queued, and take a tile before the drag reaches it.
    drag_timer_->stop();
    guarded("dragEnterEvent", [&] {
        on_mouse_change_event(view_->mapFromScene(e->scenePos()), e->screenPos());
        if (drag_enter_sig.empty())
            QGraphicsScene::dragEnterEvent(e);
        else
            drag_enter_sig(e);
        drag_tile_change_sig(e, cursor_tile_, boost::none);
    });
}

void World_scene::dragMoveEvent(QGraphicsSceneDragDropEvent* e)
{
    guarded("dragMoveEvent", [&] {
        drag_over(e);
        if (drag_move_sig.empty())
            QGraphicsScene::dragMoveEvent(e);
        else
            drag_move_sig(e);
    });
}

void World_scene::dragLeaveEvent(QGraphicsSceneDragDropEvent* e)
{
    guarded("dragLeaveEvent", [&] {
        drag_over(e);
        if (drag_leave_sig.empty())
            QGraphicsScene::dragLeaveEvent(e);
        else
            drag_leave_sig(e);
    });
    // Enter, leave and tile signals catch up with where the cursor really is once
    // the drag has gone.
    drag_timer_->start();
}

void World_scene::dropEvent(QGraphicsSceneDragDropEvent* e)
{
    guarded("dropEvent", [&] {
        if (drop_sig.empty())
            QGraphicsScene::dropEvent(e);
        else
            drop_sig(e);
    });
}

void World_scene::contextMenuEvent(QGraphicsSceneContextMenuEvent* e)
{
    guarded("contextMenuEvent", [&] {
        QGraphicsScene::contextMenuEvent(e);
        context_menu_sig(e);
    });
}

// ---- Object view item callbacks ----
// The position is taken anew from the screen position, as for every other signal.

void World_scene::make_object_item_callbacks()
{
    using Item = GraphicsItemAnimation;
    object_item_callbacks_.on_hover_leave = [this](Item const& item) { on_mouse_leave_object_view_callback(item); };
    object_item_callbacks_.on_hover_enter = [this](Item const& item) { on_mouse_enter_object_view_callback(item); };
    object_item_callbacks_.on_press = [this](Item const& item, QPointF const&, QPoint const& screen_pos,
                                             Qt::MouseButton button) {
        on_mouse_button_press_object_view_callback(item, screen_pos, button);
    };
    object_item_callbacks_.on_release = [this](Item const& item, QPointF const&, QPoint const& screen_pos,
                                               Qt::MouseButton button) {
        on_mouse_button_release_object_view_callback(item, screen_pos, button);
    };
    object_item_callbacks_.on_double_click = [this](Item const& item, QPointF const&, QPoint const& screen_pos,
                                                    Qt::MouseButton button) {
        on_mouse_button_double_click_object_view_callback(item, screen_pos, button);
    };
    object_item_callbacks_.on_context_menu = [this](Item const& item, QPointF const&, QPoint const& screen_pos) {
        on_context_menu_object_view_callback(item, screen_pos);
    };
}

World_scene::Object_view_iterator World_scene::entry_of(GraphicsItemAnimation const& item) const
{
    return object_view_of_item_.at(&item);
}

void World_scene::on_mouse_leave_object_view_callback(GraphicsItemAnimation const& item)
{
    guarded("object view hover leave", [&] { object_view_mouse_leave_sig(entry_of(item)); });
}

void World_scene::on_mouse_enter_object_view_callback(GraphicsItemAnimation const& item)
{
    guarded("object view hover enter", [&] { object_view_mouse_enter_sig(entry_of(item)); });
}

void World_scene::on_mouse_button_press_object_view_callback(GraphicsItemAnimation const& item,
                                                             QPoint const& screen_pos, Qt::MouseButton button)
{
    guarded("object view press", [&] {
        object_view_mouse_press_sig(map_from_global(screen_pos), screen_pos, button, entry_of(item));
    });
}

void World_scene::on_mouse_button_release_object_view_callback(GraphicsItemAnimation const& item,
                                                               QPoint const& screen_pos, Qt::MouseButton button)
{
    guarded("object view release", [&] {
        object_view_mouse_release_sig(map_from_global(screen_pos), screen_pos, button, entry_of(item));
    });
}

void World_scene::on_mouse_button_double_click_object_view_callback(GraphicsItemAnimation const& item,
                                                                    QPoint const& screen_pos,
                                                                    Qt::MouseButton button)
{
    guarded("object view double click", [&] {
        object_view_mouse_double_click_sig(map_from_global(screen_pos), screen_pos, button, entry_of(item));
    });
}

void World_scene::on_context_menu_object_view_callback(GraphicsItemAnimation const& item, QPoint const& screen_pos)
{
    guarded("object view context menu",
            [&] { object_view_context_menu_sig(map_from_global(screen_pos), screen_pos, entry_of(item)); });
}

} // namespace Korvane

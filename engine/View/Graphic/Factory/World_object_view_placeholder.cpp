#include <engine/View/Graphic/Factory/World_object_view_placeholder.h>

#include <engine/Model/Matrix.h>
#include <engine/View/Graphic/Factory/World_object_animation.h>

#include <tovrik_qt/Conversions.h>

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace Korvane {

namespace {

QColor const placeholder_colour(200, 40, 160);

void draw_placeholder(QSize const& pixels, QPainter* painter, QRectF const& rect)
{
    // The area starts at rect's top-left, rounded to whole pixels, and always has the precomputed
    // pixel size, not rect's size.
    QRect const area(rect.topLeft().toPoint(), pixels);
    // save and restore keep the painter's pen and brush unchanged for whatever is drawn next.
    painter->save();
    painter->fillRect(area, QBrush(placeholder_colour, Qt::BDiagPattern));
    painter->setPen(QPen(placeholder_colour, 2));
    painter->setBrush(Qt::NoBrush);
    // Shrunk by 1 pixel on each side, so the 2-pixel pen stays inside the hatched area.
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

World_object_view_placeholder::World_object_view_placeholder(QString const& id, Passability_matrix const& footprint,
                                                             QSizeF const& tile_size)
    : id_(id)
    , footprint_(footprint)
    , animation_(new World_object_animation)
{
    QSize const cells = Korvane::size(footprint_);
    // Each tile side is rounded before multiplying: a 3 x 2 footprint with 32 x 32 tiles gives 96
    // x 64 pixels, and a 31.6 tile side also counts as 32.
    QSize const pixels(cells.width() * int(std::lround(tile_size.width())),
                       cells.height() * int(std::lround(tile_size.height())));
    // A single frame whose region covers the whole pixel area.
    animation_->frames.push_back({0, QRegion(QRect(QPoint(0, 0), pixels))});
    // pixels is captured by value; the frame argument is ignored because there is only one
    // picture.
    animation_->draw_function = [pixels](int, QPainter* painter, QRectF const& rect) {
        draw_placeholder(pixels, painter, rect);
    };
}

World_object_view_placeholder::~World_object_view_placeholder() = default;

QString World_object_view_placeholder::id() const
{
    return id_;
}

std::string World_object_view_placeholder::name() const
{
    return Tovrik::Qt::to_utf8(id_);
}

std::string World_object_view_placeholder::description() const
{
    return std::string();
}

Place World_object_view_placeholder::place() const
{
    return any;
}

QSize World_object_view_placeholder::size() const
{
    return Korvane::size(footprint_);
}

Passability World_object_view_placeholder::passability(QPoint const& cell) const
{
    return get(footprint_, cell);
}

void World_object_view_placeholder::get_dependencies_names(std::vector<QString>* names) const
{
    // Cleared, so the caller's vector always ends empty.
    names->clear();
}

boost::shared_ptr<Animation_base> World_object_view_placeholder::static_animation(Dependency_values const&) const
{
    return animation_;
}

boost::shared_ptr<Animation_base> World_object_view_placeholder::movement_animation(Dependency_values const&) const
{
    return boost::shared_ptr<Animation_base>();
}

boost::shared_ptr<Animation_base> World_object_view_placeholder::rotation_animation(Dependency_values const&) const
{
    return boost::shared_ptr<Animation_base>();
}

} // namespace Korvane

/*
 * Holds the stroke state the brush tools share. begin_stroke sets the pressed flag and signals, a
 * derived tool gathers tiles into stroke_region_, and end_stroke hands the whole region on once
 * and clears both. Cursor points off the map are clamped to the visible rectangle while the scroll
 * timer follows the cursor.
 */
#include <editor/Src/View/Standard/Tool/Stroke_tool.h>

#include <QCursor>
#include <QGraphicsItem>

Stroke_tool::Stroke_tool(Korvane::World_scene* scene, QGraphicsItem* outline)
    : Tool_base(scene)
    , outline_(outline)
    , scroll_timer_(scene)
{
}

// The derived tool takes its outline out of the scene while its brush still lives.
Stroke_tool::~Stroke_tool() = default;

void Stroke_tool::deactivate()
{
    hide_outline();
}

void Stroke_tool::let_go()
{
    if (!pressed_)
        return;
    QPoint const global = QCursor::pos();
    // Replays a left release at the cursor's current place through the virtual release handler, so
    // the stroke ends as a real release would end it.
    on_mouse_release(scene()->map_from_global(global), global, Qt::LeftButton);
}

void Stroke_tool::show_outline()
{
    if (outline_->scene() != scene())
        scene()->addItem(outline_);
}

void Stroke_tool::hide_outline()
{
    if (outline_->scene())
        outline_->scene()->removeItem(outline_);
}

void Stroke_tool::start_scrolling(QPoint const& global)
{
    scroll_timer_.start(global);
}

QPointF Stroke_tool::stroke_point(Position const& position, QPoint const& global)
{
    if (position)
        return *position;
    scroll_timer_.update(global);
    return scene()->nearest_point(global, scene()->visible_rect());
}

QRegion Stroke_tool::on_map(QRegion const& tiles) const
{
    return tiles.intersected(QRect(QPoint(0, 0), scene()->map_size()));
}

void Stroke_tool::begin_stroke()
{
    pressed_ = true;
    stroke_begin_sig();
}

void Stroke_tool::end_stroke()
{
    QRegion const region = stroke_region_;
    // The region is copied and emptied before the signal, so a handler that begins a new stroke
    // starts from an empty region.
    stroke_region_ = QRegion();
    pressed_ = false;
    stroke_end_sig(region);
}

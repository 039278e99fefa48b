/*
 * Drives a fixed-shape brush. Outside a stroke it only follows the cursor; during a stroke each
 * placement adds its newly covered tiles to the stroke region and reports them. Leaving the view
 * hides the outline, or starts edge scrolling during a stroke.
 */
#include <editor/Src/View/Standard/Tool/Brush_tool.h>

#include <QCursor>

Brush_tool::Brush_tool(Korvane::World_scene* scene, Brush_base* brush)
    : Stroke_tool(scene, brush->outline_item())
    , brush_(brush)
{
}

Brush_tool::~Brush_tool()
{
    hide_outline();
}

void Brush_tool::activate()
{
    // The outline appears at once only if the cursor is already over the map when the tool is
    // activated.
    if (auto const point = scene()->map_from_global(QCursor::pos())) {
        show_outline();
        move_brush(*point);
    }
}

void Brush_tool::on_mouse_leave()
{
    if (pressed())
        start_scrolling(QCursor::pos());
    else
        hide_outline();
}

void Brush_tool::on_mouse_enter()
{
    if (pressed())
        scroll_timer().stop();
    else
        show_outline();
}

void Brush_tool::on_mouse_move(Position const& position, QPoint const& global)
{
    if (pressed())
        move_brush(stroke_point(position, global));
    else if (position)
        move_brush(*position);
}

void Brush_tool::on_mouse_press(Position const& position, QPoint const&, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !position)
        return;
    begin_stroke();
    move_brush(*position);
}

void Brush_tool::on_mouse_release(Position const& position, QPoint const&, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !pressed())
        return;
    // On the map the outline stays, so the brush keeps following the cursor; off the map, the
    // outline goes and edge scrolling stops.
    if (!position) {
        hide_outline();
        scroll_timer().stop();
    }
    end_stroke();
}

void Brush_tool::move_brush(QPointF const& point)
{
    QRegion covered;
    brush_->place(point, scene()->visible_rect(), &covered);
    if (!pressed())
        return;
    // Only tiles not yet reported in this stroke are signalled, so each tile goes out once per
    // stroke.
    covered = on_map(covered) - stroke_region_;
    if (covered.isEmpty())
        return;
    stroke_region_ += covered;
    stroke_change_sig(covered);
}

/*
 * Drives an area brush from mouse events. A left press records the start point and begins a
 * stroke, each move reshapes the area from that start to the cursor, and the release hides the
 * outline and ends the stroke. Leaving the view during a stroke hands over to edge scrolling.
 */
#include <editor/Src/View/Standard/Tool/Area_brush_tool.h>

#include <QCursor>

Area_brush_tool::Area_brush_tool(Korvane::World_scene* scene, Area_brush_base* brush)
    : Stroke_tool(scene, brush->outline_item())
    , brush_(brush)
{
}

Area_brush_tool::~Area_brush_tool()
{
    hide_outline();
}

void Area_brush_tool::on_mouse_leave()
{
    if (pressed())
        start_scrolling(QCursor::pos());
}

void Area_brush_tool::on_mouse_enter()
{
    if (pressed())
        scroll_timer().stop();
}

void Area_brush_tool::on_mouse_move(Position const& position, QPoint const& global)
{
    if (pressed())
        place_area(stroke_point(position, global));
}

void Area_brush_tool::on_mouse_press(Position const& position, QPoint const&, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !position)
        return;
    start_point_ = *position;
    begin_stroke();
    // A start that failed has ended the stroke at once.
    if (!pressed())
        return;
    show_outline();
    place_area(start_point_);
}

void Area_brush_tool::on_mouse_release(Position const&, QPoint const&, Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !pressed())
        return;
    hide_outline();
    scroll_timer().stop();
    end_stroke();
}

void Area_brush_tool::place_area(QPointF const& current)
{
    QRegion area;
    brush_->place(start_point_, current, scene()->visible_rect(), &area);
    // Each placement replaces the stroke region rather than adding to it, so dragging back shrinks
    // the reported area.
    stroke_region_ = on_map(area);
    stroke_change_sig(stroke_region_);
}

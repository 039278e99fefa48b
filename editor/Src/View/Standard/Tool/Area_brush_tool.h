#pragma once

#include <editor/Src/View/Standard/Tool/Area_brush_base.h>
#include <editor/Src/View/Standard/Tool/Stroke_tool.h>

#include <memory>

// Drags out a rectangle of tiles from the press point to the cursor; the outline
// shows only during a stroke.
class Area_brush_tool : public Stroke_tool
{
public:
    // Takes the brush.
    Area_brush_tool(Korvane::World_scene* scene, Area_brush_base* brush);
    ~Area_brush_tool() override;

    void on_mouse_leave() override;
    void on_mouse_enter() override;
    void on_mouse_move(Position const& position, QPoint const& global) override;
    void on_mouse_press(Position const& position, QPoint const& global, Qt::MouseButton button) override;
    void on_mouse_release(Position const& position, QPoint const& global, Qt::MouseButton button) override;

private:
    void place_area(QPointF const& current);

    std::unique_ptr<Area_brush_base> brush_;
    QPointF start_point_;
};

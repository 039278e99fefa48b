#pragma once

#include <editor/Src/View/Standard/Tool/Brush_base.h>
#include <editor/Src/View/Standard/Tool/Stroke_tool.h>

#include <memory>

// Moves a brush of fixed shape with the cursor and reports each group of tiles it
// newly covers while the left button is held.
class Brush_tool : public Stroke_tool
{
public:
    // Takes the brush.
    Brush_tool(Korvane::World_scene* scene, Brush_base* brush);
    ~Brush_tool() override;

    void activate() override;
    void on_mouse_leave() override;
    void on_mouse_enter() override;
    void on_mouse_move(Position const& position, QPoint const& global) override;
    void on_mouse_press(Position const& position, QPoint const& global, Qt::MouseButton button) override;
    void on_mouse_release(Position const& position, QPoint const& global, Qt::MouseButton button) override;

private:
    void move_brush(QPointF const& point);

    std::unique_ptr<Brush_base> brush_;
};

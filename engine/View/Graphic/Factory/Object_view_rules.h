#ifndef KORVANE_OBJECT_VIEW_RULES_H
#define KORVANE_OBJECT_VIEW_RULES_H

#include <engine/View/Graphic/Factory/World_object_view.h>

// What an object view file may hold: the reader refuses the rest, and the writers
// refuse to write it.
namespace Korvane::Object_view_rules {

bool footprint_fits(QSize const& size);
bool cell_fits(QPoint const& cell, QSize const& footprint);
// Not negative; whether it lies inside its picture is known only with the picture.
bool rect_is_valid(QRect const& rect);
bool rect_fits(QRect const& rect, QSize const& picture);
bool delay_is_valid(int delay);
// Whether an animation of that many frames stays within max_animation_cells.
bool frames_fit(std::size_t frames, QSize const& footprint);

// Format_error for data that a reader would refuse.
void check(World_object_view::Data const& data);

} // namespace Korvane::Object_view_rules

#endif

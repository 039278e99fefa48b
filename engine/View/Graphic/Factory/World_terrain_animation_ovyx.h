#ifndef KORVANE_WORLD_TERRAIN_ANIMATION_OVYX_H
#define KORVANE_WORLD_TERRAIN_ANIMATION_OVYX_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <boost/function.hpp>

namespace Korvane {

// A still ground tile of the game's own set: its packed identity, drawn by a callback
// into the factory that made it (which must outlive the animation).
class KORVANE_ENGINE_EXPORT World_terrain_animation_ovyx : public Animation_base {
public:
    using Draw = boost::function<void(QPainter*, QRectF const&, unsigned long)>;

    World_terrain_animation_ovyx() = default;
    World_terrain_animation_ovyx(World_terrain_animation_ovyx const&) = default;
    World_terrain_animation_ovyx& operator=(World_terrain_animation_ovyx const&) = default;
    ~World_terrain_animation_ovyx() override;

    int frames_count() const override;
    int frame_delay(int frame) const override;
    // Raises boost::bad_function_call when no callback was set.
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

    unsigned long identity = 0;
    Draw draw_callback;
};

} // namespace Korvane

#endif

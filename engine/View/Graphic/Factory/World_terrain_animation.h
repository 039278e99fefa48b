#ifndef KORVANE_WORLD_TERRAIN_ANIMATION_H
#define KORVANE_WORLD_TERRAIN_ANIMATION_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QPixmap>

#include <utility>
#include <vector>

namespace Korvane {

// A ground piece of the classic set: one variant's run of frames from the factory's
// frame list (one frame, or four for colour-cycled lava). It keeps the piece the
// factory chose, which the factory reads back for the view key. The lists belong to
// the factory, which must outlive the animation.
class KORVANE_ENGINE_EXPORT World_terrain_animation : public Animation_base {
public:
    using Ranges = std::vector<std::pair<int, int>>;

    // ranges: one [first, end) run of frame indices per variant of the piece.
    World_terrain_animation(int terrain, int tile, int rotation, int variant, Ranges const& ranges, int delay,
                            std::vector<QPixmap> const& frames);
    World_terrain_animation(World_terrain_animation const&) = default;
    ~World_terrain_animation() override;

    int frames_count() const override;
    int frame_delay(int frame) const override;
    // Unscaled, top-left corner at the rectangle's.
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

    int terrain() const { return terrain_; }
    int tile() const { return tile_; }
    int rotation() const { return rotation_; }
    int variant() const { return variant_; }
    Ranges const& ranges() const { return *ranges_; }

private:
    int terrain_;
    int tile_;
    int rotation_;
    int variant_;
    Ranges const* ranges_;
    int delay_;
    std::vector<QPixmap> const* frames_;
};

} // namespace Korvane

#endif

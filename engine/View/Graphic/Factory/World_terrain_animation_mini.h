/*
 * Declares a single-frame minimap cell painted in one solid colour; draw_column is overridden so a
 * column of sub-pixel cells can be filled in merged runs of whole pixels.
 */
#ifndef KORVANE_WORLD_TERRAIN_ANIMATION_MINI_H
#define KORVANE_WORLD_TERRAIN_ANIMATION_MINI_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QColor>

namespace Korvane {

// A minimap cell: the whole rectangle in the terrain's colour.
class KORVANE_ENGINE_EXPORT World_terrain_animation_mini : public Animation_base {
public:
    explicit World_terrain_animation_mini(QColor const& colour);
    World_terrain_animation_mini(World_terrain_animation_mini const&) = default;
    ~World_terrain_animation_mini() override;

    // Always one frame with zero delay, so the cell never animates.
    int frames_count() const override;
    int frame_delay(int frame) const override;
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    // Falls back to the base cell-by-cell drawing when the painter does not allow merging.
    void draw_column(int frame, QPainter* painter, QSizeF const& tile_size, int column, int first_row,
                     int rows) const override;
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

    QColor colour() const { return colour_; }

private:
    QColor colour_;
};

} // namespace Korvane

#endif

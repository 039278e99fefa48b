#ifndef KORVANE_OVERLAY_TILES_H
#define KORVANE_OVERLAY_TILES_H

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Tile geometry shared by the map overlays, whose item coordinates are scene pixels.
namespace Korvane {

// The tiles, inclusive, that the exposed rectangle touches, clamped to the map;
// an empty rectangle when nothing of the map is exposed or the overlay has no
// usable tile or map size yet.
QRect exposed_tiles(QRectF const& exposed, QSizeF const& tile_size, QSize const& map_size);

QRectF tile_rect(QPoint const& tile, QSizeF const& tile_size);

// The tile's rectangle one pixel narrower and shorter, so that the outlines of
// neighbouring tiles do not overlap.
QRectF tile_outline(QPoint const& tile, QSizeF const& tile_size);

QRectF map_rect(QSizeF const& tile_size, QSize const& map_size);

} // namespace Korvane

#endif

/*
 * Converts between tile coordinates and the overlays' pixel coordinates, where tile (x, y) starts
 * at (x * width, y * height).
 */
#include <engine/View/Graphic/Common/Overlay_tiles.h>

#include <algorithm>
#include <cmath>

namespace Korvane {

QRect exposed_tiles(QRectF const& exposed, QSizeF const& tile_size, QSize const& map_size)
{
    if (tile_size.width() <= 0 || tile_size.height() <= 0 || map_size.width() <= 0 || map_size.height() <= 0)
        return QRect();
    // Clamp in floating point first: a far-away rectangle must not overflow int.
    auto tile_index = [](double pixels, double tile, int last) {
        // Clamping to -1 and last + 1 keeps the int conversion in range while still marking a
        // rectangle beyond either edge. trunc rounds toward zero.
        return int(std::trunc(std::clamp(pixels / tile, -1.0, double(last) + 1.0)));
    };
    int const last_x = map_size.width() - 1;
    int const last_y = map_size.height() - 1;
    // Example: with tiles 32 wide, exposed x from 40 to 100 gives left 1 (1.25) and right 3
    // (3.125).
    int const left = std::max(0, tile_index(exposed.x(), tile_size.width(), last_x));
    int const top = std::max(0, tile_index(exposed.y(), tile_size.height(), last_y));
    int const right = std::min(tile_index(exposed.x() + exposed.width(), tile_size.width(), last_x), last_x);
    int const bottom = std::min(tile_index(exposed.y() + exposed.height(), tile_size.height(), last_y), last_y);
    // left past the last tile or right before the first means nothing of the map is exposed.
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRectF tile_rect(QPoint const& tile, QSizeF const& tile_size)
{
    return QRectF(tile.x() * tile_size.width(), tile.y() * tile_size.height(), tile_size.width(),
                  tile_size.height());
}

QRectF tile_outline(QPoint const& tile, QSizeF const& tile_size)
{
    return QRectF(tile.x() * tile_size.width(), tile.y() * tile_size.height(), tile_size.width() - 1,
                  tile_size.height() - 1);
}

QRectF map_rect(QSizeF const& tile_size, QSize const& map_size)
{
    if (map_size.width() <= 0 || map_size.height() <= 0)
        return QRectF();
    return QRectF(0, 0, map_size.width() * tile_size.width(), map_size.height() * tile_size.height());
}

} // namespace Korvane

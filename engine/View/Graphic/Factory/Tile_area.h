#ifndef KORVANE_TILE_AREA_H
#define KORVANE_TILE_AREA_H

#include <korvaneengine_export.h>

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <vector>

namespace Korvane {

// Walks and regions of tiles shared by the terrain factories' repair and update steps.
class KORVANE_ENGINE_EXPORT Tile_area {
public:
    // The one-tile ring around r: the top-left corner, the row above from left to
    // right, the top-right corner, the column to the right from top to bottom, the
    // bottom-right corner, the row below from left to right, the bottom-left corner,
    // the column to the left from top to bottom. Tiles off the map included.
    static std::vector<QPoint> ring(QRect const& r);
    // The region of the given one-tile rectangles, in any order, repeats allowed.
    static QRegion region(std::vector<QPoint> tiles);
};

} // namespace Korvane

#endif

#ifndef KORVANE_CLASSIC_TERRAIN_REPAIR_H
#define KORVANE_CLASSIC_TERRAIN_REPAIR_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QRegion>

namespace Korvane {

// The classic set draws a tile only when one of its four corners (a side, the
// diagonal and the next side) lies wholly in the tile's own terrain or off the map.
// Painting can leave tiles without such a corner; they are widened into the brush.
class KORVANE_ENGINE_EXPORT Classic_terrain_repair {
public:
    // Sets tiles around the painted area to brush until every tile the walk reaches
    // is drawable; unites each tile it changed into *changed. Painted tiles off the
    // map are ignored.
    static void validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush, QRegion* changed);
    // Unites into *changed the tiles of the ring around each rectangle of region
    // (inside the map, outside region) whose piece differs between old_map and map.
    static void validate_view(Terrain_matrix const& map, QRegion const& region, Terrain_matrix const& old_map,
                              QRegion* changed);
};

} // namespace Korvane

#endif

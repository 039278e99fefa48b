#ifndef KORVANE_OVYX_TERRAIN_TILES_H
#define KORVANE_OVYX_TERRAIN_TILES_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QPoint>

namespace Korvane {

// The ground tiles of the game's own graphics set: a terrain cell with up to four
// corner outlines where neighbours have another terrain. A tile's look is packed
// into one identity: corner c in bits 3c to 3c+2 (corners south-west, north-west,
// north-east, south-east), the variant in bits 12-15, the terrain in bits 16-23.
class KORVANE_ENGINE_EXPORT Ovyx_terrain_tiles {
public:
    static constexpr int max_variants = 16;

    // The identity of tile p with variant 0. A corner's bit 4 is its first side, bit 2
    // its diagonal, bit 1 its second side, set when that neighbour is on the map with
    // another terrain. A tile outside the map raises std::out_of_range.
    static unsigned long get_id(Terrain_matrix const& map, QPoint const& p);

    // Inline: a map's ground packs and unpacks one identity per tile when it is read.
    static void pack_corner(int value, int corner, unsigned long& id)
    {
        id = (id & ~(7ul << (3 * corner))) | ((unsigned long)(value & 7) << (3 * corner));
    }
    // Only the low four bits of the variant are kept, so it never reaches the terrain.
    static void pack_variant(int variant, unsigned long& id)
    {
        id = (id & ~(15ul << 12)) | ((unsigned long)(variant & 15) << 12);
    }
    static void pack_terrain(Terrain t, unsigned long& id)
    {
        id = (id & ~(255ul << 16)) | ((unsigned long)(t & 255) << 16);
    }
    static int unpack_corner(int corner, unsigned long id) { return int((id >> (3 * corner)) & 7); }
    static int unpack_variant(unsigned long id) { return int((id >> 12) & 15); }
    static int unpack_terrain(unsigned long id) { return int((id >> 16) & 255); }

    // The outline drawn for a corner value 1 to 7: 1 only the diagonal differs, 2 both
    // sides, 3 only the second side, 4 only the first side; 0 for no outline.
    static int outline_kind(int corner_value);
    // The terrain sheet's row: Grass to Desert their own, every other value row 7.
    static int sheet_row(int terrain);
};

} // namespace Korvane

#endif

#ifndef KORVANE_OVYX_STREAM_PIECES_H
#define KORVANE_OVYX_STREAM_PIECES_H

#include <engine/View/Graphic/Factory/Stream_neighbourhood.h>
#include <korvaneengine_export.h>

#include <tuple>
#include <vector>

namespace Korvane {

// The river and road pieces of the game's own graphics set: one row of 32 x 32 cells,
// 11 piece kinds of 2 variants for each of three stream groups. The cell index is
// also the one-byte view key of a map file.
class KORVANE_ENGINE_EXPORT Ovyx_stream_pieces {
public:
    using Mask9 = Stream_neighbourhood::Mask9;

    struct Mask_entry {
        Mask9 mask;
        int kind;
    };

    struct Tile_identity {
        int stream;
        int kind;
        int variant;

        bool operator<(Tile_identity const& other) const
        {
            return std::tie(stream, kind, variant) < std::tie(other.stream, other.kind, other.variant);
        }
    };

    static constexpr int kinds = 11;
    static constexpr int variants = 2;
    static constexpr int cell_count = 3 * kinds * variants;
    static constexpr int cell_size = 32;

    static std::vector<Mask_entry> const& masks();
    // 1 for the clear river, 2 for the lava river, 0 (the cobblestone road's pictures)
    // for every other stream.
    static int group(int stream);

    // Raises Format_error for a kind or variant outside the sheet.
    static int id_to_pixmap_index(Tile_identity const& id);
    // Raises Format_error for an index past the sheet's 66 cells.
    static Tile_identity pixmap_index_to_id(int index);
};

} // namespace Korvane

#endif

#ifndef KORVANE_CLASSIC_STREAM_PIECES_H
#define KORVANE_CLASSIC_STREAM_PIECES_H

#include <engine/View/Graphic/Factory/Stream_neighbourhood.h>
#include <korvaneengine_export.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace Korvane {

// The river and road pieces of the classic graphics set: their mask tables, frames
// and the 32-bit view key of a map file.
class KORVANE_ENGINE_EXPORT Classic_stream_pieces {
public:
    using Mask9 = Stream_neighbourhood::Mask9;

    struct Mask_entry {
        Mask9 mask;
        int kind;
        int rotation; // quarter turns clockwise on screen
    };

    // A road view shows the lower half of the piece of the tile north of it over the
    // upper half of its own piece; rivers have no piece above.
    struct Tile_identity {
        int stream;
        int above_piece; // road table row, or -1
        int own_piece;   // river or road table row, or -1
        int variant;

        bool operator<(Tile_identity const& other) const
        {
            return std::tie(stream, above_piece, own_piece, variant)
                < std::tie(other.stream, other.above_piece, other.own_piece, other.variant);
        }
    };

    static constexpr int river_frames = 13;
    static constexpr int road_frames = 17;
    static constexpr int river_kinds = 6;
    static constexpr int road_kinds = 9;

    static bool is_river(int stream);
    static std::vector<Mask_entry> const& river_masks();
    static std::vector<Mask_entry> const& road_masks();
    // First frame and number of variants of a river kind; a variant is frame base + variant.
    static int river_base(int kind);
    static int river_variants(int kind);
    // The one frame of a road kind.
    static int road_frame(int kind);

    // Raise Format_error for an identity no key can hold, and for a key that names no
    // piece of the tables: what one reads, the other writes.
    static std::uint32_t to_key(Tile_identity const& id);
    static Tile_identity from_key(std::uint32_t key);
};

} // namespace Korvane

#endif

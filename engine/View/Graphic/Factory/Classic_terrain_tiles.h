#ifndef KORVANE_CLASSIC_TERRAIN_TILES_H
#define KORVANE_CLASSIC_TERRAIN_TILES_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QPoint>

#include <cstdint>

namespace Korvane {

// The ground pieces of the classic graphics set: which piece and quarter turn a tile
// shows among its eight neighbours, where the piece's frames lie in the numbered
// frame files, and the 16-bit view key of a map file.
class KORVANE_ENGINE_EXPORT Classic_terrain_tiles {
public:
    // Kinds 1 to 3 draw borders of code 1 (land against land), 4 to 6 of code 2
    // (against ocean or beach), 7 to 12 mixed pieces where both meet.
    enum Tile : int {
        Full = 0, Edge_1 = 1, Sides_1 = 2, Corner_1 = 3, Edge_2 = 4, Sides_2 = 5, Corner_2 = 6,
        Mixed_7 = 7, Mixed_8 = 8, Mixed_9 = 9, Mixed_10 = 10, Mixed_11 = 11, Mixed_12 = 12
    };
    static constexpr int tile_count = 13;

    struct Piece {
        Terrain terrain;
        Tile tile;
        int rotation; // quarter turns clockwise on screen, 0 to 3

        bool operator==(Piece const& other) const
        {
            return terrain == other.terrain && tile == other.tile && rotation == other.rotation;
        }
        bool operator!=(Piece const& other) const { return !(*this == other); }
    };

    struct View_fields {
        Piece piece;
        int variant;
    };

    // Terrains in the order of their frame files.
    static constexpr Terrain file_order[terrain_count] = {Ocean, Grass, Snow, Swamp, Lava, Desert, Dirt,
                                                          Wasteland, Beach};
    // Number of the terrain's first frame file, and how many numbers it takes.
    static int first_file(Terrain t);
    static int file_count(Terrain t);
    static int full_variants(Terrain t);
    // Whether the terrain has pieces of border code 1 (and so mixed pieces).
    static bool has_code_1_set(Terrain t);
    // Offset of the piece's first file among the terrain's files; for edges (kinds 1
    // and 4) the files drawn at rotation 0, or with rotation_1_files those at rotation 1.
    static int piece_offset(Terrain t, Tile tile, bool rotation_1_files);
    // Variants of a piece: 4 per edge-set piece, 1 per mixed piece, the full variants
    // of kind 0, and 0 for a piece the terrain does not have.
    static int variants(Terrain t, Tile tile);

    // The piece of tile p (terrain matrix indexed [x][y]); a neighbourhood the set
    // cannot draw is reported on the debug output and gives the full tile. A tile
    // outside the map raises std::out_of_range.
    static Piece transition(Terrain_matrix const& map, QPoint const& p);

    // Expects a piece the terrain has and a variant of it.
    static std::uint16_t to_key(Piece const& piece, int variant);
    // Raises Format_error for a key that to_key never gives: one that names no frame
    // of the set, or an edge with a rotation its files are not stored at.
    static View_fields from_key(std::uint16_t key);
};

} // namespace Korvane

#endif

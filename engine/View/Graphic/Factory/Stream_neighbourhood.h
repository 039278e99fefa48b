#ifndef KORVANE_STREAM_NEIGHBOURHOOD_H
#define KORVANE_STREAM_NEIGHBOURHOOD_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/array.hpp>

#include <QPoint>

#include <vector>

namespace Korvane {

class Map;

// The 3 x 3 tiles around a tile that carry a stream, north row first, west to east
// inside a row; cell 4 is the tile itself. Both stream sets pick a piece by the first
// row of their mask table that the neighbourhood contains.
class KORVANE_ENGINE_EXPORT Stream_neighbourhood {
public:
    using Mask9 = boost::array<bool, 9>;

    // Three rows separated by '/', north first, '#' for a stream tile: ".#./###/.#.".
    static Mask9 from_rows(char const* rows);

    // Cell 4 is always set; another cell is set when its tile is on the map and carries s.
    static void get_mask9(Stream s, QPoint const& p, Map const& map, Mask9* out);
    static Mask9 and_mask9(Mask9 const& a, Mask9 const& b);
    // Turned n quarter turns clockwise on screen.
    static Mask9 rotate_mask9(Mask9 const& mask, int n);

    // The index of the first entry whose mask the neighbourhood contains, or -1.
    template <typename Entry>
    static int find(std::vector<Entry> const& table, Mask9 const& neighbourhood)
    {
        for (std::size_t row = 0; row < table.size(); ++row)
            if (and_mask9(neighbourhood, table[row].mask) == table[row].mask)
                return int(row);
        return -1;
    }
};

} // namespace Korvane

#endif

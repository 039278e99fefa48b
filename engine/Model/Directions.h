#ifndef KORVANE_DIRECTIONS_H
#define KORVANE_DIRECTIONS_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/array.hpp>

#include <QPoint>
#include <QSize>

namespace Korvane {

// The clockwise direction from a tile to one of its eight neighbours; any other
// target gives NW_CW.
KORVANE_ENGINE_EXPORT Direction adjacent_direction(QPoint const& from, QPoint const& to);
// The next compass direction clockwise (next) or counter-clockwise (prev), same
// turning sense; meaningful for the sixteen values only.
KORVANE_ENGINE_EXPORT Direction next(Direction d);
KORVANE_ENGINE_EXPORT Direction prev(Direction d);
// The same compass direction with the other turning sense.
KORVANE_ENGINE_EXPORT Direction inverted(Direction d);

// Inline, as is require_valid's test: they guard every tile of the map's and the
// ground's per-tile work.
inline bool valid(QPoint const& p, QSize const& s)
{
    return p.x() >= 0 && p.x() < s.width() && p.y() >= 0 && p.y() < s.height();
}

// The std::out_of_range that require_valid raises.
[[noreturn]] KORVANE_ENGINE_EXPORT void throw_outside(QPoint const& p, QSize const& s);

// Raises std::out_of_range, naming the tile and the size, when p lies outside: for
// operations whose tile a caller may take from outside input (a brush, a file).
inline void require_valid(QPoint const& p, QSize const& s)
{
    if (!valid(p, s))
        throw_outside(p, s);
}

// The eight neighbours, always in this order: (x, y+1), (x-1, y+1), (x-1, y),
// (x-1, y-1), (x, y-1), (x+1, y-1), (x+1, y), (x+1, y+1); no bounds test.
KORVANE_ENGINE_EXPORT void get_adjacents(QPoint const& p, boost::array<QPoint, 8>* out);

} // namespace Korvane

#endif

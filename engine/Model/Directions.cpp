/*
 * Maps a neighbouring tile to its compass Direction, turns Directions, and tests tiles against a
 * map size. Each compass direction has two values, an even one and the odd one after it, so
 * turning steps by two and inverting flips the lowest bit.
 */
#include <engine/Model/Directions.h>

#include <stdexcept>
#include <string>

namespace Korvane {

Direction adjacent_direction(QPoint const& from, QPoint const& to)
{
    // North is y - 1, so y grows southward.
    if (to == QPoint(from.x(), from.y() - 1))
        return N_CW;
    if (to.x() == from.x() + 1) {
        if (to.y() == from.y() - 1)
            return NE_CW;
        if (to.y() == from.y())
            return E_CW;
        if (to.y() == from.y() + 1)
            return SE_CW;
    }
    if (to == QPoint(from.x(), from.y() + 1))
        return S_CW;
    // No earlier case matched, so this is reached by any non-neighbour, including from itself, and
    // it gives NW_CW.
    if (to.x() != from.x() - 1)
        return NW_CW;
    if (to.y() == from.y() + 1)
        return SW_CW;
    if (to.y() == from.y())
        return W_CW;
    return NW_CW;
}

Direction next(Direction d)
{
    // Adds two to keep the turning sense: for the sixteen values, 14 goes to 0.
    return static_cast<Direction>((int(d) + 2) % direction_count);
}

Direction prev(Direction d)
{
    // For the sixteen values, adding 14 steps back by two: 0 goes to 14.
    return static_cast<Direction>((int(d) + 14) % direction_count);
}

Direction inverted(Direction d)
{
    // Even values pair with the odd value after them: 4 becomes 5 and 5 becomes 4.
    return static_cast<Direction>(int(d) % 2 == 0 ? int(d) + 1 : int(d) - 1);
}

void throw_outside(QPoint const& p, QSize const& s)
{
    // A message like "tile (3, -1) is outside the map of 10 x 8".
    throw std::out_of_range("tile (" + std::to_string(p.x()) + ", " + std::to_string(p.y())
                            + ") is outside the map of " + std::to_string(s.width()) + " x "
                            + std::to_string(s.height()));
}

void get_adjacents(QPoint const& p, boost::array<QPoint, 8>* out)
{
    // The order starts south and turns through SW, W, NW, N, NE and E to SE, clockwise as drawn
    // with y downward.
    int const x = p.x();
    int const y = p.y();
    *out = {{QPoint(x, y + 1), QPoint(x - 1, y + 1), QPoint(x - 1, y), QPoint(x - 1, y - 1),
             QPoint(x, y - 1), QPoint(x + 1, y - 1), QPoint(x + 1, y), QPoint(x + 1, y + 1)}};
}

} // namespace Korvane

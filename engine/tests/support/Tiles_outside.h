#ifndef KORVANE_TESTS_SUPPORT_TILES_OUTSIDE_H
#define KORVANE_TESTS_SUPPORT_TILES_OUTSIDE_H

#include <QPoint>
#include <QSize>

#include <vector>

namespace korvane_test {

// The ring of tiles just outside a map of that size, corners included: the first
// tiles a brush or a caller can reach past each edge.
inline std::vector<QPoint> tiles_just_outside(QSize const& size)
{
    std::vector<QPoint> ring;
    for (int x = -1; x <= size.width(); ++x) {
        ring.emplace_back(x, -1);
        ring.emplace_back(x, size.height());
    }
    for (int y = 0; y < size.height(); ++y) {
        ring.emplace_back(-1, y);
        ring.emplace_back(size.width(), y);
    }
    return ring;
}

} // namespace korvane_test

#endif

/*
 * Sums the areas of a region's rectangles, and orders points by column and then by row.
 */
#include <tovrik_qt/Geometry.h>

namespace Tovrik::Qt {

int area(QRegion const& r)
{
    int sum = 0;
    for (QRect const& rect : r)
        sum += rect.width() * rect.height();
    return sum;
}

}

bool operator<(QPoint const& a, QPoint const& b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

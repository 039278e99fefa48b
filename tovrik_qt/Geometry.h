#pragma once

#include <tovrik_qt_export.h>

#include <QPoint>
#include <QRegion>

namespace Tovrik::Qt {

// The summed area of the region's rectangles: for a region of tiles, the
// number of tiles.
TOVRIK_QT_EXPORT int area(QRegion const& r);

}

// Column first, then row, so that points can key ordered containers.
TOVRIK_QT_EXPORT bool operator<(QPoint const& a, QPoint const& b);

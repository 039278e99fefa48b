#pragma once

#include <engine/Model/Model_types.h>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QSize>

namespace Korvane {
class Object_base;
}

// The first trigger cell of a footprint, searched column by column.
template <typename Passability_of>
boost::optional<QPoint> first_trigger_cell(QSize const& size, Passability_of const& passability)
{
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y)
            if (passability(QPoint(x, y)) == Korvane::trigger)
                return QPoint(x, y);
    return boost::none;
}

// The tile that names an object standing with its top-left tile at position: its
// first trigger cell, or the top-left tile when it has none.
QPoint trigger_tile(boost::shared_ptr<Korvane::Object_base> const& object, QPoint const& position);

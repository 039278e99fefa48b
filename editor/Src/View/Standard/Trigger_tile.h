#pragma once

#include <engine/Model/Model_types.h>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QSize>
#include <QString>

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

// A text such as "Edit %1 at (%2, %3)" with the name of an object and the tiles that name
// it. The values go in at once, so that a "%1" or "%2" inside a catalogue's name stays
// part of the name instead of taking a later value's place.
QString object_tile_text(QString const& text, QString const& name, QPoint const& tile);
QString object_tile_text(QString const& text, QString const& name, QPoint const& from, QPoint const& to);

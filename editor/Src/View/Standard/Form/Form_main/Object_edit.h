#pragma once

#include <boost/shared_ptr.hpp>

#include <QString>

class View_base;

namespace Korvane {
class Map;
class Object_base;
}

// Replaces the placed object by its edited copy as one undo record that modifies the
// map: "Edit <view name> at (x, y)" with the copy's trigger tile. A failure in between
// records nothing.
void record_object_edit(View_base& view, Korvane::Map const& map, boost::shared_ptr<Korvane::Object_base> const& placed,
                       boost::shared_ptr<Korvane::Object_base> const& copy, QString const& view_name);

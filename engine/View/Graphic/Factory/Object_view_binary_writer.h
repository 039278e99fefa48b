#ifndef KORVANE_OBJECT_VIEW_BINARY_WRITER_H
#define KORVANE_OBJECT_VIEW_BINARY_WRITER_H

#include <engine/View/Graphic/Factory/World_object_view.h>

#include <boost/archive/binary_oarchive.hpp>

namespace Korvane {

// The binary twin of an object view file, in raw little-endian fields: pieces
// placed in whole-picture pixels (cells of a fixed 32 pixels), and only the
// dependency entries that restrict a piece, as indexes of the dependency table.
// Without a table every entry that lists a value restricts, with index 0xff.
void write_object_view_binary(boost::archive::binary_oarchive& ar, World_object_view::Data const& data,
                              Dependency_manager const* dependencies);

} // namespace Korvane

#endif

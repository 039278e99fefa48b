#ifndef KORVANE_OBJECT_CODING_H
#define KORVANE_OBJECT_CODING_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

// A map object in a map file or an object transfer: one class tag byte, then the
// record of that class. Both calls make ls the current language list (set_ls_context),
// and it stays so afterwards.
namespace Korvane {

// Writes the current layout whatever the version. Raises Format_error, with nothing
// written, for an object without a record (Object_mine) and for a value too wide for
// its field. The pointer must not be empty.
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, boost::shared_ptr<Object_base> const& object,
                                     unsigned int version, std::vector<int> const& ls);

// Reads the record of the given file version (2, 3 or 4). An unknown class tag or a
// value outside its table raises Format_error; a short read raises the archive's
// stream error. On any failure the pointer keeps its previous value.
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, boost::shared_ptr<Object_base>& object,
                                     unsigned int version, std::vector<int> const& ls);

} // namespace Korvane

#endif

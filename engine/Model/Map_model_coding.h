#ifndef KORVANE_MAP_MODEL_CODING_H
#define KORVANE_MAP_MODEL_CODING_H

#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

// The model part at the head of a map file, in the file's order: the u16 file version,
// the map size, the map specifications, then the map body with the specifications'
// languages. The editor's view data follows it.
namespace Korvane {

class Map;
class Map_specifications;

// Writes at the specifications' version. Raises Format_error, with nothing written,
// for a value too wide for its field.
KORVANE_ENGINE_EXPORT void save_map_model(boost::archive::binary_oarchive& ar, Map const& map,
                                          Map_specifications const& specifications);

// Reads files of versions 2, 3 and 4 into new objects and hands them over only when
// everything was read: on a Format_error (bad content) or the archive's stream error
// (input too short), *map and *specifications are left as they were. The heroes and
// towns of the map are not registered with the specifications.
KORVANE_ENGINE_EXPORT void load_map_model(boost::archive::binary_iarchive& ar, Map* map,
                                          Map_specifications* specifications);

} // namespace Korvane

#endif

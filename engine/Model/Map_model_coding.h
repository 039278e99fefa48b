#ifndef KORVANE_MAP_MODEL_CODING_H
#define KORVANE_MAP_MODEL_CODING_H

#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cstdint>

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

// Reads the u16 file version at the head of a map file. Raises Format_error for any
// version other than 2, 3 and 4, the archive's stream error for a short input. Every
// reader of a map file checks the version through it.
KORVANE_ENGINE_EXPORT std::uint16_t load_map_version(boost::archive::binary_iarchive& ar);

// Reads files of versions 2, 3 and 4 into new objects and hands them over only when
// everything was read: on a Format_error (bad content) or the archive's stream error
// (input too short), *map and *specifications are left as they were. The heroes and
// towns of the map are not registered with the specifications. A language that the
// file names twice is kept once, at its first place, with its last mention's texts.
KORVANE_ENGINE_EXPORT void load_map_model(boost::archive::binary_iarchive& ar, Map* map,
                                          Map_specifications* specifications);

} // namespace Korvane

#endif

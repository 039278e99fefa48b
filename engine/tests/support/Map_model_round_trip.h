#ifndef KORVANE_TESTS_SUPPORT_MAP_MODEL_ROUND_TRIP_H
#define KORVANE_TESTS_SUPPORT_MAP_MODEL_ROUND_TRIP_H

#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_model_coding.h>
#include <engine/Model/Map_specifications.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <sstream>
#include <string>
#include <vector>

// What the map model fuzzer asks of every input, shared with the test that replays
// its corpus: a Format_error or the archive's stream error is the expected answer to
// bad bytes; a model that did load must save, load again and save to the same bytes.
// Any other exception leaves the check, as the finding it is.
namespace korvane_test {

enum class Round_trip { refused, stable, saved_file_refused, saved_again_differs };

// Loads bytes as the editor does, registering the heroes and towns whose players
// the specifications write. False when the bytes are refused.
inline bool load_as_the_editor(std::string const& bytes, Korvane::Map* map,
                               Korvane::Map_specifications* specifications)
{
    std::stringbuf buffer(bytes);
    boost::archive::binary_iarchive ar(buffer, boost::archive::no_header);
    try {
        Korvane::load_map_model(ar, map, specifications);
    } catch (Korvane::Format_error const&) {
        return false;
    } catch (boost::archive::archive_exception const&) {
        return false;
    }
    std::vector<boost::shared_ptr<Korvane::Object_base>> objects;
    map->get_objects(&objects);
    for (auto const& object : objects)
        specifications->add_object(object);
    return true;
}

inline std::string save_model(Korvane::Map const& map, Korvane::Map_specifications const& specifications)
{
    std::stringbuf buffer;
    {
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        Korvane::save_map_model(ar, map, specifications);
    }
    return buffer.str();
}

inline Round_trip round_trip(std::string const& bytes)
{
    Korvane::Map map;
    Korvane::Map_specifications specifications;
    if (!load_as_the_editor(bytes, &map, &specifications))
        return Round_trip::refused;
    std::string const saved = save_model(map, specifications);
    Korvane::Map reloaded_map;
    Korvane::Map_specifications reloaded_specifications;
    if (!load_as_the_editor(saved, &reloaded_map, &reloaded_specifications))
        return Round_trip::saved_file_refused;
    if (save_model(reloaded_map, reloaded_specifications) != saved)
        return Round_trip::saved_again_differs;
    return Round_trip::stable;
}

} // namespace korvane_test

#endif

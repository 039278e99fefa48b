#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_model_coding.h>
#include <engine/Model/Map_specifications.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Feeds arbitrary bytes to the reader of a map file's model part. A Format_error or
// the archive's stream error is the expected answer to bad bytes; any other
// exception, a crash, a sanitizer report, a hang or a huge allocation is a finding.
// A model that did load must save, load again and save to the same bytes.
namespace {

bool load(std::string const& bytes, Korvane::Map* map, Korvane::Map_specifications* specifications)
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
    // What the editor does after loading: register the heroes and towns, whose
    // players the specifications write.
    std::vector<boost::shared_ptr<Korvane::Object_base>> objects;
    map->get_objects(&objects);
    for (auto const& object : objects)
        specifications->add_object(object);
    return true;
}

std::string save(Korvane::Map const& map, Korvane::Map_specifications const& specifications)
{
    std::stringbuf buffer;
    {
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        Korvane::save_map_model(ar, map, specifications);
    }
    return buffer.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    Korvane::Map map;
    Korvane::Map_specifications specifications;
    if (!load(std::string(reinterpret_cast<char const*>(data), size), &map, &specifications))
        return 0;
    std::string const saved = save(map, specifications);
    Korvane::Map reloaded_map;
    Korvane::Map_specifications reloaded_specifications;
    if (!load(saved, &reloaded_map, &reloaded_specifications))
        std::abort();
    if (save(reloaded_map, reloaded_specifications) != saved)
        std::abort();
    return 0;
}

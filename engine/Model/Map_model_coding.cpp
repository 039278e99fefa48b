#include <engine/Model/Map_model_coding.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Byte_buffer.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Value_coding.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Korvane {
namespace {

constexpr std::uint16_t oldest_readable_version = 2;
constexpr std::uint16_t newest_readable_version = 4;

void write_model(boost::archive::binary_oarchive& ar, Map const& map, Map_specifications const& specifications)
{
    unsigned int const version = specifications.version();
    write_u16(ar, checked_field<std::uint16_t>(version, "map file version"));
    ovyx_save(ar, map.size(), version);
    specifications.save(ar, version);
    std::vector<int> ls;
    specifications.get_ls(&ls);
    map.save(ar, version, ls);
}

// A file may name a language twice; each mention carries a text of its own, and the
// last one read stays. Kept once, at its first place, the language is one button and
// one text to everything downstream, and the next save writes it once.
std::vector<int> each_language_once(std::vector<int> const& ls)
{
    std::vector<int> unique;
    for (int const language : ls)
        if (std::find(unique.begin(), unique.end(), language) == unique.end())
            unique.push_back(language);
    return unique;
}

} // namespace

// The model is coded aside first, so that a value too wide for its field stops the
// save before a single byte reaches the caller's archive.
void save_map_model(boost::archive::binary_oarchive& ar, Map const& map, Map_specifications const& specifications)
{
    Byte_buffer buffer;
    {
        boost::archive::binary_oarchive model(buffer, boost::archive::no_header | boost::archive::no_codecvt);
        write_model(model, map, specifications);
    }
    ar.save_binary(buffer.data(), buffer.size());
}

std::uint16_t load_map_version(boost::archive::binary_iarchive& ar)
{
    std::uint16_t const version = read_u16(ar);
    if (version < oldest_readable_version || version > newest_readable_version)
        throw Format_error("map file version " + std::to_string(version) + " is not supported");
    return version;
}

void load_map_model(boost::archive::binary_iarchive& ar, Map* map, Map_specifications* specifications)
{
    unsigned int const version = load_map_version(ar);
    QSize size;
    ovyx_load(ar, size, version);
    Map_specifications loaded_specifications;
    loaded_specifications.load(ar, version);
    std::vector<int> ls;
    loaded_specifications.get_ls(&ls);
    Map loaded_map;
    loaded_map.load(ar, version, ls, size);
    loaded_specifications.set_ls(each_language_once(ls));
    *map = std::move(loaded_map);
    *specifications = std::move(loaded_specifications);
}

} // namespace Korvane

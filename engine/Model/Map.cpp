#include <engine/Model/Map.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Directions.h>
#include <engine/Model/Object_base.h>
#include <engine/Model/Object_coding.h>
#include <engine/Model/Value_coding.h>

#include <algorithm>
#include <string>

namespace Korvane {
namespace {

Terrain terrain_of_byte(std::uint8_t byte)
{
    return enum_of_byte<Terrain>(byte, Coded_enum<Terrain>::name, Coded_enum<Terrain>::count);
}

} // namespace

Map::Map() = default;
Map::Map(Map const& other) = default;
Map::Map(Map&& other) noexcept = default;
Map& Map::operator=(Map const& other) = default;
Map& Map::operator=(Map&& other) noexcept = default;
Map::~Map() = default;

void Map::init(QSize const& size)
{
    width_ = size.width();
    height_ = size.height();
    cells_.assign(std::size_t(width_) * std::size_t(height_), Cell());
    objects_.set_area(size);
    if (!objects_.empty())
        update_passability_matrix(QRect(QPoint(0, 0), size));
}

void Map::clear()
{
    objects_.clear();
    cells_.clear();
    width_ = 0;
    height_ = 0;
}

QSize Map::size() const
{
    return QSize(width_, height_);
}

Terrain Map::terrain(QPoint const& p) const
{
    return cell(p).terrain;
}

void Map::set_terrain(Terrain t, QPoint const& p)
{
    cell(p).terrain = t;
}

void Map::add_stream(Stream s, QPoint const& p)
{
    cell(p).streams.push_back(s);
}

void Map::remove_stream(Stream s, QPoint const& p)
{
    auto& streams = cell(p).streams;
    auto const found = std::find(streams.begin(), streams.end(), s);
    if (found != streams.end())
        streams.erase(found);
}

void Map::get_streams(QPoint const& p, std::vector<Stream>* out) const
{
    *out = cell(p).streams;
}

void Map::add_object(Object_ptr const& o, QPoint const& p)
{
    update_passability_matrix(objects_.add(o, p));
}

void Map::remove_object(Object_ptr const& o)
{
    if (auto const old_rect = objects_.remove(o))
        update_passability_matrix(*old_rect);
}

void Map::move_object(Object_ptr const& o, QPoint const& p)
{
    if (auto const old_rect = objects_.move(o, p)) {
        update_passability_matrix(*old_rect);
        update_passability_matrix(objects_.footprint(o));
    }
}

bool Map::has_object(Object_ptr const& o) const
{
    return objects_.contains(o);
}

QPoint Map::object_position(Object_ptr const& o) const
{
    return objects_.footprint(o).topLeft();
}

void Map::get_objects(std::vector<Object_ptr>* out) const
{
    objects_.get_objects(out);
}

void Map::get_objects(QRegion const& r, std::vector<Object_ptr>* out) const
{
    objects_.get_objects(r, out);
}

Passability Map::passability(QPoint const& p) const
{
    return cell(p).passability;
}

void Map::save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const
{
    save_terrain(ar);
    save_streams(ar, version);
    save_objects(ar, version, ls);
}

void Map::load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls,
               QSize const& size)
{
    Map loaded;
    loaded.init(size);
    loaded.load_terrain(ar);
    loaded.load_streams(ar, version);
    loaded.load_objects(ar, version, ls);
    *this = std::move(loaded);
}

Map::Cell& Map::cell(QPoint const& p)
{
    return cells_[std::size_t(p.x()) * std::size_t(height_) + std::size_t(p.y())];
}

Map::Cell const& Map::cell(QPoint const& p) const
{
    return cells_[std::size_t(p.x()) * std::size_t(height_) + std::size_t(p.y())];
}

void Map::update_passability_matrix(QRect const& r)
{
    QRect const on_map = r & QRect(0, 0, width_, height_);
    for (int x = on_map.left(); x <= on_map.right(); ++x)
        for (int y = on_map.top(); y <= on_map.bottom(); ++y)
            cell(QPoint(x, y)).passability = objects_.passability(QPoint(x, y));
}

void Map::save_terrain(boost::archive::binary_oarchive& ar) const
{
    std::vector<unsigned char> bytes;
    bytes.reserve(cells_.size());
    for (Cell const& c : cells_)
        bytes.push_back(checked_field<std::uint8_t>(c.terrain, "terrain"));
    if (!bytes.empty())
        ar.save_binary(bytes.data(), bytes.size());
}

void Map::save_streams(boost::archive::binary_oarchive& ar, unsigned int version) const
{
    auto const has_streams = [](Cell const& c) { return !c.streams.empty(); };
    write_u32(ar, checked_field<std::uint32_t>(std::count_if(cells_.begin(), cells_.end(), has_streams),
                                               "stream tile count"));
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) {
            Cell const& c = cell(QPoint(x, y));
            if (!has_streams(c))
                continue;
            // The game knows one stream per tile: further ones stay in the editor only.
            ovyx_save(ar, QPoint(x, y), version);
            ovyx_save(ar, c.streams.front(), version);
        }
}

void Map::save_objects(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const
{
    write_u32(ar, checked_field<std::uint32_t>(objects_.size(), "object count"));
    objects_.for_each([&](Object_ptr const& object, QRect const& footprint) {
        ovyx_save(ar, footprint.topLeft(), version);
        ovyx_save(ar, object, version, ls);
    });
}

void Map::load_terrain(boost::archive::binary_iarchive& ar)
{
    std::vector<std::uint8_t> bytes(cells_.size());
    if (!bytes.empty())
        ar.load_binary(bytes.data(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        cells_[i].terrain = terrain_of_byte(bytes[i]);
}

// Counts are taken one element at a time and never trusted for an allocation: a
// corrupt count runs into the end of the input.
void Map::load_streams(boost::archive::binary_iarchive& ar, unsigned int version)
{
    std::uint32_t const count = read_u32(ar);
    for (std::uint32_t i = 0; i < count; ++i) {
        QPoint const p = load_position(ar, version, "stream");
        Stream s;
        ovyx_load(ar, s, version);
        add_stream(s, p);
    }
}

void Map::load_objects(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls)
{
    std::uint32_t const count = read_u32(ar);
    // Room for the objects, up to one per tile: a corrupt count reserves no more than
    // the map itself takes.
    objects_.reserve(std::min<std::size_t>(count, cells_.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        QPoint const p = load_position(ar, version, "object");
        Object_ptr object;
        ovyx_load(ar, object, version, ls);
        add_object(object, p);
    }
}

QPoint Map::load_position(boost::archive::binary_iarchive& ar, unsigned int version, char const* what) const
{
    QPoint p;
    ovyx_load(ar, p, version);
    if (!valid(p, size()))
        throw Format_error(std::string(what) + " position (" + std::to_string(p.x()) + ", "
                           + std::to_string(p.y()) + ") is outside the map");
    return p;
}

} // namespace Korvane

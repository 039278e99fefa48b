/*
 * Keeps an adventure map's tiles in one vector ordered x outer, y inner, its rivers and roads in a
 * separate sorted list of only the tiles that have them, and its placed objects in a
 * Map_object_index. Every tile access goes through index(), which checks the tile against the map
 * size. Object edits ask the index which rectangles they touched and recompute passability only
 * there. Saving writes terrain, then stream tiles, then objects; loading reads them in the same
 * order into a fresh map that replaces this one only once all three parts are read.
 */
#include <engine/Model/Map.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Directions.h>
#include <engine/Model/Object_base.h>
#include <engine/Model/Object_coding.h>
#include <engine/Model/Value_coding.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace Korvane {
namespace {

// Where the streams of the tile with that cell index are, or would go, in a list of
// tiles sorted by cell index.
template <class Tile_lists>
auto find_tile(Tile_lists& lists, std::size_t index)
{
    // streams_ is kept sorted by cell index, so a binary search gives either the tile's entry or
    // the place where it belongs.
    return std::lower_bound(lists.begin(), lists.end(), index,
                            [](auto const& entry, std::size_t i) { return entry.first < i; });
}

// The streams of the tile, or nullptr when it has none.
template <class Tile_lists>
auto streams_of(Tile_lists& lists, std::size_t index) -> decltype(&lists.front().second)
{
    auto const entry = find_tile(lists, index);
    return entry != lists.end() && entry->first == index ? &entry->second : nullptr;
}

// The streams of the tile, an empty list made for it when it has none.
template <class Tile_lists>
auto& streams_made(Tile_lists& lists, std::size_t index)
{
    auto entry = find_tile(lists, index);
    if (entry == lists.end() || entry->first != index)
        entry = lists.insert(entry, {index, {}});
    return entry->second;
}

// Erases the stream that pick finds among the tile's (their end for none), if any; a
// tile left without streams leaves the lists, none of which is empty.
template <class Tile_lists, class Pick>
void erase_stream(Tile_lists& lists, std::size_t index, Pick const& pick)
{
    auto const entry = find_tile(lists, index);
    if (entry == lists.end() || entry->first != index)
        return;
    auto& streams = entry->second;
    auto const picked = pick(streams);
    if (picked == streams.end())
        return;
    streams.erase(picked);
    if (streams.empty())
        lists.erase(entry);
}

QPoint checked_position(QPoint const& p, QSize const& map_size, char const* what)
{
    // A position that valid() rejects for this map size becomes a Format_error naming what it
    // belonged to.
    if (!valid(p, map_size))
        throw Format_error(std::string(what) + " position (" + std::to_string(p.x()) + ", "
                           + std::to_string(p.y()) + ") is outside the map");
    return p;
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
    // Every cell is reset to Cell(), Grass and walkable, and the old streams are dropped.
    cells_.assign(std::size_t(width_) * std::size_t(height_), Cell());
    streams_.clear();
    objects_.set_area(size);
    // Objects left from before keep their places, so their passability is recomputed over the
    // whole new area.
    if (!objects_.empty())
        update_passability_matrix(QRect(QPoint(0, 0), size));
}

void Map::clear()
{
    objects_.clear();
    cells_.clear();
    streams_.clear();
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

void Map::get_terrain(Terrain_matrix* out) const
{
    out->resize(std::size_t(width_));
    // cells_ is stored x outer, y inner, so walking it in order fills out[x][y] one column at a
    // time.
    auto cell = cells_.begin();
    for (auto& column : *out) {
        column.resize(std::size_t(height_));
        for (Terrain& t : column)
            t = (cell++)->terrain;
    }
}

void Map::add_stream(Stream s, QPoint const& p)
{
    streams_made(streams_, index(p)).push_back(s);
}

void Map::remove_stream(Stream s, QPoint const& p)
{
    erase_stream(streams_, index(p), [s](auto& streams) { return std::find(streams.begin(), streams.end(), s); });
}

void Map::remove_last_stream(Stream s, QPoint const& p)
{
    erase_stream(streams_, index(p), [s](auto& streams) {
        auto const last = std::find(streams.rbegin(), streams.rend(), s);
        // base() of a reverse iterator points one past its element, so prev gives the element
        // itself: in [A, B, A], this picks the A at place 2.
        return last == streams.rend() ? streams.end() : std::prev(last.base());
    });
}

std::size_t Map::stream_index(Stream s, QPoint const& p) const
{
    auto const* const streams = streams_of(streams_, index(p));
    // A tile without streams gives 0, which is also its number of streams.
    if (!streams)
        return 0;
    return std::size_t(std::find(streams->begin(), streams->end(), s) - streams->begin());
}

void Map::insert_stream(Stream s, QPoint const& p, std::size_t place)
{
    auto& streams = streams_made(streams_, index(p));
    // place is clamped to the end: on a tile with two streams, place 5 puts s third.
    streams.insert(streams.begin() + std::ptrdiff_t(std::min(place, streams.size())), s);
}

void Map::get_streams(QPoint const& p, std::vector<Stream>* out) const
{
    if (auto const* streams = streams_of(streams_, index(p)))
        *out = *streams;
    else
        out->clear();
}

void Map::get_stream_tiles(std::vector<QPoint>* out) const
{
    out->clear();
    out->reserve(streams_.size());
    // streams_ is sorted by cell index, so the tiles come out x outer, y inner.
    for (auto const& tile_streams : streams_)
        out->push_back(position(tile_streams.first));
}

void Map::add_object(Object_ptr const& o, QPoint const& p)
{
    // Passability is recomputed only over the rectangle that the index reports as touched.
    update_passability_matrix(objects_.add(o, p));
}

void Map::remove_object(Object_ptr const& o)
{
    if (auto const old_rect = objects_.remove(o))
        update_passability_matrix(*old_rect);
}

std::size_t Map::object_index(Object_ptr const& o) const
{
    return objects_.index_of(o);
}

void Map::insert_object(Object_ptr const& o, QPoint const& p, std::size_t index)
{
    update_passability_matrix(objects_.insert(o, p, index));
}

void Map::move_object(Object_ptr const& o, QPoint const& p)
{
    // Both footprints change: the tiles left behind may lose a cover, and the tiles entered gain
    // one.
    if (auto const old_rect = objects_.move(o, p)) {
        update_passability_matrix(*old_rect);
        update_passability_matrix(objects_.footprint(o));
    }
}

void Map::replace_object(Object_ptr const& o, Object_ptr const& replacement)
{
    // Both rectangles that the index reports are recomputed, since the replacement may cover
    // different tiles.
    if (auto const rects = objects_.replace(o, replacement)) {
        update_passability_matrix(rects->first);
        update_passability_matrix(rects->second);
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

void Map::get_placed_objects(std::vector<std::pair<Object_ptr, QPoint>>* out) const
{
    objects_.for_each([out](Object_ptr const& object, QRect const& footprint) {
        out->emplace_back(object, footprint.topLeft());
    });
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
    // Everything is read into a separate map; only the final move touches this one.
    Map loaded;
    loaded.init(size);
    loaded.load_terrain(ar);
    loaded.load_streams(ar, version);
    loaded.load_objects(ar, version, ls);
    *this = std::move(loaded);
}

// Tiles come from brushes and files too: one outside the map must never reach the cells.
std::size_t Map::index(QPoint const& p) const
{
    require_valid(p, size());
    // With height 10, tile (3, 4) has index 3 * 10 + 4 = 34.
    return std::size_t(p.x()) * std::size_t(height_) + std::size_t(p.y());
}

QPoint Map::position(std::size_t index) const
{
    // This undoes index(): with height 10, index 34 gives (34 / 10, 34 % 10) = (3, 4).
    return QPoint(int(index / std::size_t(height_)), int(index % std::size_t(height_)));
}

Map::Cell& Map::cell(QPoint const& p)
{
    return cells_[index(p)];
}

Map::Cell const& Map::cell(QPoint const& p) const
{
    return cells_[index(p)];
}

void Map::update_passability_matrix(QRect const& r)
{
    // Objects may stick out of the map, so the rectangle is clipped first; a rectangle wholly
    // outside leaves an empty intersection, and the loops do nothing.
    QRect const on_map = r & QRect(0, 0, width_, height_);
    for (int x = on_map.left(); x <= on_map.right(); ++x)
        for (int y = on_map.top(); y <= on_map.bottom(); ++y)
            cell(QPoint(x, y)).passability = objects_.passability(QPoint(x, y));
}

void Map::save_terrain(boost::archive::binary_oarchive& ar) const
{
    // One byte per cell, in cell order; save_binary is skipped for an empty map.
    std::vector<unsigned char> bytes(cells_.size());
    std::transform(cells_.begin(), cells_.end(), bytes.begin(),
                   [](Cell const& c) { return coded_byte_of_enum(c.terrain); });
    if (!bytes.empty())
        ar.save_binary(bytes.data(), bytes.size());
}

void Map::save_streams(boost::archive::binary_oarchive& ar, unsigned int version) const
{
    write_u32(ar, checked_field<std::uint32_t>(streams_.size(), "stream tile count"));
    for (auto const& [i, streams] : streams_) {
        // The game knows one stream per tile: further ones stay in the editor only.
        save_position(ar, position(i), version, "stream");
        // Only streams.front() is written; the erase helpers drop a tile whose list becomes empty,
        // so front() always has an element.
        ovyx_save(ar, streams.front(), version);
    }
}

void Map::save_objects(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const
{
    // The count goes first as a u32, then each object as its top-left tile followed by the object
    // itself, in the order of placing.
    write_u32(ar, checked_field<std::uint32_t>(objects_.size(), "object count"));
    objects_.for_each([&](Object_ptr const& object, QRect const& footprint) {
        save_position(ar, footprint.topLeft(), version, "object");
        ovyx_save(ar, object, version, ls);
    });
}

void Map::load_terrain(boost::archive::binary_iarchive& ar)
{
    // The byte count comes from the size that init() gave the map, not from the file.
    std::vector<std::uint8_t> bytes(cells_.size());
    if (!bytes.empty())
        ar.load_binary(bytes.data(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        cells_[i].terrain = enum_of_coded_byte<Terrain>(bytes[i]);
}

// Counts are taken one element at a time and never trusted for an allocation: a
// corrupt count runs into the end of the input.
void Map::load_streams(boost::archive::binary_iarchive& ar, unsigned int version)
{
    std::uint32_t const count = read_u32(ar);
    // The streams are counted by tile.
    if (count > cells_.size())
        throw Format_error("streams on " + std::to_string(count) + " tiles of a map of "
                           + std::to_string(cells_.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        QPoint const p = load_position(ar, version, "stream");
        // A file holds one stream per tile: a second one would be lost at the next save.
        if (streams_of(streams_, index(p)))
            throw Format_error("stream tile (" + std::to_string(p.x()) + ", " + std::to_string(p.y())
                               + ") is given twice");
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
        // add_object also updates the passability under each object as soon as it is read.
        add_object(object, p);
    }
}

// Only tiles of the map are written, as only those are read.
void Map::save_position(boost::archive::binary_oarchive& ar, QPoint const& p, unsigned int version,
                        char const* what) const
{
    // A position off the map raises before any of its bytes are written.
    ovyx_save(ar, checked_position(p, size(), what), version);
}

QPoint Map::load_position(boost::archive::binary_iarchive& ar, unsigned int version, char const* what) const
{
    QPoint p;
    ovyx_load(ar, p, version);
    // The position is checked right after reading, so a tile off the map never reaches index().
    return checked_position(p, size(), what);
}

} // namespace Korvane

/*
 * Writes and reads the closing view section of a map file, checked against the map already loaded:
 * terrain views for every tile, then stream views, then object views. Stream views are coded in
 * one of two layouts. In the per-tile layout there is one view per tile with streams, following
 * the map's first stream of that tile. In the listed layout there is a count, and each entry
 * carries its own tile and stream. The factories code each single view. Saving checks that the
 * views match the map before writing. Loading builds a separate Map_view_data and replaces *this
 * only at the end.
 */
#include <editor/Src/Map_view_data.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_base.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_object_view_placeholder.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <utility>

using Korvane::Format_error;
using Korvane::Map;

namespace {

using Stream_view = Map_view_data::Stream_view;
using Tile_key = std::pair<int, int>;

// The object views of the catalogue are drawn on tiles of this size.
QSizeF const placeholder_tile_size(32, 32);

// Calls visit(tile, first stream) for every tile that has a stream, x outer, y inner.
template <typename Visit>
void for_each_first_stream(Map const& map, Visit const& visit)
{
    std::vector<QPoint> tiles;
    map.get_stream_tiles(&tiles);
    std::vector<Korvane::Stream> streams;
    for (QPoint const& tile : tiles) {
        map.get_streams(tile, &streams);
        // Only the front stream of each tile is passed on; in the per-tile layout the other
        // streams of a tile have no view.
        visit(tile, streams.front());
    }
}

std::string at(QPoint const& tile)
{
    // Builds the suffix of an error message: tile (3, 7) gives " at (3, 7)".
    return " at (" + std::to_string(tile.x()) + ", " + std::to_string(tile.y()) + ")";
}

using Stream_key = std::tuple<int, int, int>;

Stream_key stream_key(QPoint const& tile, Korvane::Stream stream)
{
    // Orders by x, then y, then stream number; the sort and the search in first_stream_views both
    // rely on this one order.
    return {tile.x(), tile.y(), int(stream)};
}

Stream_key key_of(Stream_view const* entry)
{
    return stream_key(entry->tile, entry->stream);
}

// The views of the tiles' first streams, tile by tile; each tile must have one. The
// views are sorted by tile and stream once, the first of equal ones first, and each
// tile's is then found by halving.
std::vector<Stream_view const*> first_stream_views(Map const& map, std::vector<Stream_view> const& views)
{
    std::vector<Stream_view const*> by_tile;
    by_tile.reserve(views.size());
    for (Stream_view const& entry : views)
        by_tile.push_back(&entry);
    // stable_sort keeps views with equal keys in list order, so lower_bound below finds the first
    // listed view of a duplicated stream.
    std::stable_sort(by_tile.begin(), by_tile.end(),
                     [](Stream_view const* a, Stream_view const* b) { return key_of(a) < key_of(b); });
    std::vector<Stream_view const*> ordered;
    for_each_first_stream(map, [&](QPoint const& tile, Korvane::Stream stream) {
        Stream_key const key = stream_key(tile, stream);
        auto const found = std::lower_bound(by_tile.begin(), by_tile.end(), key,
                                            [](Stream_view const* entry, Stream_key const& k) { return key_of(entry) < k; });
        // In the per-tile layout every tile with streams must write one view, so a first stream
        // without a view makes the section unwritable.
        if (found == by_tile.end() || key_of(*found) != key)
            throw Format_error("view data: no view for the stream" + at(tile));
        ordered.push_back(*found);
    });
    return ordered;
}

std::size_t tile_count(Map const& map)
{
    // The product is taken in size_t so that width times height cannot overflow int; for example,
    // a 256 by 256 map needs 65536 terrain views.
    return static_cast<std::size_t>(map.size().width()) * static_cast<std::size_t>(map.size().height());
}

bool holds(Map const& map, QPoint const& tile, int stream)
{
    // Listed entries carry coordinates read from the file, so a tile off the map is refused before
    // get_streams is asked about it.
    if (tile.x() < 0 || tile.y() < 0 || tile.x() >= map.size().width() || tile.y() >= map.size().height())
        return false;
    std::vector<Korvane::Stream> streams;
    map.get_streams(tile, &streams);
    for (Korvane::Stream held : streams) {
        if (int(held) == stream)
            return true;
    }
    return false;
}

}

void Map_view_data::save(boost::archive::binary_oarchive& ar, unsigned int version, Map const& map,
                         Map_view_factories const& factories) const
{
    std::vector<Map::Object_ptr> objects;
    map.get_objects(&objects);
    // All the checks come before the first write, so a save that fails puts nothing of this
    // section into the archive.
    if (terrain_views.size() != tile_count(map))
        throw Format_error("view data: the terrain views do not cover the map");
    if (object_views.size() != objects.size())
        throw Format_error("view data: the object views do not match the map's objects");
    // The listed layout writes the entry count in 32 bits, so a larger list cannot be coded.
    if (stream_views.size() > std::numeric_limits<std::uint32_t>::max())
        throw Format_error("view data: too many stream views");
    std::vector<Stream_view const*> const first_streams = factories.stream_layout == Stream_view_layout::per_tile
                                                              ? first_stream_views(map, stream_views)
                                                              : std::vector<Stream_view const*>();

    // The write order, terrain then streams then objects, must match the read order in load.
    for (auto const& view : terrain_views)
        factories.terrain->save(ar, view, version);
    if (factories.stream_layout == Stream_view_layout::per_tile) {
        for (Stream_view const* entry : first_streams)
            factories.stream->save(ar, entry->view, version);
    } else {
        // Listed layout: a u32 count once, then for each entry an i32 x, an i32 y, a u8 stream
        // number and the view.
        Korvane::write_u32(ar, static_cast<std::uint32_t>(stream_views.size()));
        for (Stream_view const& entry : stream_views) {
            Korvane::write_i32(ar, entry.tile.x());
            Korvane::write_i32(ar, entry.tile.y());
            Korvane::write_u8(ar, static_cast<std::uint8_t>(entry.stream));
            factories.stream->save(ar, entry.view, version);
        }
    }
    for (auto const& view : object_views)
        factories.object->save(ar, view, version);
}

void Map_view_data::load(boost::archive::binary_iarchive& ar, unsigned int version, Map const& map,
                         Map_view_factories const& factories)
{
    // Everything is read into this local value first, so an exception part way leaves the previous
    // views untouched.
    Map_view_data read;
    Korvane::Terrain_matrix terrain;
    map.get_terrain(&terrain);
    read.terrain_views.resize(tile_count(map));
    auto terrain_view = read.terrain_views.begin();
    QSize const size = map.size();
    // Terrain views are read x outer, y inner, the order in which save wrote terrain_views.
    for (int x = 0; x < size.width(); ++x) {
        for (int y = 0; y < size.height(); ++y)
            factories.terrain->load(ar, *terrain_view++, version, terrain, QPoint(x, y));
    }

    if (factories.stream_layout == Stream_view_layout::per_tile) {
        for_each_first_stream(map, [&](QPoint const& tile, Korvane::Stream stream) {
            Stream_view entry{stream, tile, {}};
            factories.stream->load(ar, entry.view, version);
            read.stream_views.push_back(entry);
        });
    } else {
        // No room is made for the count: a corrupt one only runs into the end of the input.
        for (std::uint32_t count = Korvane::read_u32(ar); count > 0; --count) {
            int const x = Korvane::read_i32(ar);
            int const y = Korvane::read_i32(ar);
            int const stream = Korvane::read_u8(ar);
            // A stream number out of range is stored as 0, while holds is asked with the number as
            // read. The view is read even for an entry that is then dropped, so the input stays
            // aligned with the next entry.
            Stream_view entry{Korvane::Stream(stream < Korvane::stream_count ? stream : 0), QPoint(x, y), {}};
            factories.stream->load(ar, entry.view, version);
            if (holds(map, entry.tile, stream))
                read.stream_views.push_back(entry);
        }
    }

    std::vector<Map::Object_ptr> objects;
    map.get_objects(&objects);
    read.object_views.resize(objects.size());
    // Every reference first, so that the factory can make the views' pictures ready
    // together before the views are created one by one.
    std::vector<QString> ids(objects.size());
    for (QString& id : ids)
        id = factories.object->load_id(ar, version);
    factories.object->prepare(ids);
    std::set<QString> missing;
    // Each failing object gets its own placeholder shaped by its passability matrix, but each
    // failing id is recorded in missing_object_views only once.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        try {
            read.object_views[i] = factories.object->create(ids[i]);
        } catch (Korvane::Object_view_error const& error) {
            read.object_views[i] = boost::make_shared<Korvane::World_object_view_placeholder>(
                error.id(), objects[i]->passability_matrix(), placeholder_tile_size);
            if (missing.insert(error.id()).second)
                read.missing_object_views.push_back(std::current_exception());
        }
    }
    *this = std::move(read);
}

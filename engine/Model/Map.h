#ifndef KORVANE_MAP_H
#define KORVANE_MAP_H

#include <engine/Model/Map_object_index.h>
#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstddef>
#include <utility>
#include <vector>

namespace Korvane {

class Object_base;

// One adventure map: a rectangle of tiles, each with a terrain, a list of rivers and
// roads and a passability, plus the placed objects. A tile's passability follows
// from the footprints of the objects covering it: the most recently placed object
// whose cell there is not yes decides. Objects may overlap and stick out of the map.
// Operations that take a tile raise std::out_of_range for one outside the map.
class KORVANE_ENGINE_EXPORT Map {
public:
    using Object_ptr = boost::shared_ptr<Object_base>;

    Map();
    // A copy shares the objects themselves but nothing of the placement.
    Map(Map const& other);
    Map(Map&& other) noexcept;
    Map& operator=(Map const& other);
    Map& operator=(Map&& other) noexcept;
    ~Map();

    // Gives a map without objects its size: every tile Grass, no streams, walkable.
    void init(QSize const& size);
    void clear();
    QSize size() const;

    Terrain terrain(QPoint const& p) const;
    void set_terrain(Terrain t, QPoint const& p);
    // Replaces *out with the terrain of every tile, indexed [x][y]: the whole ground
    // without asking tile by tile.
    void get_terrain(Terrain_matrix* out) const;

    // A tile may hold several streams, even repeats; they keep the order of adding.
    void add_stream(Stream s, QPoint const& p);
    // Removes the first s of the tile, if any.
    void remove_stream(Stream s, QPoint const& p);
    // Removes the last s of the tile, if any: the one add_stream put there last, so that
    // undoing an add leaves the streams before it as they were.
    void remove_last_stream(Stream s, QPoint const& p);
    // The place of the first s among the tile's streams, 0 for the first: the one that
    // remove_stream takes. The number of the tile's streams when s is not there.
    std::size_t stream_index(Stream s, QPoint const& p) const;
    // Puts s at that place among the tile's streams, as it stood before its removal, so
    // that undoing a removal keeps the tile's first stream, the one the map file keeps.
    // Beyond the end, s comes last.
    void insert_stream(Stream s, QPoint const& p, std::size_t place);
    // Replaces *out with the tile's streams.
    void get_streams(QPoint const& p, std::vector<Stream>* out) const;
    // Replaces *out with the tiles that hold streams, x outer, y inner: the order of the
    // map file. Few tiles have streams, so this beats asking every tile.
    void get_stream_tiles(std::vector<QPoint>* out) const;

    // The object's footprint covers p to p + size() - (1, 1). An object already on the
    // map stays where it is.
    void add_object(Object_ptr const& o, QPoint const& p);
    void remove_object(Object_ptr const& o);
    // The object's place in the order of placing, 0 for the first; o must be on the map.
    std::size_t object_index(Object_ptr const& o) const;
    // Puts o back at that place of the order of placing and of the stacking, as it stood
    // before its removal, so that undoing a removal changes neither the map file's order
    // nor which object decides a tile. Beyond the end, o comes last; an object already on
    // the map stays where it is.
    void insert_object(Object_ptr const& o, QPoint const& p, std::size_t index);
    // The object keeps its place in the stacking order.
    void move_object(Object_ptr const& o, QPoint const& p);
    // Puts replacement where o stands: on the same top-left tile, in the same place of
    // the order of placing and of the stacking, so that an edited copy changes neither
    // the map file's order nor which object decides a tile. Does nothing when o is not
    // on the map or replacement is.
    void replace_object(Object_ptr const& o, Object_ptr const& replacement);
    // Whether this very object (not an equal one) is on the map.
    bool has_object(Object_ptr const& o) const;
    // The tile of the footprint's top-left cell; o must be on the map.
    QPoint object_position(Object_ptr const& o) const;
    // Appends every object in the order of placing, which is the order of the map file.
    void get_objects(std::vector<Object_ptr>* out) const;
    // The same, each with the tile of its footprint's top-left cell.
    void get_placed_objects(std::vector<std::pair<Object_ptr, QPoint>>* out) const;
    // Appends the objects that share at least one tile with r, each once, the most
    // recently placed first.
    void get_objects(QRegion const& r, std::vector<Object_ptr>* out) const;

    Passability passability(QPoint const& p) const;

    // The map body of a map file: terrain, the first stream of each tile, objects.
    // The map size is not part of it.
    void save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const;
    // Replaces the map with a map body of the given size; on a Format_error (a tile
    // given two streams among them) or a short read the map is left as it was.
    void load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls,
              QSize const& size);

private:
    struct Cell {
        Terrain terrain = Grass;
        Passability passability = yes;
    };
    // The streams of the tile with that cell index.
    using Tile_streams = std::pair<std::size_t, std::vector<Stream>>;

    std::size_t index(QPoint const& p) const;
    QPoint position(std::size_t index) const;
    Cell& cell(QPoint const& p);
    Cell const& cell(QPoint const& p) const;
    void update_passability_matrix(QRect const& r);

    void save_terrain(boost::archive::binary_oarchive& ar) const;
    void save_streams(boost::archive::binary_oarchive& ar, unsigned int version) const;
    void save_objects(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const;
    void load_terrain(boost::archive::binary_iarchive& ar);
    void load_streams(boost::archive::binary_iarchive& ar, unsigned int version);
    void load_objects(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls);
    void save_position(boost::archive::binary_oarchive& ar, QPoint const& p, unsigned int version,
                       char const* what) const;
    QPoint load_position(boost::archive::binary_iarchive& ar, unsigned int version, char const* what) const;

    int width_ = 0;
    int height_ = 0;
    // x outer, y inner: the order of the map file.
    std::vector<Cell> cells_;
    // Only the tiles that have streams, few on any map, in cell order; no list is empty.
    std::vector<Tile_streams> streams_;
    Map_object_index objects_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_MAP_OBJECT_INDEX_H
#define KORVANE_MAP_OBJECT_INDEX_H

#include <engine/Model/Model_types.h>

#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Korvane {

class Object_base;

// The placed objects of a map with their footprint rectangles, found three ways: in
// the order they were added, by identity, and by tile. An object added later lies on
// top of the ones added before it. Each tile of the area keeps the objects covering
// it, bottom first; objects that stick out of the area are also listed apart, so
// that questions about tiles outside the area get the same answers.
class Map_object_index {
public:
    using Object_ptr = boost::shared_ptr<Object_base>;

    Map_object_index() = default;
    Map_object_index(Map_object_index const& other);
    Map_object_index(Map_object_index&& other) noexcept = default;
    Map_object_index& operator=(Map_object_index const& other);
    Map_object_index& operator=(Map_object_index&& other) noexcept = default;
    ~Map_object_index() = default;

    // The tiles (0, 0) to (width - 1, height - 1) that get a list of their own.
    void set_area(QSize const& size);
    void clear();

    bool empty() const;
    bool contains(Object_ptr const& object) const;
    // The object's footprint rectangle; the object must be in the index.
    QRect footprint(Object_ptr const& object) const;

    // Returns the footprint rectangle, empty when the object was there already.
    QRect add(Object_ptr const& object, QPoint const& position);
    // The footprint rectangle the object had, none when it was not there.
    std::optional<QRect> remove(Object_ptr const& object);
    // The footprint rectangle the object had; the object keeps its place in the stack.
    std::optional<QRect> move(Object_ptr const& object, QPoint const& position);

    // Appends every object in the order they were added.
    void get_objects(std::vector<Object_ptr>* out) const;
    // Appends, topmost first and each once, the objects sharing a tile with region.
    void get_objects(QRegion const& region, std::vector<Object_ptr>* out) const;
    // The value of the topmost object covering the tile whose cell there is not yes;
    // the tile lies in the area.
    Passability passability(QPoint const& tile) const;

private:
    struct Entry {
        Object_ptr object;
        QRect rect;
        std::uint64_t sequence;
    };
    using Entries = std::list<Entry>;
    using Stack = std::vector<Entry const*>;

    void rebuild_tiles();
    void insert_into_tiles(Entry const& entry);
    void erase_from_tiles(Entry const& entry);
    std::size_t tile_number(QPoint const& tile) const;
    Stack& tile_stack(QPoint const& tile);
    Stack const& tile_stack(QPoint const& tile) const;
    void collect(QRect const& rect, Stack* found) const;

    QRect area_;
    Entries entries_;
    std::unordered_map<Object_base const*, Entries::iterator> by_identity_;
    // One stack per tile of the area, x outer, y inner, ordered bottom to top.
    std::vector<Stack> tiles_;
    // The entries not wholly inside the area, bottom to top.
    Stack sticking_out_;
    std::uint64_t next_sequence_ = 0;
};

} // namespace Korvane

#endif

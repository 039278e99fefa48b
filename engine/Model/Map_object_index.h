#ifndef KORVANE_MAP_OBJECT_INDEX_H
#define KORVANE_MAP_OBJECT_INDEX_H

#include <engine/Model/Model_types.h>

#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvane {

class Object_base;

// The placed objects of a map with their footprint rectangles, found three ways: in
// the order they were added, by identity, and by tile. An object added later lies on
// top of the ones added before it. Each tile of the area keeps a stack of the objects
// covering it; objects that stick out of the area are also stacked apart, so that
// questions about tiles outside the area get the same answers.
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
    std::size_t size() const;
    // Makes room for count objects in all, so that adding that many rehashes nothing.
    void reserve(std::size_t count);
    bool contains(Object_ptr const& object) const;
    // The object's footprint rectangle; the object must be in the index.
    QRect footprint(Object_ptr const& object) const;

    // Returns the footprint rectangle, empty when the object was there already.
    QRect add(Object_ptr const& object, QPoint const& position);
    // The object's place in the order of adding, 0 for the first; the object must be in
    // the index.
    std::size_t index_of(Object_ptr const& object) const;
    // Adds the object at that place of the order of adding, and so of every stack (last
    // when the place lies beyond the end), as add does otherwise.
    QRect insert(Object_ptr const& object, QPoint const& position, std::size_t index);
    // The footprint rectangle the object had, none when it was not there.
    std::optional<QRect> remove(Object_ptr const& object);
    // The footprint rectangle the object had; the object keeps its place in the stack.
    std::optional<QRect> move(Object_ptr const& object, QPoint const& position);
    // Puts replacement where object stood: the same top-left tile, the same place in
    // the order of adding and in every stack. Gives the rectangles the two cover, none
    // when object is not there or replacement is there already.
    std::optional<std::pair<QRect, QRect>> replace(Object_ptr const& object, Object_ptr const& replacement);

    // Appends every object in the order they were added.
    void get_objects(std::vector<Object_ptr>* out) const;
    // Calls visit(object, footprint rectangle) for every object in the order they were
    // added.
    template <class Visit>
    void for_each(Visit visit) const
    {
        for (Entry const& entry : entries_)
            visit(entry.object, entry.rect);
    }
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
    using Found = std::vector<Entry const*>;
    // A stack is a chain of links, topmost first. All stacks draw their links from
    // one pool, so that a tile costs no allocation of its own.
    struct Link {
        Entry const* entry;
        std::int32_t next;
    };
    static constexpr std::int32_t end_of_stack = -1;

    void rebuild_tiles();
    // Numbers the entries again in their order, so that one put between two gets a
    // sequence between theirs.
    void renumber();
    void insert_into_tiles(Entry const& entry);
    void erase_from_tiles(Entry const& entry);
    void push(std::int32_t* stack, Entry const& entry);
    void unlink(std::int32_t* stack, Entry const& entry);
    template <class Visit>
    void for_each_in_stack(std::int32_t stack, Visit visit) const;
    std::int32_t& tile_stack(QPoint const& tile);
    std::int32_t tile_stack(QPoint const& tile) const;
    void collect(QRect const& rect, Found* found) const;

    QRect area_;
    Entries entries_;
    std::unordered_map<Object_base const*, Entries::iterator> by_identity_;
    // The stack of each tile of the area, x outer, y inner.
    std::vector<std::int32_t> tiles_;
    // The entries not wholly inside the area.
    std::int32_t sticking_out_ = end_of_stack;
    std::vector<Link> links_;
    std::int32_t free_links_ = end_of_stack;
    std::uint64_t next_sequence_ = 0;
};

} // namespace Korvane

#endif

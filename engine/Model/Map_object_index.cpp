/*
 * Keeps placed objects in a list in adding order, a hash map from object pointer to its list node,
 * and per-tile stacks built as singly linked chains of int32 indices into one shared pool of
 * links. Each stack is ordered by entry sequence, highest first, so the topmost object is met
 * first. add, insert, remove, move and replace keep the list, the map and the stacks in step by
 * unlinking an entry from every tile it covers before changing its rectangle and pushing it again
 * afterwards. Freed links go on a free list and are reused before the pool grows.
 */
#include <engine/Model/Map_object_index.h>

#include <engine/Model/Object_base.h>

#include <algorithm>
#include <iterator>

namespace Korvane {
namespace {

// Calls visit(tile) for every tile of rect, x outer, y inner.
template <class Visit>
void for_each_tile(QRect const& rect, Visit visit)
{
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            visit(QPoint(x, y));
}

} // namespace

// by_identity_ and the stacks hold iterators and pointers into the other index's list, so they are
// rebuilt against the copied list instead of being copied.
Map_object_index::Map_object_index(Map_object_index const& other)
    : area_(other.area_)
    , entries_(other.entries_)
    , next_sequence_(other.next_sequence_)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        by_identity_.emplace(it->object.get(), it);
    rebuild_tiles();
}

Map_object_index& Map_object_index::operator=(Map_object_index const& other)
{
    // The copy is made into a temporary and then moved in, so a copy that throws leaves *this
    // untouched.
    Map_object_index copy(other);
    *this = std::move(copy);
    return *this;
}

void Map_object_index::set_area(QSize const& size)
{
    // A new area invalidates every tile stack, so all of them are rebuilt from entries_; objects
    // that now reach outside go to sticking_out_.
    area_ = QRect(QPoint(0, 0), size);
    rebuild_tiles();
}

void Map_object_index::clear()
{
    *this = Map_object_index();
}

bool Map_object_index::empty() const
{
    return entries_.empty();
}

std::size_t Map_object_index::size() const
{
    return entries_.size();
}

void Map_object_index::reserve(std::size_t count)
{
    by_identity_.reserve(count);
}

bool Map_object_index::contains(Object_ptr const& object) const
{
    return by_identity_.count(object.get()) != 0;
}

QRect Map_object_index::footprint(Object_ptr const& object) const
{
    // at throws std::out_of_range for an object that is not in the index.
    return by_identity_.at(object.get())->rect;
}

QRect Map_object_index::add(Object_ptr const& object, QPoint const& position)
{
    // One look-up: an object that is there already takes its new entry back.
    entries_.push_back(Entry{object, QRect(position, object->size()), next_sequence_});
    if (!by_identity_.emplace(object.get(), std::prev(entries_.end())).second) {
        entries_.pop_back();
        return QRect();
    }
    // The sequence counter rises only on success, so a rejected add leaves the numbering as it
    // was.
    ++next_sequence_;
    insert_into_tiles(entries_.back());
    return entries_.back().rect;
}

std::size_t Map_object_index::index_of(Object_ptr const& object) const
{
    // Walks the list from its start, so the cost grows with the index.
    return std::size_t(std::distance(entries_.cbegin(), Entries::const_iterator(by_identity_.at(object.get()))));
}

QRect Map_object_index::insert(Object_ptr const& object, QPoint const& position, std::size_t index)
{
    if (contains(object))
        return QRect();
    // An index past the end is clamped: index 10 with 3 entries places the object last.
    auto const before = std::next(entries_.begin(), std::ptrdiff_t(std::min(index, entries_.size())));
    auto const entry = entries_.insert(before, Entry{object, QRect(position, object->size()), 0});
    by_identity_.emplace(object.get(), entry);
    // With sequences 0, 1, 2 and index 1, the new entry becomes 1 and the old 1 and 2 become 2 and
    // 3; the stacks keep their order because only comparisons between sequences matter.
    renumber();
    insert_into_tiles(*entry);
    return entry->rect;
}

std::optional<QRect> Map_object_index::remove(Object_ptr const& object)
{
    auto const found = by_identity_.find(object.get());
    if (found == by_identity_.end())
        return std::nullopt;
    auto const entry = found->second;
    QRect const rect = entry->rect;
    // The links are removed before the list node is erased, since each link points at the entry.
    erase_from_tiles(*entry);
    by_identity_.erase(found);
    entries_.erase(entry);
    return rect;
}

std::optional<QRect> Map_object_index::move(Object_ptr const& object, QPoint const& position)
{
    auto const found = by_identity_.find(object.get());
    if (found == by_identity_.end())
        return std::nullopt;
    Entry& entry = *found->second;
    QRect const old_rect = entry.rect;
    erase_from_tiles(entry);
    entry.rect.moveTopLeft(position);
    insert_into_tiles(entry);
    return old_rect;
}

std::optional<std::pair<QRect, QRect>> Map_object_index::replace(Object_ptr const& object,
                                                                  Object_ptr const& replacement)
{
    auto const found = by_identity_.find(object.get());
    if (found == by_identity_.end() || contains(replacement))
        return std::nullopt;
    auto const entry = found->second;
    QRect const old_rect = entry->rect;
    erase_from_tiles(*entry);
    by_identity_.erase(found);
    // The entry keeps its sequence, so the stacks take it back at the same depth.
    entry->object = replacement;
    // The new footprint has the replacement's size at the old top-left, so the two returned
    // rectangles can differ in size.
    entry->rect = QRect(old_rect.topLeft(), replacement->size());
    by_identity_.emplace(replacement.get(), entry);
    insert_into_tiles(*entry);
    return std::make_pair(old_rect, entry->rect);
}

void Map_object_index::get_objects(std::vector<Object_ptr>* out) const
{
    for (Entry const& entry : entries_)
        out->push_back(entry.object);
}

void Map_object_index::get_objects(QRegion const& region, std::vector<Object_ptr>* out) const
{
    Found found;
    for (QRect const& rect : region)
        collect(rect, &found);
    // Sorting by sequence, highest first, puts the topmost first and brings repeats from several
    // tiles or rectangles together for unique: an object over two tiles is found twice and kept
    // once.
    std::sort(found.begin(), found.end(), [](Entry const* a, Entry const* b) { return a->sequence > b->sequence; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (Entry const* entry : found)
        out->push_back(entry->object);
}

Passability Map_object_index::passability(QPoint const& tile) const
{
    Passability result = yes;
    // Walks the stack top down and stops at the first object whose cell, taken relative to its
    // top-left, is not yes; an empty stack gives yes.
    for_each_in_stack(tile_stack(tile), [&](Entry const& entry) {
        result = entry.object->passability(tile - entry.rect.topLeft());
        return result == yes;
    });
    return result;
}

void Map_object_index::rebuild_tiles()
{
    // One stack head per tile, all empty; the link pool is dropped and refilled by pushing each
    // entry again in list order.
    tiles_.assign(std::size_t(area_.width()) * std::size_t(area_.height()), end_of_stack);
    sticking_out_ = end_of_stack;
    links_.clear();
    free_links_ = end_of_stack;
    for (Entry const& entry : entries_)
        insert_into_tiles(entry);
}

// The stacks compare sequences only, and the order of the others stays: they keep
// their depths.
void Map_object_index::renumber()
{
    next_sequence_ = 0;
    for (Entry& entry : entries_)
        entry.sequence = next_sequence_++;
}

void Map_object_index::insert_into_tiles(Entry const& entry)
{
    // Only the part of the rectangle inside the area gets tile stacks; an object partly or wholly
    // outside is also pushed once onto sticking_out_, but an empty rectangle is not.
    for_each_tile(entry.rect & area_, [&](QPoint const& tile) { push(&tile_stack(tile), entry); });
    if (!entry.rect.isEmpty() && !area_.contains(entry.rect))
        push(&sticking_out_, entry);
}

void Map_object_index::erase_from_tiles(Entry const& entry)
{
    for_each_tile(entry.rect & area_, [&](QPoint const& tile) { unlink(&tile_stack(tile), entry); });
    // If the entry was never pushed onto sticking_out_, the walk reaches the end and changes
    // nothing.
    unlink(&sticking_out_, entry);
}

// Below the entries added after it: on top for a new entry, in its old place for a
// moved one.
void Map_object_index::push(std::int32_t* stack, Entry const& entry)
{
    // The head of the free list is reused when there is one; otherwise the pool grows by one link.
    std::int32_t link = free_links_;
    if (link == end_of_stack) {
        link = std::int32_t(links_.size());
        links_.push_back(Link{&entry, end_of_stack});
    } else {
        free_links_ = links_[std::size_t(link)].next;
        links_[std::size_t(link)].entry = &entry;
    }
    std::int32_t* slot = stack;
    // Links with a higher sequence are skipped, so the entry lands below the later ones and above
    // the earlier ones: with 7, 4, 2 on a tile, pushing 5 gives 7, 5, 4, 2.
    while (*slot != end_of_stack && links_[std::size_t(*slot)].entry->sequence > entry.sequence)
        slot = &links_[std::size_t(*slot)].next;
    links_[std::size_t(link)].next = *slot;
    *slot = link;
}

void Map_object_index::unlink(std::int32_t* stack, Entry const& entry)
{
    // slot points at the int that refers to the current link, so removing it only rewrites that
    // int; the freed link becomes the head of the free list.
    for (std::int32_t* slot = stack; *slot != end_of_stack; slot = &links_[std::size_t(*slot)].next) {
        std::int32_t const link = *slot;
        if (links_[std::size_t(link)].entry != &entry)
            continue;
        *slot = links_[std::size_t(link)].next;
        links_[std::size_t(link)].next = free_links_;
        free_links_ = link;
        return;
    }
}

// visit(entry) returns whether to go on to the next entry down.
template <class Visit>
void Map_object_index::for_each_in_stack(std::int32_t stack, Visit visit) const
{
    for (std::int32_t link = stack; link != end_of_stack; link = links_[std::size_t(link)].next)
        if (!visit(*links_[std::size_t(link)].entry))
            return;
}

std::int32_t& Map_object_index::tile_stack(QPoint const& tile)
{
    // Tiles lie column by column: tile (x, y) is slot x * height + y, so (2, 1) in an area of
    // height 5 is slot 11. The tile must lie in the area.
    return tiles_[std::size_t(tile.x()) * std::size_t(area_.height()) + std::size_t(tile.y())];
}

std::int32_t Map_object_index::tile_stack(QPoint const& tile) const
{
    return tiles_[std::size_t(tile.x()) * std::size_t(area_.height()) + std::size_t(tile.y())];
}

void Map_object_index::collect(QRect const& rect, Found* found) const
{
    auto const take = [found](Entry const& entry) {
        found->push_back(&entry);
        return true;
    };
    // Tiles inside the area are read from their stacks; when rect reaches beyond the area, the
    // objects in sticking_out_ that intersect it are taken too, and repeats are left for the
    // caller's sort and unique.
    QRect const inside = rect & area_;
    for_each_tile(inside, [&](QPoint const& tile) { for_each_in_stack(tile_stack(tile), take); });
    if (inside == rect)
        return;
    for_each_in_stack(sticking_out_, [&](Entry const& entry) { return !entry.rect.intersects(rect) || take(entry); });
}

} // namespace Korvane

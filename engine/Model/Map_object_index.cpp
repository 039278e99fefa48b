#include <engine/Model/Map_object_index.h>

#include <engine/Model/Object_base.h>

#include <algorithm>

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

template <class Entry>
bool lower_in_stack(Entry const* a, Entry const* b)
{
    return a->sequence < b->sequence;
}

} // namespace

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
    Map_object_index copy(other);
    *this = std::move(copy);
    return *this;
}

void Map_object_index::set_area(QSize const& size)
{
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

bool Map_object_index::contains(Object_ptr const& object) const
{
    return by_identity_.count(object.get()) != 0;
}

QRect Map_object_index::footprint(Object_ptr const& object) const
{
    return by_identity_.at(object.get())->rect;
}

QRect Map_object_index::add(Object_ptr const& object, QPoint const& position)
{
    if (contains(object))
        return QRect();
    entries_.push_back(Entry{object, QRect(position, object->size()), next_sequence_++});
    auto const it = std::prev(entries_.end());
    by_identity_.emplace(object.get(), it);
    insert_into_tiles(*it);
    return it->rect;
}

std::optional<QRect> Map_object_index::remove(Object_ptr const& object)
{
    auto const found = by_identity_.find(object.get());
    if (found == by_identity_.end())
        return std::nullopt;
    auto const entry = found->second;
    QRect const rect = entry->rect;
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

void Map_object_index::get_objects(std::vector<Object_ptr>* out) const
{
    for (Entry const& entry : entries_)
        out->push_back(entry.object);
}

void Map_object_index::get_objects(QRegion const& region, std::vector<Object_ptr>* out) const
{
    Stack found;
    for (QRect const& rect : region)
        collect(rect, &found);
    std::sort(found.begin(), found.end(), [](Entry const* a, Entry const* b) { return lower_in_stack(b, a); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (Entry const* entry : found)
        out->push_back(entry->object);
}

Passability Map_object_index::passability(QPoint const& tile) const
{
    Stack const& stack = tile_stack(tile);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Passability const value = (*it)->object->passability(tile - (*it)->rect.topLeft());
        if (value != yes)
            return value;
    }
    return yes;
}

void Map_object_index::rebuild_tiles()
{
    tiles_.assign(std::size_t(area_.width()) * std::size_t(area_.height()), Stack());
    sticking_out_.clear();
    for (Entry const& entry : entries_)
        insert_into_tiles(entry);
}

void Map_object_index::insert_into_tiles(Entry const& entry)
{
    auto const insert = [&entry](Stack& stack) {
        stack.insert(std::upper_bound(stack.begin(), stack.end(), &entry, lower_in_stack<Entry>), &entry);
    };
    for_each_tile(entry.rect & area_, [&](QPoint const& tile) { insert(tile_stack(tile)); });
    if (!entry.rect.isEmpty() && !area_.contains(entry.rect))
        insert(sticking_out_);
}

void Map_object_index::erase_from_tiles(Entry const& entry)
{
    auto const erase = [&entry](Stack& stack) {
        stack.erase(std::remove(stack.begin(), stack.end(), &entry), stack.end());
    };
    for_each_tile(entry.rect & area_, [&](QPoint const& tile) { erase(tile_stack(tile)); });
    erase(sticking_out_);
}

std::size_t Map_object_index::tile_number(QPoint const& tile) const
{
    return std::size_t(tile.x()) * std::size_t(area_.height()) + std::size_t(tile.y());
}

Map_object_index::Stack& Map_object_index::tile_stack(QPoint const& tile)
{
    return tiles_[tile_number(tile)];
}

Map_object_index::Stack const& Map_object_index::tile_stack(QPoint const& tile) const
{
    return tiles_[tile_number(tile)];
}

void Map_object_index::collect(QRect const& rect, Stack* found) const
{
    QRect const inside = rect & area_;
    for_each_tile(inside, [&](QPoint const& tile) {
        Stack const& stack = tile_stack(tile);
        found->insert(found->end(), stack.begin(), stack.end());
    });
    if (inside == rect)
        return;
    for (Entry const* entry : sticking_out_)
        if (entry->rect.intersects(rect))
            found->push_back(entry);
}

} // namespace Korvane

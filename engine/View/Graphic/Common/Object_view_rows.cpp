/*
 * Keeps each row's items sorted by left edge, plus a map from item to row, so that place and
 * remove find an item's row directly and remove scans only that row.
 */
#include <engine/View/Graphic/Common/Object_view_rows.h>

namespace Korvane {

void Object_view_rows::reset(int count)
{
    rows_.assign(std::size_t(std::max(0, count)), Row());
    row_of_item_.clear();
}

void Object_view_rows::place(QGraphicsItem* item, int row, QRectF const& bounds)
{
    // Taking the item off first keeps it on at most one row, even when it is placed again on the
    // same row.
    remove(item);
    // A rectangle of no area overlaps nothing, so an item that has one is not kept.
    if (row < 0 || std::size_t(row) >= rows_.size() || bounds.isEmpty())
        return;
    Row& on_row = rows_[std::size_t(row)];
    // upper_bound puts the item after those with the same left edge, so equal edges stay in the
    // order they were placed.
    auto const at = std::upper_bound(on_row.items.begin(), on_row.items.end(), bounds.left(),
                                     [](qreal left, Placed const& placed) { return left < placed.bounds.left(); });
    on_row.items.insert(at, Placed{item, bounds});
    // widest only grows, and remove leaves it as it is. That widens later searches but never
    // misses an overlap.
    on_row.widest = std::max(on_row.widest, bounds.width());
    row_of_item_.emplace(item, row);
}

void Object_view_rows::reserve(std::size_t count)
{
    row_of_item_.reserve(row_of_item_.size() + count);
}

void Object_view_rows::remove(QGraphicsItem const* item)
{
    auto const found = row_of_item_.find(item);
    if (found == row_of_item_.end())
        return;
    std::vector<Placed>& items = rows_[std::size_t(found->second)].items;
    items.erase(std::find_if(items.begin(), items.end(), [item](Placed const& placed) { return placed.item == item; }));
    row_of_item_.erase(found);
}

} // namespace Korvane

#include <engine/View/Graphic/Common/Object_view_rows.h>

#include <algorithm>

namespace Korvane {

void Object_view_rows::reset(int count)
{
    rows_.assign(std::size_t(std::max(0, count)), std::vector<QGraphicsItem*>());
    row_of_item_.clear();
}

void Object_view_rows::place(QGraphicsItem* item, int row)
{
    remove(item);
    if (row < 0 || std::size_t(row) >= rows_.size())
        return;
    rows_[std::size_t(row)].push_back(item);
    row_of_item_.emplace(item, row);
}

void Object_view_rows::remove(QGraphicsItem const* item)
{
    auto const found = row_of_item_.find(item);
    if (found == row_of_item_.end())
        return;
    std::vector<QGraphicsItem*>& row = rows_[std::size_t(found->second)];
    // The order within a row does not matter: swap the item with the last one.
    auto const at = std::find(row.begin(), row.end(), item);
    *at = row.back();
    row.pop_back();
    row_of_item_.erase(found);
}

std::vector<QGraphicsItem*> const& Object_view_rows::items(int row) const
{
    static std::vector<QGraphicsItem*> const none;
    if (row < 0 || std::size_t(row) >= rows_.size())
        return none;
    return rows_[std::size_t(row)];
}

} // namespace Korvane

#ifndef KORVANE_OBJECT_VIEW_ROWS_H
#define KORVANE_OBJECT_VIEW_ROWS_H

#include <unordered_map>
#include <vector>

class QGraphicsItem;

namespace Korvane {

// The object view items of the map scene that stand on each map row (the row of
// their lowest blocking cell), so that stacking a new object looks only at the
// objects of its own row instead of searching the whole scene.
class Object_view_rows {
public:
    // Forgets every item and makes room for rows 0 to count - 1.
    void reset(int count);
    // Puts the item on the row, taking it off the row it was on; a row outside the
    // rows keeps nothing.
    void place(QGraphicsItem* item, int row);
    // Nothing when the item is on no row.
    void remove(QGraphicsItem const* item);
    // Empty for a row outside the rows.
    std::vector<QGraphicsItem*> const& items(int row) const;

private:
    std::vector<std::vector<QGraphicsItem*>> rows_;
    std::unordered_map<QGraphicsItem const*, int> row_of_item_;
};

} // namespace Korvane

#endif

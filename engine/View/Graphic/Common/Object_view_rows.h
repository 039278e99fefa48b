#ifndef KORVANE_OBJECT_VIEW_ROWS_H
#define KORVANE_OBJECT_VIEW_ROWS_H

#include <QRectF>

#include <algorithm>
#include <unordered_map>
#include <vector>

class QGraphicsItem;

namespace Korvane {

// The object view items of the map scene that stand on each map row (the row of
// their lowest blocking cell), with the scene rectangle each had when it was placed,
// so that stacking a new object looks only at the objects of its own row that it
// overlaps, found by their left edges, instead of at every object of the row.
class Object_view_rows {
public:
    // Forgets every item and makes room for rows 0 to count - 1.
    void reset(int count);
    // Puts the item on the row with its scene rectangle, taking it off the row it was
    // on; a row outside the rows, or a rectangle of no area, keeps nothing. The item is
    // placed anew whenever it moves.
    void place(QGraphicsItem* item, int row, QRectF const& bounds);
    // Makes room for count more items.
    void reserve(std::size_t count);
    // Nothing when the item is on no row.
    void remove(QGraphicsItem const* item);
    // Calls visit(item) for each item of the row whose rectangle intersects bounds
    // (as QRectF::intersects tells); nothing for a row outside the rows.
    template <class Visit>
    void for_each_overlapping(int row, QRectF const& bounds, Visit const& visit) const;

private:
    struct Placed {
        QGraphicsItem* item;
        QRectF bounds;
    };
    struct Row {
        // Ordered by the left edge of their rectangles.
        std::vector<Placed> items;
        // No rectangle that was on the row was wider.
        qreal widest = 0;
    };

    std::vector<Row> rows_;
    std::unordered_map<QGraphicsItem const*, int> row_of_item_;
};

template <class Visit>
void Object_view_rows::for_each_overlapping(int row, QRectF const& bounds, Visit const& visit) const
{
    if (row < 0 || std::size_t(row) >= rows_.size())
        return;
    Row const& on_row = rows_[std::size_t(row)];
    // A rectangle that reaches right of bounds' left edge starts less than the widest
    // width left of it.
    qreal const from = bounds.left() - on_row.widest;
    auto it = std::lower_bound(on_row.items.begin(), on_row.items.end(), from,
                               [](Placed const& placed, qreal left) { return placed.bounds.left() < left; });
    for (; it != on_row.items.end() && it->bounds.left() < bounds.right(); ++it) {
        if (it->bounds.intersects(bounds))
            visit(it->item);
    }
}

} // namespace Korvane

#endif

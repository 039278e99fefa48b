/*
 * Tests the free functions on Qt geometry types: area of a QRegion counted in unit tiles, and a
 * QPoint ordering that compares x before y. The ordering is checked both directly and through
 * std::map, which needs it to be a strict weak order.
 */
#include <tovrik_qt/Geometry.h>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(Region_area, counts_each_tile_once)
{
    struct Case
    {
        char const* name;
        QRegion region;
        int area;
    };
    std::vector<Case> const cases = {
        {"empty", QRegion(), 0},
        {"one rectangle", QRegion(2, 3, 3, 4), 12},
        {"overlapping rectangles", QRegion(0, 0, 2, 2).united(QRegion(1, 1, 2, 2)), 7},
        {"apart", QRegion(0, 0, 1, 1).united(QRegion(5, 5, 2, 1)), 3},
        {"with a hole", QRegion(0, 0, 3, 3).subtracted(QRegion(1, 1, 1, 1)), 8},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Tovrik::Qt::area(c.region), c.area) << c.name;
}

TEST(Point_order, column_first_then_row)
{
    struct Case
    {
        QPoint a;
        QPoint b;
        bool less;
    };
    std::vector<Case> const cases = {
        {{1, 5}, {2, 0}, true},  {{2, 0}, {2, 1}, true},   {{2, 0}, {1, 5}, false},
        {{2, 1}, {2, 0}, false}, {{3, 3}, {3, 3}, false},  {{-1, 9}, {0, -9}, true},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.a < c.b, c.less) << c.a.x() << "," << c.a.y() << " < " << c.b.x() << "," << c.b.y();
}

TEST(Point_order, keys_an_ordered_map)
{
    std::map<QPoint, int> const tiles = {{{2, 1}, 3}, {{1, 5}, 1}, {{2, 0}, 2}};
    std::vector<int> order;
    for (auto const& entry : tiles)
        order.push_back(entry.second);
    // Iteration follows (1, 5), (2, 0), (2, 1), so the mapped values come out 1, 2, 3.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}

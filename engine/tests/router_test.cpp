/*
 * Tests Korvane::Router on open rectangular grids, where a step to any of the eight neighbours is
 * allowed and costs 1 orthogonally or root 2 diagonally. A router is built from a grid size and
 * given a start with set_begin_pos, and then each target is queried with has_route and get_route.
 * get_route fills a tile list that leaves out the start and ends at the target, together with the
 * total length, or an empty list and -1 when there is no route. Parameterised tables hold
 * hand-computed shortest routes and unreachable targets, and plain tests cover the default start,
 * a changed start, repeated queries and copies.
 */
#include <engine/Model/Router.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Found by argument-dependent lookup: QPoint lives in the global namespace.
void PrintTo(QPoint const& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

namespace {

using Korvane::Router;

// Cost of one diagonal step; lengths built from it are compared with a tolerance because root 2 is
// not exact.
double const root2 = std::sqrt(2.0);

// One get_route answer: the tiles after the start, in walking order, and their summed length.
struct Route {
    std::vector<QPoint> tiles;
    double length;
};

// Returns the router by value; the copy test below shows Router is copyable.
Router router_from(QSize const& grid, QPoint const& begin)
{
    Router router(grid);
    router.set_begin_pos(begin);
    return router;
}

Route route_to(Router& router, QPoint const& target)
{
    Route route{{QPoint(99, 99)}, 0.0}; // stale content that get_route must replace
    // get_route writes both results through the pointers, overwriting the stale tile and the zero
    // length.
    router.get_route(target, &route.tiles, &route.length);
    return route;
}

// Every step goes to one of the eight neighbours, and the steps add up to the length.
void expect_walkable(QPoint const& begin, Route const& route)
{
    // The walk starts at begin because the route omits the start tile.
    QPoint from = begin;
    double walked = 0.0;
    for (QPoint const& to : route.tiles) {
        int const dx = std::abs(to.x() - from.x());
        int const dy = std::abs(to.y() - from.y());
        // dx and dy at most 1 rule out jumps, and dx + dy > 0 rules out standing still; ASSERT
        // stops at the first bad step.
        ASSERT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0) << "no step from (" << from.x() << ", " << from.y()
                                                        << ") to (" << to.x() << ", " << to.y() << ")";
        // With both offsets at most 1, a sum of 2 means a diagonal step: (0, 0) to (1, 1) adds
        // root 2.
        walked += dx + dy == 2 ? root2 : 1.0;
        from = to;
    }
    // A looser tolerance than elsewhere, since the walk sums one term per step.
    EXPECT_NEAR(walked, route.length, 1e-9);
}

struct Route_case {
    std::string name;
    QSize grid;
    QPoint begin;
    QPoint target;
    double length;
    // Empty where several shortest routes tie; those are only checked for being walkable.
    std::vector<QPoint> unique_route;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Route_case const& c, std::ostream* os) { *os << c.name; }

class Router_shortest : public ::testing::TestWithParam<Route_case> {};

TEST_P(Router_shortest, finds_the_shortest_route_without_the_start)
{
    Route_case const& c = GetParam();
    Router router = router_from(c.grid, c.begin);

    // has_route must agree with get_route returning a non-empty route.
    EXPECT_TRUE(router.has_route(c.target));
    Route const route = route_to(router, c.target);
    // For example, corner_to_corner_3x3 takes two diagonal steps, giving 2 root 2, about 2.828.
    EXPECT_NEAR(route.length, c.length, 1e-12);
    ASSERT_FALSE(route.tiles.empty());
    EXPECT_EQ(route.tiles.back(), c.target);
    expect_walkable(c.begin, route);
    // A tile-by-tile comparison is made only where a single shortest route exists.
    if (!c.unique_route.empty()) {
        EXPECT_EQ(route.tiles, c.unique_route);
    }
}

// Lengths are hand-worked. For mixed_steps_ties_9x6, (1, 5) to (8, 0) has dx 7 and dy 5, so the
// route takes five diagonals and two straight steps, 2 + 5 root 2; any order of those steps ties.
// The lambda makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Hand_computed, Router_shortest,
    ::testing::Values(
        Route_case{"corner_to_corner_3x3", {3, 3}, {0, 0}, {2, 2}, 2 * root2, {{1, 1}, {2, 2}}},
        Route_case{"straight_along_top_3x3", {3, 3}, {0, 0}, {2, 0}, 2.0, {{1, 0}, {2, 0}}},
        Route_case{"straight_down_left_side_3x3", {3, 3}, {0, 0}, {0, 2}, 2.0, {{0, 1}, {0, 2}}},
        Route_case{"one_diagonal_step", {3, 3}, {0, 0}, {1, 1}, root2, {{1, 1}}},
        Route_case{"one_orthogonal_step", {3, 3}, {0, 0}, {1, 0}, 1.0, {{1, 0}}},
        Route_case{"from_centre_to_corner", {3, 3}, {1, 1}, {0, 0}, root2, {{0, 0}}},
        Route_case{"anti_diagonal", {3, 3}, {2, 0}, {0, 2}, 2 * root2, {{1, 1}, {0, 2}}},
        Route_case{"long_diagonal_backwards_5x5", {5, 5}, {4, 4}, {0, 0}, 4 * root2,
                   {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
        Route_case{"row_grid_5x1", {5, 1}, {0, 0}, {4, 0}, 4.0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        Route_case{"column_grid_1x5", {1, 5}, {0, 4}, {0, 1}, 3.0, {{0, 3}, {0, 2}, {0, 1}}},
        Route_case{"wide_grid_along_x", {4, 2}, {0, 0}, {3, 0}, 3.0, {{1, 0}, {2, 0}, {3, 0}}},
        Route_case{"tall_grid_along_y", {2, 4}, {1, 3}, {1, 0}, 3.0, {{1, 2}, {1, 1}, {1, 0}}},
        Route_case{"knight_move_ties", {3, 3}, {0, 0}, {2, 1}, 1.0 + root2, {}},
        Route_case{"wide_grid_far_corner_ties", {4, 2}, {0, 0}, {3, 1}, 2.0 + root2, {}},
        Route_case{"tall_grid_far_corner_ties", {2, 4}, {1, 3}, {0, 0}, 2.0 + root2, {}},
        Route_case{"mixed_steps_ties_9x6", {9, 6}, {1, 5}, {8, 0}, 2.0 + 5 * root2, {}}),
    [](::testing::TestParamInfo<Route_case> const& info) { return info.param.name; });

struct No_route_case {
    std::string name;
    QSize grid;
    QPoint begin;
    QPoint target;
};

void PrintTo(No_route_case const& c, std::ostream* os) { *os << c.name; }

class Router_no_route : public ::testing::TestWithParam<No_route_case> {};

TEST_P(Router_no_route, answers_no_route_with_empty_route_and_length_minus_one)
{
    No_route_case const& c = GetParam();
    Router router = router_from(c.grid, c.begin);

    EXPECT_FALSE(router.has_route(c.target));
    Route const route = route_to(router, c.target);
    EXPECT_TRUE(route.tiles.empty());
    // An exact compare works, because -1.0 is a sentinel and not a computed sum.
    EXPECT_EQ(route.length, -1.0);
}

// The start itself has no route, and neither does any tile off the grid.
// target_past_the_last_vertex uses y 2 on a grid of height 2, one past the last row.
INSTANTIATE_TEST_SUITE_P(
    Unreachable, Router_no_route,
    ::testing::Values(No_route_case{"single_tile_grid", {1, 1}, {0, 0}, {0, 0}},
                      No_route_case{"start_itself", {3, 3}, {1, 2}, {1, 2}},
                      No_route_case{"target_left_of_grid", {3, 3}, {0, 0}, {-1, 0}},
                      No_route_case{"target_above_grid", {3, 3}, {0, 0}, {0, -1}},
                      No_route_case{"target_right_of_grid", {3, 3}, {0, 0}, {3, 0}},
                      No_route_case{"target_below_grid", {3, 3}, {0, 0}, {0, 3}},
                      No_route_case{"target_past_the_last_vertex", {3, 2}, {0, 0}, {2, 2}},
                      No_route_case{"start_outside_grid", {3, 3}, {5, 5}, {1, 1}},
                      No_route_case{"empty_grid", {0, 0}, {0, 0}, {0, 0}}),
    [](::testing::TestParamInfo<No_route_case> const& info) { return info.param.name; });

// Without set_begin_pos the start is (0, 0): it has no route to itself, and (2, 0) is reached
// along the top row.
TEST(Router, starts_at_the_top_left_tile)
{
    Router router(QSize(3, 3));
    EXPECT_FALSE(router.has_route(QPoint(0, 0)));
    EXPECT_EQ(route_to(router, QPoint(2, 0)).tiles, (std::vector<QPoint>{{1, 0}, {2, 0}}));
}

TEST(Router, new_start_replaces_the_routes_of_the_old_one)
{
    Router router(QSize(3, 3));
    router.set_begin_pos(QPoint(0, 0));
    ASSERT_EQ(route_to(router, QPoint(2, 0)).tiles, (std::vector<QPoint>{{1, 0}, {2, 0}}));

    // Moving the start discards the old answers: the new start becomes unreachable and the old one
    // reachable.
    router.set_begin_pos(QPoint(2, 0));
    EXPECT_FALSE(router.has_route(QPoint(2, 0)));
    EXPECT_TRUE(router.has_route(QPoint(0, 0)));
    Route const back = route_to(router, QPoint(0, 0));
    EXPECT_EQ(back.tiles, (std::vector<QPoint>{{1, 0}, {0, 0}}));
    // Two orthogonal steps sum exactly to 2.0, so no tolerance is needed.
    EXPECT_EQ(back.length, 2.0);
}

TEST(Router, later_queries_for_one_start_agree)
{
    // From (3, 0), (0, 3) is three diagonal steps away; asking twice must give the same tiles and
    // length, and a second target from the same start must still be right.
    Router router = router_from(QSize(4, 4), QPoint(3, 0));
    Route const first = route_to(router, QPoint(0, 3));
    Route const second = route_to(router, QPoint(0, 3));
    EXPECT_EQ(first.tiles, second.tiles);
    EXPECT_EQ(first.length, second.length);
    EXPECT_EQ(route_to(router, QPoint(3, 2)).tiles, (std::vector<QPoint>{{3, 1}, {3, 2}}));
}

// The copy is taken after the start is set, and the source is destroyed before any query, so the
// copy must answer from its own state.
TEST(Router, copy_keeps_answering_after_its_source_is_gone)
{
    auto source = std::make_unique<Router>(QSize(3, 3));
    source->set_begin_pos(QPoint(0, 2));
    Router copy(*source);
    source.reset();

    Route const route = route_to(copy, QPoint(2, 0));
    // (0, 2) to (2, 0) is the anti-diagonal: two diagonal steps through the centre.
    EXPECT_EQ(route.tiles, (std::vector<QPoint>{{1, 1}, {2, 0}}));
    EXPECT_NEAR(route.length, 2 * root2, 1e-12);
}

} // namespace

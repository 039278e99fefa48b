/*
 * Checks the map geometry helpers: the eight neighbours of a tile and the direction towards each,
 * turning a Direction and flipping its turning sense, bounds checks, and the column-major matrices
 * with assign, set, get and size. get_adjacents and adjacent_direction are tested together, so the
 * neighbour order and the direction results must stay in step.
 */
#include <engine/Model/Directions.h>
#include <engine/Model/Matrix.h>

#include <gtest/gtest.h>

using namespace Korvane;

TEST(Directions, adjacent_direction_of_each_neighbour_and_of_other_tiles)
{
    QPoint const from(5, 5);
    boost::array<QPoint, 8> neighbours;
    get_adjacents(from, &neighbours);
    // Neighbour order runs clockwise from south.
    Direction const expected[8] = {S_CW, SW_CW, W_CW, NW_CW, N_CW, NE_CW, E_CW, SE_CW};
    // With the offsets listed in the outside-the-map test, index 0 from (5,5) is (5,6) and must
    // read S_CW, index 2 is (4,5) and must read W_CW.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(adjacent_direction(from, neighbours[std::size_t(i)]), expected[i]) << i;

    struct Case {
        QPoint to;
        Direction direction;
    };
    // Any target that is not one of the eight neighbours yields NW_CW, including the tile itself
    // and tiles two steps away, so the result alone does not show whether the target was adjacent.
    std::vector<Case> const far_cases = {
        {QPoint(5, 5), NW_CW}, {QPoint(7, 5), NW_CW}, {QPoint(6, 7), NW_CW},
        {QPoint(5, 3), NW_CW}, {QPoint(4, 8), NW_CW}, {QPoint(5, 8), NW_CW},
    };
    for (auto const& c : far_cases)
        EXPECT_EQ(adjacent_direction(from, c.to), c.direction) << c.to.x() << "," << c.to.y();
}

TEST(Directions, turning_wraps_around_and_keeps_the_turning_sense)
{
    struct Case {
        Direction (*turn)(Direction);
        Direction from;
        Direction to;
    };
    // next and prev keep the _CW or _CCW sense and wrap between NW and N; inverted keeps the
    // compass point and flips only the sense.
    std::vector<Case> const cases = {
        {next, NW_CW, N_CW}, {next, NW_CCW, N_CCW}, {next, N_CW, NE_CW},
        {prev, N_CW, NW_CW}, {prev, N_CCW, NW_CCW}, {prev, E_CCW, NE_CCW},
        {inverted, N_CW, N_CCW}, {inverted, NW_CCW, NW_CW}, {inverted, S_CCW, S_CW},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.turn(c.from), c.to) << c.from;

    // Over all direction_count values, prev undoes next, inverted is its own inverse, and eight
    // next steps come back to the start.
    for (int value = 0; value < direction_count; ++value) {
        auto const d = static_cast<Direction>(value);
        EXPECT_EQ(prev(next(d)), d);
        EXPECT_EQ(inverted(inverted(d)), d);
        Direction round = d;
        for (int step = 0; step < 8; ++step)
            round = next(round);
        EXPECT_EQ(round, d);
    }
}

TEST(Directions, neighbours_outside_the_map_are_listed_too)
{
    boost::array<QPoint, 8> neighbours;
    get_adjacents(QPoint(0, 0), &neighbours);
    // The expected list is the plain offsets from the origin, so negative coordinates are kept
    // rather than dropped or clamped.
    boost::array<QPoint, 8> const expected = {{QPoint(0, 1), QPoint(-1, 1), QPoint(-1, 0), QPoint(-1, -1),
                                               QPoint(0, -1), QPoint(1, -1), QPoint(1, 0), QPoint(1, 1)}};
    EXPECT_EQ(neighbours, expected);
}

TEST(Directions, valid_positions_lie_inside_the_size)
{
    struct Case {
        QPoint p;
        QSize s;
        bool inside;
    };
    // valid needs 0 <= x < width and 0 <= y < height; e.g. (3,1) in 3x2 fails on x, (2,2) fails on
    // y, and no point fits a 0x0 size.
    std::vector<Case> const cases = {
        {QPoint(0, 0), QSize(0, 0), false}, {QPoint(0, 0), QSize(1, 1), true},
        {QPoint(2, 1), QSize(3, 2), true},  {QPoint(3, 1), QSize(3, 2), false},
        {QPoint(2, 2), QSize(3, 2), false}, {QPoint(-1, 0), QSize(3, 2), false},
        {QPoint(0, -1), QSize(3, 2), false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(valid(c.p, c.s), c.inside) << c.p.x() << "," << c.p.y() << " in " << c.s.width() << "x" << c.s.height();
}

TEST(Matrix, entries_are_indexed_by_column_then_row)
{
    // Terrain_matrix is indexed [x][y], so terrain[2][1] is column 2, row 1; both set and set_t
    // must store at the QPoint they are given.
    Terrain_matrix terrain;
    assign(&terrain, QSize(3, 2), Snow);
    set(&terrain, QPoint(2, 1), Lava);
    set_t(&terrain, QPoint(0, 1), Beach);
    EXPECT_EQ(size(terrain), QSize(3, 2));
    EXPECT_EQ(terrain[2][1], Lava);
    EXPECT_EQ(get(terrain, QPoint(0, 1)), Beach);
    EXPECT_EQ(get(terrain, QPoint(1, 0)), Snow);

    Passability_matrix passability;
    // A second assign replaces the old size and contents entirely: the 4x4 trigger matrix becomes
    // one column of two no cells, then (0,1) is set to yes.
    assign(&passability, QSize(4, 4), trigger);
    assign(&passability, QSize(1, 2), no);
    set(&passability, QPoint(0, 1), yes);
    EXPECT_EQ(passability, (Passability_matrix{{no, yes}}));
    EXPECT_EQ(get(passability, QPoint(0, 0)), no);
}

TEST(Matrix, size_of_empty_matrices)
{
    Passability_matrix matrix;
    EXPECT_EQ(size(matrix), QSize(0, 0));
    // A 3x0 size keeps its width. Zero columns give 0x0 whatever height was asked, since the
    // matrix is held as columns.
    assign(&matrix, QSize(3, 0), yes);
    EXPECT_EQ(size(matrix), QSize(3, 0));
    Terrain_matrix terrain;
    assign(&terrain, QSize(0, 3), Grass);
    EXPECT_EQ(size(terrain), QSize(0, 0));
}

/*
 * Converts between text rows and passability so a test can state footprints and compare a map's
 * passability as text: cells turns rows into a matrix sized by size_of, and passability_rows reads
 * a map back into rows.
 */
#ifndef KORVANE_TESTS_SUPPORT_MAP_ROWS_H
#define KORVANE_TESTS_SUPPORT_MAP_ROWS_H

#include <engine/Model/Map.h>
#include <engine/Model/Model_types.h>

#include <QSize>

#include <string>
#include <vector>

// Footprints and map passability written as rows of 'y' (walkable), 'n' (blocked)
// and 't' (trigger): rows[y][x].
namespace korvane_test {

inline QSize size_of(std::vector<std::string> const& rows)
{
    // Width comes from the first row alone; no rows gives 0 x 0.
    return QSize(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
}

inline Korvane::Passability_matrix cells(std::vector<std::string> const& rows)
{
    QSize const size = size_of(rows);
    // The matrix is column-major, matrix[x][y], the transpose of rows[y][x]: {"yn"} gives two
    // columns of one cell each.
    Korvane::Passability_matrix matrix(std::size_t(size.width()),
                                       std::vector<Korvane::Passability>(std::size_t(size.height())));
    // Any character but 'n' or 't' counts as walkable.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            matrix[x][y] = rows[y][x] == 'n' ? Korvane::no : rows[y][x] == 't' ? Korvane::trigger : Korvane::yes;
    return matrix;
}

inline std::vector<std::string> passability_rows(Korvane::Map const& map)
{
    std::vector<std::string> rows(std::size_t(map.size().height()), std::string(std::size_t(map.size().width()), '?'));
    // The passability value indexes "ynt" directly, so values 0, 1 and 2 come out as 'y', 'n' and
    // 't'.
    for (int y = 0; y < map.size().height(); ++y)
        for (int x = 0; x < map.size().width(); ++x)
            rows[std::size_t(y)][std::size_t(x)] = "ynt"[map.passability(QPoint(x, y))];
    return rows;
}

} // namespace korvane_test

#endif

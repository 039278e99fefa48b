#ifndef KORVANE_TESTS_SUPPORT_TERRAIN_ROWS_H
#define KORVANE_TESTS_SUPPORT_TERRAIN_ROWS_H

#include <engine/Model/Model_types.h>

#include <QPoint>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Terrain matrices written as rows (rows[y][x]), one letter per tile: g grass,
// d dirt, w wasteland, s swamp, n snow, o ocean, e desert, l lava, b beach.
namespace korvane_test {

inline Korvane::Terrain terrain_of_letter(char c)
{
    std::string const letters = "gdwsnoelb";
    auto const at = letters.find(c);
    if (at == std::string::npos)
        throw std::invalid_argument(std::string("no terrain letter: ") + c);
    return Korvane::Terrain(at);
}

inline Korvane::Terrain_matrix terrain(std::vector<std::string> const& rows)
{
    Korvane::Terrain_matrix matrix(rows.empty() ? 0 : rows[0].size(),
                                   std::vector<Korvane::Terrain>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            matrix[x][y] = terrain_of_letter(rows[y][x]);
    return matrix;
}

inline std::vector<std::string> rows_of(Korvane::Terrain_matrix const& matrix)
{
    std::size_t const height = matrix.empty() ? 0 : matrix[0].size();
    std::vector<std::string> rows(height, std::string(matrix.size(), '?'));
    for (std::size_t x = 0; x < matrix.size(); ++x)
        for (std::size_t y = 0; y < height; ++y)
            rows[y][x] = "gdwsnoelb"[matrix[x][y]];
    return rows;
}

} // namespace korvane_test

#endif

#pragma once

#include <map>
#include <vector>

// The widest cell of each column of a table, kept cell by cell: a change of one cell
// costs its own measurement only, and the widest width is known again at once when
// the widest cell narrows, even while other cells tie with it. Every row counts.
class Column_content_widths
{
public:
    Column_content_widths(int columns, int rows);

    // The measured width of a cell; cells not yet measured count as 0.
    void set(int row, int column, int width);
    // 0 for a column without rows.
    int widest(int column) const;

private:
    struct Column {
        std::vector<int> cells;
        // How many cells have each width.
        std::map<int, int> count_of_width;
    };
    std::vector<Column> columns;
};

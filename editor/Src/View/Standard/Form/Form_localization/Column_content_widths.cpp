/*
 * Each column keeps every cell's last width and a sorted count of cells per width, so the widest
 * width is the largest key. The constructor counts all rows as width 0.
 */
#include <editor/Src/View/Standard/Form/Form_localization/Column_content_widths.h>

Column_content_widths::Column_content_widths(int columns, int rows) : columns(columns)
{
    for (Column& column : this->columns) {
        column.cells.assign(rows, 0);
        if (rows > 0)
            column.count_of_width[0] = rows;
    }
}

void Column_content_widths::set(int row, int column, int width)
{
    Column& widths = columns[column];
    int& cell = widths.cells[row];
    if (cell == width)
        return;
    // Example: cells 50, 80, 80 give counts {50:1, 80:2}. Setting one 80 to 60 leaves 80 widest;
    // setting the other 80 too erases it, and 60 becomes widest.
    auto const old = widths.count_of_width.find(cell);
    if (--old->second == 0)
        widths.count_of_width.erase(old);
    ++widths.count_of_width[width];
    cell = width;
}

int Column_content_widths::widest(int column) const
{
    std::map<int, int> const& counts = columns[column].count_of_width;
    return counts.empty() ? 0 : counts.rbegin()->first;
}

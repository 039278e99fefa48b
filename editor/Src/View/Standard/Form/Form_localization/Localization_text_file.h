#pragma once

#include <editor/Src/Localization_row.h>

#include <QString>

#include <vector>

class QIODevice;

// A translator's text file: one row's text per line, in row order, UTF-8 without a
// byte-order mark (unless the first text begins with U+FEFF, which the reader would
// take for one), every line ended by a line feed. A line break inside a text is
// written as backslash + "n"; carriage returns are dropped.

// Writes the texts of `language` (an empty line for a row without one). False when
// the device refused a write.
bool write_localization_text(QIODevice& device, std::vector<Localization_row> const& rows, int language);

// Reads one line per row, in row order, into `language`; the rows after the last
// line keep their texts and lines beyond the last row are not read. A UTF-8
// byte-order mark at the start is skipped. A line that is not valid UTF-8, or whose
// text is longer than a map text may be, refuses the whole file: no row changes and
// the result is the message naming `file_name` and the line. Empty on success.
QString read_localization_text(QIODevice& device, QString const& file_name, std::vector<Localization_row>& rows,
                               int language);

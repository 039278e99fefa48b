#pragma once

#include <QString>

// A map file stores the length of a text in 16 bits, counted in UTF-16 units: no map
// text can be longer.
constexpr qsizetype max_map_text_length = 65535;

// Folds every line break and tab of input into a space (a CR LF pair into one), as a
// one-line field takes its text, moving position with the text.
void fold_into_one_line(QString& input, int& position);
QString folded_into_one_line(QString text);

// The longest start of text that takes at most room units. It never ends inside a
// character outside the basic plane: such a character is kept whole or left out.
QString start_that_fits(QString const& text, qsizetype room);

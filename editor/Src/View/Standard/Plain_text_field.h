#pragma once

#include <QString>

class QTextEdit;

// Map texts are plain text: what a designer typed is kept as typed, markup included.
// The read gives back no-break spaces and line separators as they are and every
// paragraph break as a line feed. A field not edited since it was filled gives back
// exactly the text it was filled with, so a dialog accepted untouched changes nothing
// (a carriage return, say, would otherwise come back as a line feed).
void fill_plain_text(QTextEdit* field, QString const& text);
QString read_plain_text(QTextEdit const* field);

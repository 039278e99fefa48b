#pragma once

#include <QString>

// The text of a machine-translation reply: the entries ["sentence", ... of the part
// after the first "[[" up to the next one, joined without separator. In each sentence
// a \uXXXX escape becomes its UTF-16 unit (escapes that an escape spells out are
// decoded again), \r and \n become a carriage return and a line feed, and every other
// backslash goes. Nothing after a NUL is read; no "[[" gives an empty text.
QString decode_translation_reply(QString const& reply);

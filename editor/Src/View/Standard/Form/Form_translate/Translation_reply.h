#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sentences of a machine-translation reply: the entries ["sentence", ... of the
// part after the first "[[" up to the next one. In each sentence a \uXXXX escape
// becomes its UTF-16 unit (escapes that an escape spells out are decoded again), \r
// and \n become a carriage return and a line feed, and every other backslash goes.
// Nothing after a NUL is read; no "[[" gives no sentence. The text of the reply is
// its sentences joined without separator.
QStringList translation_sentences(QString const& reply);

// Whether the reply bytes are one whole JSON document, as the service sends them: an
// error page or a reply cut short is not.
bool is_complete_reply(QByteArray const& reply);

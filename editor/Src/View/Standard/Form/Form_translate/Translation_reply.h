#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The sentences of a machine-translation reply, read up to its first NUL byte as UTF-8.
// The service writes JSON but for lists that leave elements out (",," or "[,"), as in
// [[["Bonjour","Hello",,,1]],,"en"]. The sentences are the texts that begin the entries
// of the reply's first list, each decoded whole with all its escapes; the text of the
// reply is its sentences joined without separator. An escape of half a surrogate pair
// alone, or of NUL, gives U+FFFD, so that every sentence is a text a map can hold.
// Nothing when the reply is not one whole value of that form: an error page or a reply
// cut short.
std::optional<QStringList> translation_sentences(QByteArray const& reply);

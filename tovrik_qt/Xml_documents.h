#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_qt_export.h>

class QDomDocument;

namespace Tovrik::Qt {

using Filesystem::wpath;

// Parses the file into *document. A file that cannot be read throws
// Filesystem::file_error(); malformed XML throws QXmlParseException
// whose message is "<file>: <the parser's message>", with the parser's line and
// column and the file as system id, leaving the document as the parser left it.
TOVRIK_QT_EXPORT void load(wpath const& path, QDomDocument* document);

// Writes the document's text, indented by one space per level, through a
// Filesystem::Replacing_file: the old file stays untouched unless the whole text
// was written; a failure throws Filesystem::file_error().
TOVRIK_QT_EXPORT void save(wpath const& path, QDomDocument const& document);

}

#pragma once

#include <tovrik_qt_export.h>

#include <QByteArray>
#include <QString>

#include <string>

namespace Tovrik::Qt {

// Decoding stops at the first NUL byte.
TOVRIK_QT_EXPORT QString from_utf8(std::string const& s);
TOVRIK_QT_EXPORT QString from_latin1(std::string const& s);
TOVRIK_QT_EXPORT QString from_local8bit(std::string const& s);
TOVRIK_QT_EXPORT QString from_ascii(std::string const& s);

// Every byte of the encoded text, embedded NULs included.
TOVRIK_QT_EXPORT std::string to_utf8(QString const& s);
TOVRIK_QT_EXPORT std::string to_latin1(QString const& s);
TOVRIK_QT_EXPORT std::string to_local8bit(QString const& s);
TOVRIK_QT_EXPORT std::string to_ascii(QString const& s);

TOVRIK_QT_EXPORT std::string str(QByteArray const& bytes);

// A std::wstring holds one character per wchar_t (UTF-32 on Linux); these keep
// the characters, not the UTF-16 units.
TOVRIK_QT_EXPORT std::wstring wstr(QString const& s);
TOVRIK_QT_EXPORT QString qstr(std::wstring const& w);

}

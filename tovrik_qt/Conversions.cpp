/*
 * Converts between Qt strings and standard strings. The from_ functions cut the std::string at its
 * first NUL before Qt decodes it. The to_ functions keep every encoded byte through str. wstr and
 * qstr go through Qt's own wide-string conversions, and the ascii pair uses Latin-1 in both
 * directions.
 */
#include <tovrik_qt/Conversions.h>

#include <tovrik/String/Qt_bytes.h>

namespace Tovrik::Qt {

using String::up_to_first_nul;

QString from_utf8(std::string const& s)
{
    return QString::fromUtf8(up_to_first_nul(s));
}

QString from_latin1(std::string const& s)
{
    return QString::fromLatin1(up_to_first_nul(s));
}

QString from_local8bit(std::string const& s)
{
    return QString::fromLocal8Bit(up_to_first_nul(s));
}

// Qt's ascii rule is Latin-1 unless a codec for C strings is installed, and
// Qt 6 has no such codec.
QString from_ascii(std::string const& s)
{
    return from_latin1(s);
}

std::string to_utf8(QString const& s)
{
    return str(s.toUtf8());
}

std::string to_latin1(QString const& s)
{
    return str(s.toLatin1());
}

std::string to_local8bit(QString const& s)
{
    return str(s.toLocal8Bit());
}

std::string to_ascii(QString const& s)
{
    // Encodes as Latin-1 like from_ascii decodes, so Latin-1 text makes the round trip unchanged.
    return to_latin1(s);
}

std::string str(QByteArray const& bytes)
{
    return String::all_bytes(bytes);
}

std::wstring wstr(QString const& s)
{
    return s.toStdWString();
}

QString qstr(std::wstring const& w)
{
    return QString::fromStdWString(w);
}

}

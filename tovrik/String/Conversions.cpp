#include <tovrik/String/Conversions.h>

#include <tovrik/String/Qt_bytes.h>

#include <QString>

namespace Tovrik::String {

namespace {

QString qt_text(std::wstring const& w)
{
    return QString::fromStdWString(w);
}

}

std::wstring from_utf8(std::string const& s)
{
    return QString::fromUtf8(up_to_first_nul(s)).toStdWString();
}

std::wstring from_latin1(std::string const& s)
{
    return QString::fromLatin1(up_to_first_nul(s)).toStdWString();
}

std::wstring from_local8bit(std::string const& s)
{
    return QString::fromLocal8Bit(up_to_first_nul(s)).toStdWString();
}

// Qt's ascii rule is Latin-1 unless a codec for C strings is installed, and
// Qt 6 has no such codec.
std::wstring from_ascii(std::string const& s)
{
    return from_latin1(s);
}

std::string to_utf8(std::wstring const& w)
{
    return all_bytes(qt_text(w).toUtf8());
}

std::string to_latin1(std::wstring const& w)
{
    return all_bytes(qt_text(w).toLatin1());
}

std::string to_local8bit(std::wstring const& w)
{
    return all_bytes(qt_text(w).toLocal8Bit());
}

std::string to_ascii(std::wstring const& w)
{
    return to_latin1(w);
}

// Linux consoles use the same code page as the program's narrow strings.
std::string oem(std::string const& s)
{
    return s;
}

}

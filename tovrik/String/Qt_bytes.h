#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <string>

namespace Tovrik::String {

// Byte strings reach Qt's decoders as C strings: an embedded NUL ends the text.
inline QByteArrayView up_to_first_nul(std::string const& s)
{
    return QByteArrayView(s.c_str(), static_cast<qsizetype>(std::strlen(s.c_str())));
}

// Encoded text comes back whole, embedded NULs included.
inline std::string all_bytes(QByteArray const& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}

#pragma once

#include <tovrik/String/To_str_error.h>

#include <ios>
#include <sstream>
#include <string>

namespace Tovrik::String {

namespace Detail {

inline void throw_if_failed(std::wostream const& stream)
{
    if (stream.fail())
        throw To_str_error();
}

}

// Formats value right-adjusted in decimal; width is a manipulator such as
// std::setw(4), a minimum that never truncates. The fill goes before a sign:
// to_str(-7, std::setw(4), L'0') gives "00-7".
template <typename Value, typename Width>
std::wstring to_str(Value const& value, Width const& width, wchar_t fill)
{
    std::wostringstream stream;
    Detail::throw_if_failed(stream);
    stream << width;
    Detail::throw_if_failed(stream);
    stream.fill(fill);
    Detail::throw_if_failed(stream);
    stream << std::right;
    Detail::throw_if_failed(stream);
    stream << std::dec << value;
    Detail::throw_if_failed(stream);
    return stream.str();
}

}

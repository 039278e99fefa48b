#ifndef KORVANE_TESTS_ARCHIVE_BYTES_H
#define KORVANE_TESTS_ARCHIVE_BYTES_H

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

// Byte helpers for the coding tests: archives without boost's header over a
// string, and hex text with comments for hand-written golden bytes.
namespace korvane_test {

// The bytes that write(archive) puts into a header-less archive.
template <class Write>
std::string save_bytes(Write write)
{
    std::stringbuf buffer;
    {
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        write(ar);
    }
    return buffer.str();
}

// Runs read(archive) over bytes; returns how many bytes it left unread.
template <class Read>
std::size_t load_bytes(std::string const& bytes, Read read)
{
    std::stringbuf buffer(bytes);
    boost::archive::binary_iarchive ar(buffer, boost::archive::no_header);
    read(ar);
    return std::size_t(buffer.in_avail());
}

// "01 ff  # comment" -> the bytes 0x01 0xff; whitespace is free, '#' starts a
// comment that runs to the end of the line.
inline std::string from_hex(std::string const& text)
{
    std::string bytes;
    std::string digits;
    bool comment = false;
    for (char c : text) {
        if (c == '\n')
            comment = false;
        if (comment || std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == '#') {
            comment = true;
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument(std::string("not a hex digit: ") + c);
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    if (!digits.empty())
        throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

inline std::string to_hex(std::string const& bytes)
{
    std::string text;
    char byte_text[4];
    for (unsigned char c : bytes) {
        std::snprintf(byte_text, sizeof byte_text, "%02x ", c);
        text += byte_text;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

inline std::string read_file(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace korvane_test

#endif

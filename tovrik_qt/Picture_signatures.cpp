/*
 * Tests whether data begins with the mark that each measured format's reader requires. For XBM it
 * scans line starts within the first 4,096 bytes for the first line opening with '#', which must
 * be "#define".
 */
#include <tovrik_qt/Picture_signatures.h>

#include <algorithm>

namespace Tovrik::Qt {

namespace {

bool is_signed_as_xbm(Picture_bytes const& bytes)
{
    std::uint64_t const header_reach = 4096; // Qt's reader looks no further for its #define
    auto const end = bytes.begin() + std::int64_t(std::min(bytes.size(), header_reach));
    auto line = bytes.begin();
    // Each pass jumps to the start of the next line, so only a '#' that opens a line stops the
    // scan; with no newline left, line reaches end.
    while (line != end && *line != '#') {
        line = std::find(line, end, '\n');
        if (line != end)
            ++line;
    }
    return line != end && bytes.holds_text(std::uint64_t(line - bytes.begin()), "#define");
}

}

bool is_signed_as(Picture_bytes const& bytes, Picture_format format)
{
    switch (format) {
    case Picture_format::bmp:
        return bytes.holds_text(0, "BM");
    case Picture_format::jpeg:
        return bytes.holds_text(0, "\xFF\xD8");
    case Picture_format::gif:
        return bytes.holds_text(0, "GIF87a") || bytes.holds_text(0, "GIF89a");
    case Picture_format::xbm:
        return is_signed_as_xbm(bytes);
    }
    // Reached only for a value outside the listed cases.
    return false;
}

}

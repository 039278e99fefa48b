#include <tovrik_qt/Cut_pictures.h>
#include <tovrik_qt/Bmp_headers.h>
#include <tovrik_qt/Picture_bytes.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace Tovrik::Qt {

namespace {

// Run-length coded pixels come in pairs of bytes: a count and the value to repeat, or 0
// and an escape: 0 ends a row, 1 ends the picture, 2 moves on by the two bytes after it,
// and any other number is the count of pixels given one by one in the bytes after it,
// padded to an even length. Qt draws the rows from the bottom one up into an image of a
// byte a pixel, whose rows take whole 32-bit words and lie from the top one down: a run
// that passes the end of its row goes on in the row drawn before it, and Qt shortens a
// run that would pass the end of the first row drawn, the end of the image, reading
// only the pixels it draws and the codes after them. A move stays within the picture.
// The runs are whole when they reach the end of the picture, or of its last row, within
// the data.
bool runs_are_cut_short(Picture_bytes const& bytes, Bmp_headers const& headers)
{
    std::uint64_t const width = headers.width();
    std::uint64_t const rows = headers.height();
    std::uint64_t const row_bytes = headers.run_length_row_bytes();
    std::uint64_t at = headers.pixels();
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    while (y < rows) {
        if (!bytes.holds(at, 2))
            return true;
        unsigned const count = bytes.byte(at);
        unsigned const escape = bytes.byte(at + 1);
        at += 2;
        std::uint64_t const room = y * row_bytes + width - x; // to the end of the image
        if (count != 0) {
            x += std::min<std::uint64_t>(count, room);
        } else if (escape == 0) {
            x = 0;
            ++y;
        } else if (escape == 1) {
            return false;
        } else if (escape == 2) {
            if (!bytes.holds(at, 2))
                return true;
            x = std::min(x + bytes.byte(at), width - 1);
            y = std::min(y + bytes.byte(at + 1), rows - 1);
            at += 2;
        } else {
            std::uint64_t const drawn = std::min<std::uint64_t>(escape, room);
            std::uint64_t const pixel_bytes = headers.bits_per_pixel() == 4 ? (drawn + 1) / 2 : drawn;
            at += (pixel_bytes + 1) / 2 * 2;
            x += drawn;
        }
    }
    return false;
}

// Qt's BMP reader stops at the end of the data it is given and leaves the rows it did
// not get blank, without an error. The headers tell how far the pixels reach: rows of
// whole 32-bit words, or run-length coded rows that end with their own codes. Headers
// that the reader refuses leave nothing to measure.
bool bmp_is_cut_short(Picture_bytes const& bytes, Picture_format format)
{
    std::optional<Bmp_headers> const headers = Bmp_headers::read(bytes, format);
    if (!headers)
        return false;
    if (headers->pixels() > bytes.size())
        return true;
    if (headers->run_length_coded())
        return runs_are_cut_short(bytes, *headers);
    std::uint64_t const row = (headers->width() * headers->bits_per_pixel() + 31) / 32 * 4;
    std::uint64_t const height = headers->height();
    return height != 0 && row > (bytes.size() - headers->pixels()) / height;
}

// libjpeg makes up the end-of-image marker when the data ends early and draws the rest
// grey. The markers are followed from the start: a segment is passed by its length, and
// the coded data of a scan byte by byte, where a marker byte is followed by 0 (a stuffed
// byte) or a restart marker's number, and fill bytes may lead any marker.
bool jpeg_is_cut_short(Picture_bytes const& bytes)
{
    std::uint64_t at = 2; // past the start-of-image marker
    while (true) {
        while (at < bytes.size() && bytes.byte(at) != 0xFF)
            ++at;
        while (at < bytes.size() && bytes.byte(at) == 0xFF)
            ++at;
        if (at >= bytes.size())
            return true;
        unsigned const marker = bytes.byte(at++);
        if (marker == 0xD9)
            return false;
        bool const alone = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (alone)
            continue;
        if (!bytes.holds(at, 2))
            return true;
        at += std::max<std::uint64_t>(bytes.big_endian(at, 2), 2);
    }
}

std::uint64_t gif_colour_table(unsigned flags)
{
    return flags & 0x80 ? 3u << ((flags & 7) + 1) : 0;
}

// The offset past a chain of GIF sub-blocks, each led by its length, the last one
// empty; past the end of the data when the chain is not closed within it.
std::uint64_t gif_sub_blocks_end(Picture_bytes const& bytes, std::uint64_t at)
{
    while (bytes.holds(at, 1)) {
        unsigned const length = bytes.byte(at);
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return bytes.size() + 1;
}

// Qt reads the first image of a GIF, and draws as background what its data lacks. The
// blocks before it are passed: the screen's colour table, and extensions, each a label
// and a chain of sub-blocks; the image's own data is a chain of sub-blocks after its
// descriptor, colour table and code size. Qt reads the first sub-block of a graphic
// control or an application extension by its length alone, so that when that is 0 the
// chain goes on after it.
bool gif_is_cut_short(Picture_bytes const& bytes)
{
    std::uint64_t const screen = 13; // signature and logical screen descriptor
    if (!bytes.holds(0, screen))
        return true;
    std::uint64_t at = screen + gif_colour_table(bytes.byte(10));
    while (bytes.holds(at, 1)) {
        unsigned const block = bytes.byte(at++);
        if (block == 0x21) {
            if (!bytes.holds(at, 2))
                return true;
            unsigned const label = bytes.byte(at++);
            if (label == 0xF9 || label == 0xFF)
                at += 1 + bytes.byte(at);
            at = gif_sub_blocks_end(bytes, at);
        } else if (block == 0x2C) {
            std::uint64_t const descriptor = 9;
            if (!bytes.holds(at, descriptor))
                return true;
            at += descriptor + gif_colour_table(bytes.byte(at + descriptor - 1)) + 1;
            return gif_sub_blocks_end(bytes, at) > bytes.size();
        } else {
            return false; // the trailer, or no block at all: no image, which Qt refuses on its own
        }
    }
    return true;
}

using Text_iterator = std::vector<char>::const_iterator;

// Where the character first stands outside C comments, from the given place on; the end
// of the text when it stands nowhere else. A comment left open runs to the end.
Text_iterator find_outside_comments(Text_iterator from, Text_iterator end, char wanted)
{
    std::string_view const block_end = "*/";
    while (from != end && *from != wanted) {
        bool const comment = *from == '/' && std::next(from) != end;
        if (comment && *std::next(from) == '*') {
            from = std::search(from + 2, end, block_end.begin(), block_end.end());
            from = from == end ? end : from + 2;
        } else if (comment && *std::next(from) == '/') {
            from = std::find(from + 2, end, '\n');
        } else {
            ++from;
        }
    }
    return from;
}

// Where the line after the one at the given place begins; the end of the text when
// there is none.
Text_iterator line_after(Text_iterator line, Text_iterator end)
{
    Text_iterator const line_end = std::find(line, end, '\n');
    return line_end == end ? end : std::next(line_end);
}

// An XBM is C source: Qt passes the lines before the first one that begins with '#',
// reads that line and the next as its header, the #define lines of its sides, then reads
// the pixel bytes that it finds anywhere after them, comments included, and leaves the
// rest blank. So its array of pixel bytes must be there and closed, outside comments,
// after the header.
bool xbm_is_cut_short(Picture_bytes const& bytes)
{
    Text_iterator header = bytes.begin();
    while (header != bytes.end() && *header != '#')
        header = line_after(header, bytes.end());
    Text_iterator const body = line_after(line_after(header, bytes.end()), bytes.end());
    auto const open = find_outside_comments(body, bytes.end(), '{');
    return open == bytes.end() || find_outside_comments(std::next(open), bytes.end(), '}') == bytes.end();
}

}

bool is_cut_short(std::vector<char> const& bytes, Picture_format format)
{
    Picture_bytes const data(bytes);
    switch (format) {
    case Picture_format::bmp:
    case Picture_format::dib:
        return bmp_is_cut_short(data, format);
    case Picture_format::jpeg:
        return jpeg_is_cut_short(data);
    case Picture_format::gif:
        return gif_is_cut_short(data);
    case Picture_format::xbm:
        return xbm_is_cut_short(data);
    }
    return false;
}

}

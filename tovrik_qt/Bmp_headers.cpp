#include <tovrik_qt/Bmp_headers.h>

#include <cstdlib>
#include <limits>

namespace Tovrik::Qt {

namespace {

// A signed little-endian field of 2 or 4 bytes.
std::int64_t signed_field(Picture_bytes const& bytes, std::uint64_t offset, std::uint64_t width)
{
    std::uint64_t const value = bytes.little_endian(offset, width);
    return width == 4 ? std::int32_t(std::uint32_t(value)) : std::int16_t(std::uint16_t(value));
}

// Whether Qt's reader takes pixels of so many bits coded so: 0 as they are, 1 and 2
// run-length coded of 8 and 4 bits, 3 in bit fields of 16 or 32 bits.
bool is_taken_layout(std::int64_t bits, std::int64_t compression)
{
    switch (bits) {
    case 1:
    case 24:
        return compression == 0;
    case 4:
        return compression == 0 || compression == 2;
    case 8:
        return compression == 0 || compression == 1;
    case 16:
    case 32:
        return compression == 0 || compression == 3;
    default:
        return false;
    }
}

}

Bmp_headers::Bmp_headers(std::uint64_t width, std::uint64_t height, std::uint64_t bits_per_pixel,
                         bool run_length_coded, std::uint64_t pixels)
    : width_(width)
    , height_(height)
    , bits_per_pixel_(bits_per_pixel)
    , run_length_coded_(run_length_coded)
    , pixels_(pixels)
{
}

std::optional<Bmp_headers> Bmp_headers::read(Picture_bytes const& bytes, Picture_format format)
{
    std::uint64_t const start = format == Picture_format::bmp ? 14 : 0; // past a BMP's file header
    if (!bytes.holds(start, 4))
        return std::nullopt;
    // Qt reads the fields of these four header sizes, and those of the old OS/2 header
    // whatever other size a header gives: 12 bytes, 16-bit sides, never compressed.
    std::int64_t const header = signed_field(bytes, start, 4);
    bool const info = header == 40 || header == 64 || header == 108 || header == 124;
    std::uint64_t const fields = !info ? 12 : header >= 108 ? std::uint64_t(header) : 40;
    if (!bytes.holds(start, fields))
        return std::nullopt;
    std::uint64_t const side = info ? 4 : 2;
    std::int64_t const width = signed_field(bytes, start + 4, side);
    std::int64_t const height = std::llabs(signed_field(bytes, start + 4 + side, side));
    std::int64_t const planes = signed_field(bytes, start + 4 + 2 * side, 2);
    std::int64_t const bits = signed_field(bytes, start + 6 + 2 * side, 2);
    std::int64_t const compression = info ? signed_field(bytes, start + 16, 4) : 0;
    std::int64_t const image_size = info ? signed_field(bytes, start + 20, 4) : 0;
    std::int64_t const colours_used = info ? signed_field(bytes, start + 32, 4) : 0;
    std::int64_t const largest_area = 16384 * 16384;
    std::int64_t const highest = std::numeric_limits<std::int32_t>::max(); // no height of -2^31
    if (planes != 1 || !is_taken_layout(bits, compression) || width <= 0 || height == 0 || height > highest
        || width * height > largest_area)
        return std::nullopt;

    // Qt reads the masks and palette where the header's size ends, when the data reaches
    // that far, even back among the fields it read; otherwise right after those.
    std::uint64_t const size = bytes.size();
    std::uint64_t at = start + fields;
    if (at >= size)
        return std::nullopt;
    std::int64_t const header_end = std::int64_t(start) + header;
    if (header_end >= 0 && std::uint64_t(header_end) <= size)
        at = std::uint64_t(header_end);
    bool const bit_fields = compression == 3;
    std::uint64_t const masks = bit_fields && header < 108 ? 3 * 4 : 0;
    std::int64_t const colours = bits > 8 ? 0 : colours_used != 0 ? colours_used : std::int64_t(1) << bits;
    if (colours < 0 || (bits <= 8 && (colours < 1 || colours > 256)))
        return std::nullopt;
    std::uint64_t const headers_end = at + masks + std::uint64_t(colours) * (header == 12 ? 3 : 4);
    if (headers_end > size || (colours > 0 && headers_end == size)) // Qt wants data after a palette
        return std::nullopt;

    // A BMP's file header places the pixels; a DIB's pixels take as many bytes before the
    // end of the data as its header states, or follow the header's size and masks.
    std::int64_t const placed = format == Picture_format::bmp ? signed_field(bytes, 10, 4)
                                : image_size > 0 && std::uint64_t(image_size) < size
                                    ? std::int64_t(size) - image_size
                                    : header + (bit_fields ? 3 * 4 : 0);
    std::uint64_t const pixels =
        placed >= 0 && std::uint64_t(placed) > headers_end ? std::uint64_t(placed) : headers_end;
    return Bmp_headers(std::uint64_t(width), std::uint64_t(height), std::uint64_t(bits),
                       compression == 1 || compression == 2, pixels);
}

}

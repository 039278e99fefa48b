#include <tovrik_qt/Bmp_headers.h>

#include <algorithm>
#include <cstdlib>

namespace Tovrik::Qt {

namespace {

std::uint64_t magnitude(std::uint64_t field, std::uint64_t width)
{
    std::int64_t const value = width == 4 ? std::int32_t(field) : std::int64_t(field);
    return std::uint64_t(std::llabs(value));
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

std::optional<Bmp_headers> Bmp_headers::read(Picture_bytes const& bytes)
{
    std::uint64_t const file_header = 14;
    std::uint64_t const core_header = 12; // the old OS/2 header: 16-bit sides, 3-byte colours, never compressed
    std::uint64_t const info_header = 40;
    std::uint64_t const masks_header = 108; // the first header that holds the bit field masks itself
    if (!bytes.holds(0, file_header + core_header))
        return std::nullopt;
    std::uint64_t const header = bytes.little_endian(14, 4);
    bool const core = header == core_header;
    if (!core && !bytes.holds(0, file_header + info_header))
        return std::nullopt;
    std::uint64_t const side = core ? 2 : 4;
    std::uint64_t const bits_per_pixel = bytes.little_endian(20 + 2 * side, 2);
    std::uint64_t const compression = core ? 0 : bytes.little_endian(30, 4);
    std::uint64_t const colours_used = core ? 0 : bytes.little_endian(46, 4);
    std::uint64_t const masks = !core && header < masks_header && compression == 3 ? 3 * 4 : 0;
    std::uint64_t const colours = bits_per_pixel > 8 ? 0 : colours_used != 0 ? colours_used : 1u << bits_per_pixel;
    std::uint64_t const headers_end = file_header + header + masks + colours * (core ? 3 : 4);
    return Bmp_headers(magnitude(bytes.little_endian(18, side), side),
                       magnitude(bytes.little_endian(18 + side, side), side), bits_per_pixel,
                       compression == 1 || compression == 2, std::max(bytes.little_endian(10, 4), headers_end));
}

}

#pragma once

#include <tovrik_qt/Picture_bytes.h>
#include <tovrik_qt/Picture_format.h>

#include <cstdint>
#include <optional>

namespace Tovrik::Qt {

// The fields of a BMP's or a DIB's headers by which Qt's reader lays out its pixels and
// finds them, read as that reader reads them.
class Bmp_headers {
public:
    // The headers that the data of a BMP or a DIB begins with; none when Qt's reader
    // refuses them: when the data ends inside them or their palette, or when they give
    // a layout or sides that the reader does not take.
    static std::optional<Bmp_headers> read(Picture_bytes const& bytes, Picture_format format);

    // The sides, in pixels, whichever way the rows are listed.
    std::uint64_t width() const { return width_; }
    std::uint64_t height() const { return height_; }
    std::uint64_t bits_per_pixel() const { return bits_per_pixel_; }
    bool run_length_coded() const { return run_length_coded_; }
    // The bytes of a row of the image that Qt reads run-length coded pixels into: a byte
    // a pixel, in whole 32-bit words.
    std::uint64_t run_length_row_bytes() const { return (width_ + 3) / 4 * 4; }
    // Where Qt reads the first pixel byte: where the headers place the pixels, or past
    // the headers, masks and palette when that place lies inside them (Qt never reads
    // back).
    std::uint64_t pixels() const { return pixels_; }

private:
    Bmp_headers(std::uint64_t width, std::uint64_t height, std::uint64_t bits_per_pixel, bool run_length_coded,
                std::uint64_t pixels);

    std::uint64_t width_;
    std::uint64_t height_;
    std::uint64_t bits_per_pixel_;
    bool run_length_coded_;
    std::uint64_t pixels_;
};

}

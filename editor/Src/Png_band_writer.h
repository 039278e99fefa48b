#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <deque>
#include <future>
#include <vector>

class QIODevice;

// Writes an opaque RGB picture as PNG into a device, a band of rows at a time, so that a
// picture never has to be whole in memory. Each band is compressed on a thread of its
// own, several at once, as a part of the one compressed stream that a PNG holds, and the
// parts are written in order: a whole map's picture is mostly compression. Bands come
// top to bottom as QImage::Format_RGB32. Every operation answers false once anything
// failed.
class Png_band_writer {
public:
    Png_band_writer(QIODevice* device, QSize const& size);
    // Waits for the bands still being compressed.
    ~Png_band_writer();
    Png_band_writer(Png_band_writer const&) = delete;
    Png_band_writer& operator=(Png_band_writer const&) = delete;

    // The next rows, as wide as the picture.
    bool write_band(QImage band);
    // After the last band.
    bool finish();

private:
    // A band's part of the stream, with the checksum and length of what it holds.
    struct Compressed {
        std::vector<unsigned char> bytes;
        unsigned long adler = 1;
        std::size_t length = 0;
        bool failed = false;
    };

    static Compressed compress(QImage band, bool last);
    bool write_oldest();
    bool write_chunk(char const* type, std::vector<unsigned char> const& data);

    QIODevice* const device_;
    QSize const size_;
    std::size_t const bands_at_once_;
    std::deque<std::future<Compressed>> compressing_;
    int rows_given_ = 0;
    unsigned long adler_ = 1;
    bool stream_started_ = false;
    bool failed_ = false;
};

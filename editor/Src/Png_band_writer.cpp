#include <editor/Src/Png_band_writer.h>

#include <QIODevice>
#include <QtGlobal>

#include <zlib.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

namespace {

unsigned char const png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A zlib stream, deflated with a 32 KiB window, compressed fast.
unsigned char const stream_header[] = {0x78, 0x01};
int const compression_level = 1;
// Each row of the picture is led by its filter type: Sub, each byte less the byte of the
// pixel before it, which suits pictures and costs little.
unsigned char const sub_filter = 1;
int const bytes_per_pixel = 3;

void append_u32(std::vector<unsigned char>* out, unsigned long value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out->push_back(static_cast<unsigned char>((value >> shift) & 0xff));
}

// The row's filter type and its filtered RGB bytes.
void filter_row(QRgb const* pixels, int width, unsigned char* out)
{
    out[0] = sub_filter;
    unsigned char previous[bytes_per_pixel] = {0, 0, 0};
    unsigned char* byte = out + 1;
    for (int x = 0; x < width; ++x) {
        unsigned char const rgb[bytes_per_pixel] = {static_cast<unsigned char>(qRed(pixels[x])),
                                                    static_cast<unsigned char>(qGreen(pixels[x])),
                                                    static_cast<unsigned char>(qBlue(pixels[x]))};
        for (int c = 0; c < bytes_per_pixel; ++c) {
            *byte++ = static_cast<unsigned char>(rgb[c] - previous[c]);
            previous[c] = rgb[c];
        }
    }
}

// Deflates all the input given, and with Z_SYNC_FLUSH or Z_FINISH everything pending,
// into out from used on, making room as needed.
bool deflate_all(z_stream* stream, int flush, std::vector<unsigned char>* out, std::size_t* used)
{
    for (;;) {
        if (*used == out->size())
            out->resize(out->size() * 2);
        stream->next_out = out->data() + *used;
        stream->avail_out = uInt(out->size() - *used);
        int const result = deflate(stream, flush);
        *used = out->size() - stream->avail_out;
        if (result == Z_STREAM_ERROR)
            return false;
        bool const done = flush == Z_FINISH ? result == Z_STREAM_END
                                            : stream->avail_in == 0 && (flush == Z_NO_FLUSH || stream->avail_out != 0);
        if (done)
            return true;
    }
}

// How many bands are compressed at once: one a processor, up to four, since each holds
// its rows until it is written.
std::size_t bands_at_once()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

}

Png_band_writer::Png_band_writer(QIODevice* device, QSize const& size)
    : device_(device), size_(size), bands_at_once_(::bands_at_once())
{
    std::vector<unsigned char> header;
    append_u32(&header, static_cast<unsigned long>(size.width()));
    append_u32(&header, static_cast<unsigned long>(size.height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    failed_ = size.isEmpty()
        || device_->write(reinterpret_cast<char const*>(png_signature), sizeof png_signature) != sizeof png_signature
        || !write_chunk("IHDR", header);
}

Png_band_writer::~Png_band_writer() = default;

bool Png_band_writer::write_band(QImage band)
{
    if (failed_ || band.width() != size_.width() || rows_given_ + band.height() > size_.height()) {
        failed_ = true;
        return false;
    }
    rows_given_ += band.height();
    bool const last = rows_given_ == size_.height();
    try {
        compressing_.push_back(std::async(std::launch::async, &Png_band_writer::compress, std::move(band), last));
    } catch (std::system_error const&) {
        // No thread to be had: the band is compressed when it is written.
        compressing_.push_back(std::async(std::launch::deferred, &Png_band_writer::compress, std::move(band), last));
    }
    while (!failed_ && compressing_.size() >= bands_at_once_)
        write_oldest();
    return !failed_;
}

bool Png_band_writer::finish()
{
    if (rows_given_ != size_.height())
        failed_ = true;
    while (!failed_ && !compressing_.empty())
        write_oldest();
    return !failed_ && write_chunk("IEND", {});
}

Png_band_writer::Compressed Png_band_writer::compress(QImage band, bool last)
{
    Compressed part;
    z_stream stream{};
    if (deflateInit2(&stream, compression_level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        part.failed = true;
        return part;
    }
    std::vector<unsigned char> row(1 + std::size_t(band.width()) * bytes_per_pixel);
    std::size_t used = 0;
    part.bytes.resize(row.size() * std::size_t(band.height()) / 4 + 4096);
    for (int y = 0; y < band.height() && !part.failed; ++y) {
        filter_row(reinterpret_cast<QRgb const*>(band.constScanLine(y)), band.width(), row.data());
        part.adler = adler32(part.adler, row.data(), uInt(row.size()));
        part.length += row.size();
        stream.next_in = row.data();
        stream.avail_in = uInt(row.size());
        // Every part but the last ends on a byte boundary without ending the stream, so
        // that the parts joined in order are one stream.
        int const flush = y + 1 < band.height() ? Z_NO_FLUSH : (last ? Z_FINISH : Z_SYNC_FLUSH);
        part.failed = !deflate_all(&stream, flush, &part.bytes, &used);
    }
    part.bytes.resize(used);
    deflateEnd(&stream);
    return part;
}

bool Png_band_writer::write_oldest()
{
    Compressed part = compressing_.front().get();
    compressing_.pop_front();
    if (part.failed) {
        failed_ = true;
        return false;
    }
    std::vector<unsigned char> data;
    if (!stream_started_)
        data.assign(std::begin(stream_header), std::end(stream_header));
    stream_started_ = true;
    data.insert(data.end(), part.bytes.begin(), part.bytes.end());
    adler_ = adler32_combine(adler_, part.adler, z_off_t(part.length));
    if (compressing_.empty() && rows_given_ == size_.height())
        append_u32(&data, adler_);
    failed_ = !write_chunk("IDAT", data);
    return !failed_;
}

bool Png_band_writer::write_chunk(char const* type, std::vector<unsigned char> const& data)
{
    std::vector<unsigned char> chunk;
    chunk.reserve(data.size() + 12);
    append_u32(&chunk, static_cast<unsigned long>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    append_u32(&chunk, crc32(crc32(0, nullptr, 0), chunk.data() + 4, uInt(chunk.size() - 4)));
    qint64 const size = qint64(chunk.size());
    return device_->write(reinterpret_cast<char const*>(chunk.data()), size) == size;
}

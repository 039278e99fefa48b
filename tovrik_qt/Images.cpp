#include <tovrik_qt/Images.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <boost/filesystem/exception.hpp>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Tovrik::Qt {

namespace {

std::uint64_t little_endian(std::vector<char> const& bytes, std::size_t offset, std::size_t width)
{
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::uint64_t magnitude(std::uint64_t field, std::size_t width)
{
    std::int64_t const value = width == 4 ? std::int32_t(field) : std::int64_t(field);
    return std::uint64_t(std::llabs(value));
}

bool is_bmp(std::vector<char> const& bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

// Qt's BMP reader stops at the end of the data it is given and leaves the rows it did
// not get black, without an error. The headers tell how far the pixels reach: rows of
// whole 32-bit words from the pixels' offset, or, when compressed, the size the header
// gives them.
bool bmp_is_cut_short(std::vector<char> const& bytes)
{
    std::size_t const file_header = 14;
    std::size_t const core_header = 12; // the old OS/2 header: 16-bit sides, never compressed
    std::size_t const info_header = 40;
    if (bytes.size() < file_header + core_header)
        return true;
    bool const core = little_endian(bytes, 14, 4) == core_header;
    if (!core && bytes.size() < file_header + info_header)
        return true;
    std::size_t const side = core ? 2 : 4;
    std::uint64_t const width = magnitude(little_endian(bytes, 18, side), side);
    std::uint64_t const height = magnitude(little_endian(bytes, 18 + side, side), side);
    std::uint64_t const bits_per_pixel = little_endian(bytes, 20 + 2 * side, 2);
    std::uint64_t const compression = core ? 0 : little_endian(bytes, 30, 4);
    bool const rows_of_words = compression == 0 || compression == 3 || compression == 6; // RGB, (alpha) bit fields
    std::uint64_t const pixels_offset = little_endian(bytes, 10, 4);
    if (pixels_offset > bytes.size())
        return true;
    std::uint64_t const available = bytes.size() - pixels_offset;
    if (!rows_of_words)
        return little_endian(bytes, 34, 4) > available;
    std::uint64_t const row = (width * bits_per_pixel + 31) / 32 * 4;
    return height != 0 && row > available / height;
}

QRgb replaced(Colour_pairs const& pairs, QRgb pixel)
{
    auto const match = std::find_if(pairs.begin(), pairs.end(),
                                    [pixel](auto const& pair) { return pair.first == pixel; });
    return match != pairs.end() ? match->second : pixel;
}

// Each pair, from the last to the first, puts its colour where the row held its match
// before any pair was applied, so the first matching pair has the last word; every
// pass is one plain comparison over the row, which the compiler runs many pixels at a
// time.
void replace_in_row(Colour_pairs const& pairs, QRgb* row, std::vector<QRgb>* original)
{
    std::size_t const width = original->size();
    QRgb const* const before = original->data();
    std::copy(row, row + width, original->begin());
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        QRgb const from = pair->first;
        QRgb const to = pair->second;
        for (std::size_t x = 0; x < width; ++x)
            row[x] = before[x] == from ? to : row[x];
    }
}

}

void replace(Colour_pairs const& pairs, QImage* image)
{
    if (pairs.empty())
        return;
    // Every picture of a catalogue comes here as 32-bit ARGB: its rows are read and written
    // in place, where a pixel at a time would check and convert each one.
    if (image->format() == QImage::Format_ARGB32) {
        std::vector<QRgb> original(static_cast<std::size_t>(image->width()));
        for (int y = 0; y < image->height(); ++y)
            replace_in_row(pairs, reinterpret_cast<QRgb*>(image->scanLine(y)), &original);
        return;
    }
    for (int x = 0; x < image->width(); ++x)
        for (int y = 0; y < image->height(); ++y) {
            QRgb const pixel = image->pixel(x, y);
            QRgb const wanted = replaced(pairs, pixel);
            if (wanted != pixel)
                image->setPixel(x, y, wanted);
        }
}

// The bytes are read here, so that a file that cannot be read says why; the file's
// extension is the reader's first guess at the format, as when Qt reads the file.
void load(wpath const& path, QImage* image)
{
    *image = QImage();
    std::vector<char> bytes;
    Filesystem::load_file(path, &bytes);
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(path.extension().string()).mid(1));
    if (!reader.canRead()) {
        // A reader that has refused the data may have read some of it.
        buffer.seek(0);
        reader.setFormat(QByteArray());
        reader.setDevice(&buffer);
    }
    *image = reader.read();
    if (!image->isNull() && is_bmp(bytes) && bmp_is_cut_short(bytes))
        *image = QImage();
    if (image->isNull())
        throw Filesystem::file_error("Tovrik::Qt::load", path, Filesystem::undecodable_content());
    image->convertTo(QImage::Format_ARGB32);
}

QImage load_or_null(wpath const& path)
{
    QImage image;
    try {
        load(path, &image);
    } catch (boost::filesystem::filesystem_error const&) {
    }
    return image;
}

void load_and_replace(wpath const& path, Colour_pairs const& pairs, QImage* image)
{
    load(path, image);
    replace(pairs, image);
}

void load_and_replace(wpath const& path, Colour_pairs const& pairs, QPixmap* pixmap)
{
    QImage image;
    load_and_replace(path, pairs, &image);
    *pixmap = QPixmap::fromImage(std::move(image));
}

void load_and_replace(wpath const& path, Colour_pairs const& pairs, QIcon* icon)
{
    QPixmap pixmap;
    load_and_replace(path, pairs, &pixmap);
    *icon = QIcon(pixmap);
}

}

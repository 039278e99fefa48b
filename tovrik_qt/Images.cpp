#include <tovrik_qt/Images.h>
#include <tovrik_qt/Bmp_headers.h>
#include <tovrik_qt/Cut_pictures.h>
#include <tovrik_qt/Picture_bytes.h>
#include <tovrik_qt/Picture_readers.h>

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
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Tovrik::Qt {

namespace {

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

// Whether Qt's readers may make an image of the size and format given, as they measure
// every image they make against their allocation limit (in MiB, 0 for none): at 32 bits
// a pixel or more, in rows of whole 32-bit words no wider than an image can take.
bool within_allocation_limit(QSize const& size, QImage::Format format)
{
    std::uint64_t const limit = std::uint64_t(QImageReader::allocationLimit()) << 20;
    std::uint64_t const depth = std::max<std::uint64_t>(QImage::toPixelFormat(format).bitsPerPixel(), 32);
    std::uint64_t const widest = (std::uint64_t(std::numeric_limits<int>::max()) - 31) / depth;
    std::uint64_t const width = std::uint64_t(size.width());
    std::uint64_t const row_bytes = (width * depth + 31) / 32 * 4;
    return limit == 0 || (width <= widest && row_bytes * std::uint64_t(size.height()) <= limit);
}

// Qt's BMP reader writes only the pixels that run-length codes give, and leaves the
// others (those a move passes over, the rest of a row after an early end of line, the
// rows after an early end of the picture) as they were in the image that it reads into;
// it reads into the image it is given when that has the picture's size and format, and
// then does not measure it. Such a picture, with or without its file header, is read
// into an image whose pixels are all 0, the index of the palette's first colour, so that
// what the runs leave shows that colour and never what memory held; that image is made
// only where the reader would make its own. Other pictures are read into an image the
// reader makes.
QImage run_length_canvas(std::vector<char> const& bytes, std::optional<Picture_format> format)
{
    if (format != Picture_format::bmp && format != Picture_format::dib)
        return QImage();
    std::optional<Bmp_headers> const headers = Bmp_headers::read(Picture_bytes(bytes), *format);
    if (!headers || !headers->run_length_coded())
        return QImage();
    QSize const size(int(headers->width()), int(headers->height()));
    if (!within_allocation_limit(size, QImage::Format_Indexed8))
        return QImage();
    QImage canvas(size, QImage::Format_Indexed8);
    canvas.fill(0);
    return canvas;
}

// Reads the data with the reader given, whose format is named, once the data is measured
// as that reader reads it: a reader makes the whole picture that its header claims,
// however little data follows.
QImage read_measured(QImageReader* reader, QByteArray const& format, std::vector<char> const& bytes)
{
    std::optional<Picture_format> const measured = measured_format(format);
    if (measured && is_cut_short(bytes, *measured))
        return QImage();
    QImage image = run_length_canvas(bytes, measured);
    if (!reader->read(&image))
        return QImage();
    return image;
}

// As when Qt reads a file, the reader that the file's extension names is asked first;
// the data is read by what it holds when that reader does not take it, or, unlike Qt,
// cannot read it.
QImage decoded(wpath const& path, std::vector<char> const& bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader by_name(&buffer, QByteArray::fromStdString(path.extension().string()).mid(1).toLower());
    QByteArray const name_format = format_read_by_name(&by_name);
    if (!name_format.isEmpty()) {
        QImage image = read_measured(&by_name, name_format, bytes);
        if (!image.isNull())
            return image;
    }
    buffer.seek(0); // the reader may have read some of the data
    QImageReader by_content(&buffer);
    QByteArray const content_format = by_content.format();
    if (content_format.isEmpty() || content_format == name_format)
        return QImage();
    return read_measured(&by_content, content_format, bytes);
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

// The bytes are read here, so that a file that cannot be read says why.
void load(wpath const& path, QImage* image)
{
    *image = QImage();
    std::vector<char> bytes;
    Filesystem::load_file(path, &bytes);
    *image = decoded(path, bytes);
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

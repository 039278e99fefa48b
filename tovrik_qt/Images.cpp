#include <tovrik_qt/Images.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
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

}

void replace(Colour_pairs const& pairs, QImage* image)
{
    if (pairs.empty())
        return;
    // Every picture of a catalogue comes here as 32-bit ARGB: its rows are read and written
    // in place, where a pixel at a time would check and convert each one.
    if (image->format() == QImage::Format_ARGB32) {
        for (int y = 0; y < image->height(); ++y) {
            auto* const row = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = 0; x < image->width(); ++x)
                row[x] = replaced(pairs, row[x]);
        }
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
    QImageReader reader(&buffer, QByteArray::fromStdString(path.extension().string()).mid(1));
    *image = reader.read();
    if (image->isNull())
        throw Filesystem::file_error("Tovrik::Qt::load", path, Filesystem::undecodable_content());
    image->convertTo(QImage::Format_ARGB32);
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

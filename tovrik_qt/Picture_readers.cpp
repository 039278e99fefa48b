/*
 * Works out which Qt reader a file's extension chooses, and maps a reader's format name to a
 * measured Picture_format. format_read_by_name first checks that the extension names a reader. It
 * then sends any data with a GIF signature to "gif", and finally asks the reader whether it takes
 * the data. measured_format turns the chosen name into a format, or none.
 */
#include <tovrik_qt/Picture_readers.h>

#include <QIODevice>
#include <QImageReader>
#include <QList>

namespace Tovrik::Qt {

namespace {

// Every format that Qt reads, and "dib", which its BMP reader reads without a file
// header although Qt does not list it.
bool names_a_reader(QByteArray const& extension)
{
    // The list is built on the first call only; later calls reuse it.
    static QList<QByteArray> const listed = QImageReader::supportedImageFormats();
    return extension == "dib" || listed.contains(extension);
}

bool holds_a_gif(QIODevice* data)
{
    // peek leaves the device's position unchanged, so the reader still starts from the first byte.
    QByteArray const signature = data->peek(6);
    return signature == "GIF87a" || signature == "GIF89a";
}

}

QByteArray format_read_by_name(QImageReader* reader)
{
    QByteArray const extension = reader->format();
    if (!names_a_reader(extension))
        return QByteArray();
    if (holds_a_gif(reader->device()))
        return "gif";
    if (!reader->canRead())
        return QByteArray();
    // "jpg" and "jpeg" name one reader; reporting "jpeg" lets measured_format match both.
    return extension == "jpg" ? QByteArray("jpeg") : extension;
}

std::optional<Picture_format> measured_format(QByteArray const& format)
{
    if (format == "bmp")
        return Picture_format::bmp;
    if (format == "dib")
        return Picture_format::dib;
    if (format == "jpeg")
        return Picture_format::jpeg;
    if (format == "gif")
        return Picture_format::gif;
    if (format == "xbm")
        return Picture_format::xbm;
    return std::nullopt;
}

}

#include <tovrik_qt/Images.h>

#include <tovrik/Filesystem/Empty_filesystem_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>

namespace Tovrik::Qt {

namespace {

void replace_pixel(Colour_pairs const& pairs, QImage* image, int x, int y)
{
    QRgb const pixel = image->pixel(x, y);
    auto const match = std::find_if(pairs.begin(), pairs.end(),
                                    [pixel](auto const& pair) { return pair.first == pixel; });
    if (match != pairs.end())
        image->setPixel(x, y, match->second);
}

}

void replace(Colour_pairs const& pairs, QImage* image)
{
    for (int x = 0; x < image->width(); ++x)
        for (int y = 0; y < image->height(); ++y)
            replace_pixel(pairs, image, x, y);
}

void load(wpath const& path, QImage* image)
{
    image->load(Filesystem::qt_path(path));
    if (image->isNull())
        throw Filesystem::empty_filesystem_error();
    if (image->format() != QImage::Format_ARGB32)
        *image = image->convertToFormat(QImage::Format_ARGB32);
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
    *pixmap = QPixmap::fromImage(image);
}

void load_and_replace(wpath const& path, Colour_pairs const& pairs, QIcon* icon)
{
    QPixmap pixmap;
    load_and_replace(path, pairs, &pixmap);
    *icon = QIcon(pixmap);
}

}

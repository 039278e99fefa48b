#include <editor/Src/Screenshot_writer.h>

#include <editor/Src/Export_error.h>
#include <editor/Src/Png_band_writer.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Replacing_file.h>

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using Tovrik::Filesystem::Replacing_file;

// The encoder stops at the first write that fails: that is the reason, where there is one.
[[noreturn]] void encoding_failed(Replacing_file const& file, QString const& path)
{
    file.check_writes();
    throw Export_error(path, "the picture cannot be encoded");
}

// Each band is shrunk by a whole factor into the reduced picture; a band's height is a
// multiple of it, so the reduction does not depend on where the bands meet. The
// preview is made from the reduced picture, at least twice its size.
int reduction_factor(QSize const& size, int preview_size)
{
    return std::max(1, std::max(size.width(), size.height()) / std::max(1, 2 * preview_size));
}

}

Screenshot_writer::Screenshot_writer(QGraphicsScene* scene, int preview_size, int band_height)
    : scene_(scene), preview_size_(preview_size), band_height_(std::max(1, band_height))
{
}

void Screenshot_writer::render_band(QImage* band, QRect const& source, int top) const
{
    band->fill(Qt::black);
    QPainter painter(band);
    scene_->render(&painter, QRectF(0, 0, band->width(), band->height()),
                   QRectF(source.x(), source.y() + top, band->width(), band->height()), Qt::KeepAspectRatio);
}

QImage Screenshot_writer::render(QRect const& source) const
{
    QImage picture(source.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    scene_->render(&painter, QRectF(picture.rect()), QRectF(source), Qt::KeepAspectRatio);
    return picture;
}

// Both files are opened before anything is painted and both are written whole before
// either is put in place: a file that cannot be written stops the screenshot with
// neither replaced. Once the picture is in place (even when its folder cannot be
// synced after), a failure says what was saved.
void Screenshot_writer::write(QRect const& source, QString const& picture_path, QString const& preview_path) const
{
    if (source.isEmpty())
        throw Export_error(picture_path.toStdString() + ": the picture is empty");
    Replacing_file picture_file(Tovrik::Filesystem::from_qt_path(picture_path));
    Replacing_file preview_file(Tovrik::Filesystem::from_qt_path(preview_path));
    QImage const reduced = write_picture(source, &picture_file, picture_path);
    write_preview(reduced, source.size(), &preview_file, preview_path);
    using Gap = Screenshot_partly_saved::Gap;
    try {
        picture_file.commit();
    } catch (...) {
        if (!picture_file.in_place())
            throw;
        std::throw_with_nested(Screenshot_partly_saved(picture_path, Gap::unsynced_picture_and_old_preview));
    }
    try {
        preview_file.commit();
    } catch (...) {
        std::throw_with_nested(
            Screenshot_partly_saved(picture_path, preview_file.in_place() ? Gap::unsynced_preview : Gap::old_preview));
    }
}

QImage Screenshot_writer::write_picture(QRect const& source, Replacing_file* file, QString const& path) const
{
    int const factor = reduction_factor(source.size(), preview_size_);
    int const band_height = std::max(factor, band_height_ / factor * factor);
    QSize const reduced_size(std::max(1, source.width() / factor), std::max(1, source.height() / factor));
    QImage reduced(reduced_size, QImage::Format_RGB32);
    reduced.fill(Qt::black);
    Png_band_writer png(file, source.size());
    QPainter reduced_painter(&reduced);
    for (int top = 0; top < source.height(); top += band_height) {
        int const rows = std::min(band_height, source.height() - top);
        QImage band(source.width(), rows, QImage::Format_RGB32);
        render_band(&band, source, top);
        QSize const band_reduced(reduced_size.width(), std::max(1, rows / factor));
        reduced_painter.drawImage(QPoint(0, top / factor),
                                  band.scaled(band_reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (!png.write_band(std::move(band)))
            encoding_failed(*file, path);
    }
    if (!png.finish())
        encoding_failed(*file, path);
    reduced_painter.end();
    return reduced;
}

void Screenshot_writer::write_preview(QImage const& reduced, QSize const& picture_size, Replacing_file* file,
                                      QString const& path) const
{
    // The preview's size is that of the whole picture fitted into the square.
    QSize const preview_size = picture_size.scaled(preview_size_, preview_size_, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Compressed as fast as the picture: at Qt's default level it took longer than the
    // whole picture of a small map.
    QImage preview = reduced.scaled(preview_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    Png_band_writer png(file, preview_size);
    if (!png.write_band(std::move(preview)) || !png.finish())
        encoding_failed(*file, path);
}

char const* Screenshot_partly_saved::message_of(Gap gap)
{
    switch (gap) {
    case Gap::old_preview:
        return QT_TRANSLATE_NOOP("Form_main", "The screenshot %1 was saved, but its preview was not.\n%2");
    case Gap::unsynced_picture_and_old_preview:
        return QT_TRANSLATE_NOOP(
            "Form_main", "The screenshot %1 was saved, but not synced to the disk, and its preview was not saved.\n%2");
    case Gap::unsynced_preview:
        return QT_TRANSLATE_NOOP(
            "Form_main", "The screenshot %1 and its preview were saved, but the preview was not synced to the disk.\n%2");
    }
    return "";
}

Screenshot_partly_saved::Screenshot_partly_saved(QString const& picture_path, Gap gap)
    : Export_error(QString::fromUtf8(message_of(gap)).section(QLatin1Char('\n'), 0, 0).arg(picture_path).toStdString())
    , picture_path(picture_path)
    , gap(gap)
{
}

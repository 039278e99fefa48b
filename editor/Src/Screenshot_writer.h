#pragma once

#include <editor/Src/Export_error.h>

#include <QImage>
#include <QRect>
#include <QString>

class QGraphicsScene;

namespace Tovrik::Filesystem {
class Replacing_file;
}

// The picture of a screenshot was put in place, but its preview could not be; the
// preview's own error is nested in it.
class Preview_not_saved : public Export_error {
public:
    explicit Preview_not_saved(QString const& picture_path);

    QString picture_path;
};

// Paints a rectangle of a scene, at the scene's own scale, into an opaque PNG file and
// a preview fitted into a square. The picture is painted and written in bands of rows,
// so that a whole map never lies in memory at once; while a band is painted, the bands
// before it are compressed.
class Screenshot_writer {
public:
    // A few bands of a whole map's width are held at once: 128 rows of 8160 pixels take 4 MiB.
    static int const default_band_height = 128;

    Screenshot_writer(QGraphicsScene* scene, int preview_size, int band_height = default_band_height);

    // Replaces both files, or neither: a file that cannot be written raises Tovrik's
    // file error with its reason, a picture that cannot be made Export_error, and
    // nothing is replaced. Should the preview alone fail to be put in place once the
    // picture is, Preview_not_saved says so.
    void write(QRect const& source, QString const& picture_path, QString const& preview_path) const;

    // The same picture in one piece, as the bands put it together.
    QImage render(QRect const& source) const;

private:
    // Answers the picture reduced for its preview.
    QImage write_picture(QRect const& source, Tovrik::Filesystem::Replacing_file* file, QString const& path) const;
    void write_preview(QImage const& reduced, QSize const& picture_size, Tovrik::Filesystem::Replacing_file* file,
                       QString const& path) const;
    void render_band(QImage* band, QRect const& source, int top) const;

    QGraphicsScene* const scene_;
    int const preview_size_;
    int const band_height_;
};

#pragma once

#include <editor/Src/Export_error.h>

#include <QImage>
#include <QRect>
#include <QString>

class QGraphicsScene;

namespace Tovrik::Filesystem {
class Replacing_file;
}

// The picture of a screenshot was put in place, but the screenshot was not saved whole:
// the error that stopped it is nested in it.
class Screenshot_partly_saved : public Export_error {
public:
    enum class Gap {
        // The preview could not be put in place; the old one stays.
        old_preview,
        // The picture's folder could not be synced once it named the new picture, which
        // may yet be lost; the preview was left as it was.
        unsynced_picture_and_old_preview,
        // Both are in place, but the folder could not be synced once it named the new
        // preview, which may yet be lost.
        unsynced_preview,
    };

    // Its own text is the headline of the gap's message, untranslated.
    Screenshot_partly_saved(QString const& picture_path, Gap gap);

    // What the designer reads of the gap, to be translated in the context "Form_main":
    // %1 is the picture, %2 why the rest was not saved (the nested error).
    static char const* message_of(Gap gap);

    QString picture_path;
    Gap gap;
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
    // nothing is replaced. Should the picture be put in place and the screenshot not be
    // saved whole after, Screenshot_partly_saved says what was.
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

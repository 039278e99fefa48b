#ifndef KORVANE_OBJECT_VIEW_FILE_READER_H
#define KORVANE_OBJECT_VIEW_FILE_READER_H

#include <engine/View/Graphic/Factory/World_object_view.h>

#include <QString>
#include <QXmlStreamReader>

namespace Korvane {

// Reads one object view file into a view's data, checking what it reads; every
// refusal is a QXmlParseException that names the file and the place in it. The
// file is read as a stream: building a document first would cost more than all
// the rest of loading a view.
class Object_view_file_reader {
public:
    explicit Object_view_file_reader(boost::filesystem::path const& path);

    // Fills a fresh Data; the caller's data is touched only once all of it was read.
    // A file that cannot be read raises Tovrik's file error with the system's reason.
    World_object_view::Data read();

    // The file's error at a line and column (-1 for none).
    [[noreturn]] void fail(QString const& what, qint64 line = -1, qint64 column = -1) const;

private:
    // Malformed XML is reported before any content fault, wherever it lies.
    [[noreturn]] void fail_here(QString const& what);
    void read_root(World_object_view::Data* data);
    void read_passability(World_object_view::Data* data);
    void read_animation(World_object_view::Data* data);
    void read_frame(World_object_view::Data* data, World_object_view::Frame* frame);
    void read_images(World_object_view::Data* data, World_object_view::Frame* frame);
    World_object_view::Image read_image(World_object_view::Data* data);
    World_object_view::Image_dependency read_dependency();
    QPoint read_cell(QSize const& footprint);
    int number(QString const& attribute) const;
    template <class Convert>
    auto name_from(QString const& attribute, Convert convert);
    // Calls visit for each child element of the current one named tag, in order,
    // and skips the others; returns at the current element's end.
    template <class Visit>
    void for_each_child(QString const& tag, Visit visit);

    boost::filesystem::path path_;
    QString file_;
    QXmlStreamReader reader_;
};

} // namespace Korvane

#endif

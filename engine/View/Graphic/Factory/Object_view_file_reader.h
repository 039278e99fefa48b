#ifndef KORVANE_OBJECT_VIEW_FILE_READER_H
#define KORVANE_OBJECT_VIEW_FILE_READER_H

#include <engine/View/Graphic/Factory/World_object_view.h>

#include <QDomElement>
#include <QString>

namespace Korvane {

// Reads one object view file into a view's data, checking what it reads; every
// refusal is a QXmlParseException that names the file and the place in it.
class Object_view_file_reader {
public:
    explicit Object_view_file_reader(boost::filesystem::path const& path);

    // Fills a fresh Data; the caller's data is touched only once all of it was read.
    World_object_view::Data read() const;

    // The file's error at the node's line and column.
    [[noreturn]] void fail(QDomNode const& node, QString const& what) const;

private:
    void read_passability(QDomElement const& root, World_object_view::Data* data) const;
    void read_animation(QDomElement const& animation, World_object_view::Data* data) const;
    void read_frame(QDomElement const& element, World_object_view::Data* data, World_object_view::Frame* frame) const;
    World_object_view::Image read_image(QDomElement const& element, World_object_view::Data* data) const;
    QPoint read_cell(QDomElement const& cell, QSize const& footprint) const;
    template <class Convert>
    auto name_from(QDomElement const& element, QString const& attribute, Convert convert) const;

    boost::filesystem::path path_;
    QString file_;
};

} // namespace Korvane

#endif

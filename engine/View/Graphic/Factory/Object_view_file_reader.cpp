#include <engine/View/Graphic/Factory/Object_view_file_reader.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Object_view_rules.h>
#include <engine/Model/Matrix.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik_qt/Xml_documents.h>

#include <QDomDocument>
#include <QXmlParseException>

#include <algorithm>
#include <stdexcept>

namespace Korvane {
namespace {

using Data = World_object_view::Data;
using Frame = World_object_view::Frame;
using Image = World_object_view::Image;
namespace rules = Object_view_rules;

// Numbers are base-10 integers; a text that is not one reads as 0, as does a
// missing attribute.
int number(QDomElement const& element, QString const& attribute)
{
    return element.attribute(attribute).toInt(nullptr, 10);
}

template <class Visit>
void for_each_child(QDomElement const& parent, QString const& tag, Visit visit)
{
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        visit(e);
}

int count_children(QDomElement const& parent, QString const& tag)
{
    int count = 0;
    for_each_child(parent, tag, [&](QDomElement const&) { ++count; });
    return count;
}

std::vector<Frame>* frames_of_type(QString const& type, Data* data)
{
    if (type == "static")
        return &data->static_frames;
    if (type == "movement")
        return &data->movement_frames;
    if (type == "rotation")
        return &data->rotation_frames;
    return nullptr;
}

} // namespace

Object_view_file_reader::Object_view_file_reader(boost::filesystem::path const& path)
    : path_(path)
    , file_(Tovrik::Filesystem::qt_path(path))
{
}

void Object_view_file_reader::fail(QDomNode const& node, QString const& what) const
{
    throw QXmlParseException(file_ + ": " + what, node.columnNumber(), node.lineNumber(), QString(), file_);
}

template <class Convert>
auto Object_view_file_reader::name_from(QDomElement const& element, QString const& attribute, Convert convert) const
{
    QString const name = element.attribute(attribute);
    try {
        return convert(name);
    } catch (std::invalid_argument const&) {
        fail(element, QString("unknown %1 \"%2\"").arg(attribute, name));
    }
}

World_object_view::Data Object_view_file_reader::read() const
{
    QDomDocument document;
    try {
        Tovrik::Qt::load(path_, &document);
    } catch (QXmlParseException const& e) {
        throw QXmlParseException(file_ + ": " + e.message(), e.columnNumber(), e.lineNumber(), QString(), file_);
    }
    QDomElement const root = document.documentElement();

    Data data;
    // The id is the file name up to its last dot, so "a.b.xml" is "a.b".
    QString const file_name = QString::fromStdString(path_.filename().string());
    int const dot = file_name.lastIndexOf('.');
    data.id = dot < 0 ? file_name : file_name.left(dot);
    data.name = root.attribute("Name").toStdString();
    data.description = root.attribute("Description").toStdString();
    data.place = name_from(root, "Place", &Dependency_manager::place_from_str);
    data.size = QSize(number(root, "Width"), number(root, "Height"));
    if (!rules::footprint_fits(data.size))
        fail(root, QString("footprint %1 x %2 is not between 1 x 1 and %3 x %3")
                       .arg(data.size.width())
                       .arg(data.size.height())
                       .arg(World_object_view::max_footprint_side));
    assign(&data.passability, data.size, yes);
    read_passability(root, &data);
    for_each_child(root, "Animation", [&](QDomElement const& animation) { read_animation(animation, &data); });
    if (data.static_frames.empty())
        fail(root, "no static animation");
    return data;
}

QPoint Object_view_file_reader::read_cell(QDomElement const& cell, QSize const& footprint) const
{
    QPoint const position(number(cell, "X"), number(cell, "Y"));
    if (!rules::cell_fits(position, footprint))
        fail(cell, QString("cell (%1, %2) lies outside the footprint").arg(position.x()).arg(position.y()));
    return position;
}

void Object_view_file_reader::read_passability(QDomElement const& root, Data* data) const
{
    for_each_child(root.firstChildElement("PassabilityMatrix"), "Cell", [&](QDomElement const& cell) {
        QPoint const position = read_cell(cell, data->size);
        set(&data->passability, position, name_from(cell, "Passability", &Dependency_manager::passability_from_str));
    });
}

void Object_view_file_reader::read_animation(QDomElement const& animation, Data* data) const
{
    std::vector<Frame>* frames = frames_of_type(animation.attribute("Type"), data);
    if (!frames)
        return;
    int const count = count_children(animation, "Frame");
    if (!rules::frame_count_fits(std::size_t(count)))
        fail(animation, QString("more than %1 frames").arg(World_object_view::max_frames));
    // A second animation of one type replaces the first one's frames.
    Frame empty;
    empty.images.assign(std::size_t(data->size.width()),
                        std::vector<std::vector<Image>>(std::size_t(data->size.height())));
    std::vector<Frame> read(std::size_t(count), empty);
    std::size_t i = 0;
    for_each_child(animation, "Frame", [&](QDomElement const& frame) { read_frame(frame, data, &read[i++]); });
    *frames = std::move(read);
}

void Object_view_file_reader::read_frame(QDomElement const& element, Data* data, Frame* frame) const
{
    frame->delay = number(element, "Delay");
    if (!rules::delay_is_valid(frame->delay))
        fail(element, QString("negative delay %1").arg(frame->delay));
    for_each_child(element.firstChildElement("ImagesMatrix"), "Cell", [&](QDomElement const& cell) {
        QPoint const position = read_cell(cell, data->size);
        auto& pieces = frame->images[std::size_t(position.x())][std::size_t(position.y())];
        for_each_child(cell, "Image", [&](QDomElement const& image) { pieces.push_back(read_image(image, data)); });
    });
}

World_object_view::Image Object_view_file_reader::read_image(QDomElement const& element, Data* data) const
{
    Image image;
    image.path = element.attribute("Path");
    // Only an explicit "0" is unmirrored: a piece without the attribute is mirrored.
    image.mirror = element.attribute("Mirror") != "0";
    image.rect = QRect(number(element, "RectLeft"), number(element, "RectTop"), number(element, "RectWidth"),
                       number(element, "RectHeight"));
    if (!rules::rect_is_valid(image.rect))
        fail(element, "negative picture rectangle");
    image.offset = QPoint(number(element, "OffsetX"), number(element, "OffsetY"));
    for_each_child(element, "Dependency", [&](QDomElement const& dependency) {
        World_object_view::Image_dependency entry;
        entry.name = dependency.attribute("Name");
        for_each_child(dependency, "Value", [&](QDomElement const& value) { entry.values.push_back(value.text()); });
        auto& names = data->dependencies_names;
        if (std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(entry.name);
        image.dependencies.push_back(std::move(entry));
    });
    return image;
}

} // namespace Korvane

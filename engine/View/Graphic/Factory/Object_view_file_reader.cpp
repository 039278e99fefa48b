/*
 * Reads an object view XML file into World_object_view::Data with a streaming reader. read loads
 * the whole file and takes the id from the file name. It then descends through the root, the
 * passability matrix, the animations, frames, image cells, pieces and dependencies, each step
 * reading its attributes and children in document order. Limits from Object_view_rules are checked
 * as values arrive, and elements that are not recognised are skipped. A broken limit or an unknown
 * name goes through fail_here, which first drains the stream so that a malformed document reports
 * its syntax error instead.
 */
#include <engine/View/Graphic/Factory/Object_view_file_reader.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Object_view_rules.h>
#include <engine/Model/Matrix.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QXmlParseException>

#include <algorithm>
#include <stdexcept>

namespace Korvane {
namespace {

using Data = World_object_view::Data;
using Frame = World_object_view::Frame;
using Image = World_object_view::Image;
namespace rules = Object_view_rules;

// The type must match exactly. Any other text, including a missing type, gives null, and the
// caller skips that animation.
std::vector<Frame>* frames_of_type(QStringView type, Data* data)
{
    if (type == u"static")
        return &data->static_frames;
    if (type == u"movement")
        return &data->movement_frames;
    if (type == u"rotation")
        return &data->rotation_frames;
    return nullptr;
}

} // namespace

Object_view_file_reader::Object_view_file_reader(boost::filesystem::path const& path)
    : path_(path)
    , file_(Tovrik::Filesystem::qt_path(path))
{
}

void Object_view_file_reader::fail(QString const& what, qint64 line, qint64 column) const
{
    // Every failure is raised as QXmlParseException with the file's name in front of the message,
    // which is_lasting_failure counts as lasting.
    throw QXmlParseException(file_ + ": " + what, int(column), int(line), QString(), file_);
}

void Object_view_file_reader::fail_here(QString const& what)
{
    // The position is taken before draining, because reading on moves it.
    qint64 const line = reader_.lineNumber();
    qint64 const column = reader_.columnNumber();
    // Draining lets a syntax error anywhere later in the file take precedence: a document that is
    // also malformed reports the parser's error and position, not the broken rule.
    while (!reader_.atEnd())
        reader_.readNext();
    if (reader_.hasError())
        fail(reader_.errorString(), reader_.lineNumber(), reader_.columnNumber());
    fail(what, line, column);
}

template <class Visit>
void Object_view_file_reader::for_each_child(QString const& tag, Visit visit)
{
    // readNextStartElement returns false at the parent's end tag, so the loop stops at the end of
    // the current element. Other children are skipped whole, with their descendants.
    while (reader_.readNextStartElement()) {
        if (reader_.name() == tag)
            visit();
        else
            reader_.skipCurrentElement();
    }
}

// Numbers are base-10 integers; a text that is not one reads as 0, as does a
// missing attribute.
int Object_view_file_reader::number(QString const& attribute) const
{
    return reader_.attributes().value(attribute).toInt(nullptr, 10);
}

template <class Convert>
auto Object_view_file_reader::name_from(QString const& attribute, Convert convert)
{
    QString const name = reader_.attributes().value(attribute).toString();
    try {
        // The converters signal an unknown name with std::invalid_argument. It becomes a parse
        // error at this element, and fail_here never returns.
        return convert(name);
    } catch (std::invalid_argument const&) {
        fail_here(QString("unknown %1 \"%2\"").arg(attribute, name));
    }
}

World_object_view::Data Object_view_file_reader::read()
{
    std::vector<char> bytes;
    // The whole file is loaded first, so a failure to read it raises the file error before any
    // parsing.
    Tovrik::Filesystem::load_file(path_, &bytes);
    reader_.addData(QByteArray(bytes.data(), qsizetype(bytes.size())));
    reader_.setNamespaceProcessing(false);

    Data data;
    // The id is the file name up to its last dot, so "a.b.xml" is "a.b".
    QString const file_name = QString::fromStdString(path_.filename().string());
    int const dot = file_name.lastIndexOf('.');
    // A name without a dot is used whole.
    data.id = dot < 0 ? file_name : file_name.left(dot);
    // The root element's tag is not checked.
    if (reader_.readNextStartElement())
        read_root(&data);
    // Draining after the root element catches syntax errors that follow it.
    while (!reader_.atEnd())
        reader_.readNext();
    if (reader_.hasError())
        fail(reader_.errorString(), reader_.lineNumber(), reader_.columnNumber());
    return data;
}

void Object_view_file_reader::read_root(Data* data)
{
    data->name = reader_.attributes().value("Name").toString().toStdString();
    data->description = reader_.attributes().value("Description").toString().toStdString();
    // An unknown place stops the read.
    data->place = name_from("Place", &Dependency_manager::place_from_str);
    data->size = QSize(number("Width"), number("Height"));
    if (!rules::footprint_fits(data->size))
        fail_here(QString("footprint %1 x %2 is not between 1 x 1 and %3 x %3")
                      .arg(data->size.width())
                      .arg(data->size.height())
                      .arg(World_object_view::max_footprint_side));
    // Every cell starts as yes, so cells that the matrix does not list keep that value.
    assign(&data->passability, data->size, yes);
    bool passability_read = false;
    while (reader_.readNextStartElement()) {
        // Only the first passability matrix counts.
        if (reader_.name() == u"PassabilityMatrix" && !passability_read) {
            passability_read = true;
            read_passability(data);
        } else if (reader_.name() == u"Animation") {
            read_animation(data);
        } else {
            reader_.skipCurrentElement();
        }
    }
}

QPoint Object_view_file_reader::read_cell(QSize const& footprint)
{
    QPoint const position(number("X"), number("Y"));
    // The passability and images matrices are sized from the footprint, so checking the cell first
    // keeps set and the images index in range.
    if (!rules::cell_fits(position, footprint))
        fail_here(QString("cell (%1, %2) lies outside the footprint").arg(position.x()).arg(position.y()));
    return position;
}

void Object_view_file_reader::read_passability(Data* data)
{
    for_each_child("Cell", [&] {
        QPoint const position = read_cell(data->size);
        set(&data->passability, position, name_from("Passability", &Dependency_manager::passability_from_str));
        // The cell's own content is skipped, so children of a passability cell are ignored.
        reader_.skipCurrentElement();
    });
}

void Object_view_file_reader::read_animation(Data* data)
{
    std::vector<Frame>* frames = frames_of_type(reader_.attributes().value("Type"), data);
    if (!frames) {
        reader_.skipCurrentElement();
        return;
    }
    // A second animation of one type replaces the first one's frames.
    std::vector<Frame> read;
    for_each_child("Frame", [&] {
        // The limit is checked with the count the new frame would bring, before the frame is read,
        // so the read stops at the first frame too many.
        if (!rules::frames_fit(read.size() + 1, data->size))
            fail_here(QString("frames of more than %1 footprint cells in all").arg(World_object_view::max_animation_cells));
        read.emplace_back();
        read_frame(data, &read.back());
    });
    *frames = std::move(read);
}

void Object_view_file_reader::read_frame(Data* data, Frame* frame)
{
    // The delay is checked before any images are read.
    frame->delay = number("Delay");
    if (!rules::delay_is_valid(frame->delay))
        fail_here(QString("negative delay %1").arg(frame->delay));
    // The grid is sized width by height before any cell is read. A frame without an images matrix
    // therefore still has an empty list for each cell, and read_images can index by the checked
    // position.
    frame->images.assign(std::size_t(data->size.width()), std::vector<std::vector<Image>>(std::size_t(data->size.height())));
    bool images_read = false;
    for_each_child("ImagesMatrix", [&] {
        // Only the first images matrix counts.
        if (images_read) {
            reader_.skipCurrentElement();
            return;
        }
        images_read = true;
        read_images(data, frame);
    });
}

void Object_view_file_reader::read_images(Data* data, Frame* frame)
{
    for_each_child("Cell", [&] {
        QPoint const position = read_cell(data->size);
        auto& pieces = frame->images[std::size_t(position.x())][std::size_t(position.y())];
        // Pieces of a cell that is listed twice are appended to the same list.
        for_each_child("Image", [&] { pieces.push_back(read_image(data)); });
    });
}

World_object_view::Image Object_view_file_reader::read_image(Data* data)
{
    Image image;
    QXmlStreamAttributes const attributes = reader_.attributes();
    image.path = attributes.value("Path").toString();
    // Only an explicit "0" is unmirrored: a piece without the attribute is mirrored.
    image.mirror = attributes.value("Mirror") != u"0";
    image.rect = QRect(number("RectLeft"), number("RectTop"), number("RectWidth"), number("RectHeight"));
    // A bad rectangle stops the read before the offset and dependencies are read.
    if (!rules::rect_is_valid(image.rect))
        fail_here("negative picture rectangle");
    image.offset = QPoint(number("OffsetX"), number("OffsetY"));
    for_each_child("Dependency", [&] {
        image.dependencies.push_back(read_dependency());
        // Each dependency name enters the view's list once, in the order it first appears across
        // all pieces.
        auto& names = data->dependencies_names;
        QString const& name = image.dependencies.back().name;
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    });
    return image;
}

World_object_view::Image_dependency Object_view_file_reader::read_dependency()
{
    World_object_view::Image_dependency entry;
    entry.name = reader_.attributes().value("Name").toString();
    for_each_child("Value", [&] {
        // IncludeChildElements joins in the text of any child tags and leaves the reader at the
        // Value's end tag, where for_each_child expects it.
        entry.values.push_back(reader_.readElementText(QXmlStreamReader::IncludeChildElements));
    });
    return entry;
}

} // namespace Korvane

/*
 * Turns an object view's data into a DOM document. The root ObjectView element carries the name,
 * description, place and footprint size. A PassabilityMatrix then lists every footprint cell,
 * followed by one Animation element per written animation. The helpers child and cell_element
 * create each element and attach it at once, so the handle they return edits the node already in
 * the tree. write_animation walks frames and cells, and write_image writes each picture with its
 * dependencies. has_images decides whether movement and rotation appear, while static is always
 * written.
 */
#include <engine/View/Graphic/Factory/Object_view_file_writer.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/Model/Matrix.h>

#include <QDomDocument>
#include <QDomElement>

namespace Korvane {
namespace {

using Frame = World_object_view::Frame;
using Image = World_object_view::Image;

// The element is appended before it is returned, so attributes set on the returned handle land in
// the document.
QDomElement child(QDomDocument& document, QDomElement& parent, QString const& tag)
{
    QDomElement element = document.createElement(tag);
    parent.appendChild(element);
    return element;
}

QDomElement cell_element(QDomDocument& document, QDomElement& parent, int x, int y)
{
    QDomElement cell = child(document, parent, "Cell");
    cell.setAttribute("X", x);
    cell.setAttribute("Y", y);
    return cell;
}

void write_image(QDomDocument& document, QDomElement& cell, Image const& image)
{
    QDomElement element = child(document, cell, "Image");
    element.setAttribute("Path", image.path);
    element.setAttribute("Mirror", image.mirror ? "1" : "0");
    element.setAttribute("RectLeft", image.rect.left());
    element.setAttribute("RectTop", image.rect.top());
    // Written as a size rather than an edge: with Qt's inclusive right edge, left 2 and right 5
    // give a width of 4, the rect's own width.
    element.setAttribute("RectWidth", image.rect.right() - image.rect.left() + 1);
    element.setAttribute("RectHeight", image.rect.bottom() - image.rect.top() + 1);
    element.setAttribute("OffsetX", image.offset.x());
    element.setAttribute("OffsetY", image.offset.y());
    for (auto const& entry : image.dependencies) {
        QDomElement dependency = child(document, element, "Dependency");
        dependency.setAttribute("Name", entry.name);
        // Each value becomes its own Value element holding a text node, kept in the order of the
        // list.
        for (QString const& value : entry.values)
            child(document, dependency, "Value").appendChild(document.createTextNode(value));
    }
}

void write_animation(QDomDocument& document, QDomElement& root, QString const& type, std::vector<Frame> const& frames,
                     QSize const& size)
{
    QDomElement animation = child(document, root, "Animation");
    animation.setAttribute("Type", type);
    for (Frame const& frame : frames) {
        QDomElement element = child(document, animation, "Frame");
        element.setAttribute("Delay", frame.delay);
        QDomElement matrix = child(document, element, "ImagesMatrix");
        // Indexes images[x][y] across the full footprint, so each frame needs width columns of
        // height cells, as Object_view_rules::check demands.
        for (int x = 0; x < size.width(); ++x) {
            for (int y = 0; y < size.height(); ++y) {
                QDomElement cell = cell_element(document, matrix, x, y);
                // The Cell element is written even when it holds no picture, so empty cells stay
                // listed.
                for (Image const& image : frame.images[std::size_t(x)][std::size_t(y)])
                    write_image(document, cell, image);
            }
        }
    }
}

} // namespace

// True at the first cell of any frame that holds a picture; no frames, or frames whose cells are
// all empty, give false, and their delays are then not written.
bool has_images(std::vector<Frame> const& frames)
{
    for (Frame const& frame : frames)
        for (auto const& column : frame.images)
            for (auto const& cell : column)
                if (!cell.empty())
                    return true;
    return false;
}

QDomDocument object_view_document(World_object_view::Data const& data)
{
    QDomDocument document;
    // Added first so the serialised text opens with the XML declaration.
    document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = document.createElement("ObjectView");
    document.appendChild(root);
    root.setAttribute("Name", QString::fromStdString(data.name));
    root.setAttribute("Description", QString::fromStdString(data.description));
    root.setAttribute("Place", Dependency_manager::place_to_str(data.place));
    root.setAttribute("Width", data.size.width());
    root.setAttribute("Height", data.size.height());

    QDomElement matrix = child(document, root, "PassabilityMatrix");
    for (int x = 0; x < data.size.width(); ++x) {
        for (int y = 0; y < data.size.height(); ++y) {
            QDomElement cell = cell_element(document, matrix, x, y);
            cell.setAttribute("Passability", Dependency_manager::passability_to_str(get(data.passability, QPoint(x, y))));
        }
    }

    // Written even with no frames, which leaves an empty static Animation element.
    write_animation(document, root, "static", data.static_frames, data.size);
    if (has_images(data.movement_frames))
        write_animation(document, root, "movement", data.movement_frames, data.size);
    if (has_images(data.rotation_frames))
        write_animation(document, root, "rotation", data.rotation_frames, data.size);
    return document;
}

} // namespace Korvane

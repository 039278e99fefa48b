/*
 * Serialises a View_spec into the ObjectView XML document. It writes the header attributes, then a
 * PassabilityMatrix that lists only the cells that are not "yes". Then come each animation's
 * frames, with the image lists of every cell. write_piece emits one Piece, including its named
 * dependency value lists.
 */
#include "View_file.h"

#include "View_spec.h"
#include "Xml_text.h"

namespace Sample_data {

namespace {

// Rect and offset go out as separate integer attributes. Dependencies keep vector order, each name
// with its values as Value children.
void write_piece(QXmlStreamWriter& xml, Piece const& piece)
{
    xml.writeStartElement("Image");
    xml.writeAttribute("Path", piece.path);
    xml.writeAttribute("Mirror", piece.mirror ? "1" : "0");
    xml.writeAttribute("RectLeft", QString::number(piece.rect.left()));
    xml.writeAttribute("RectTop", QString::number(piece.rect.top()));
    xml.writeAttribute("RectWidth", QString::number(piece.rect.width()));
    xml.writeAttribute("RectHeight", QString::number(piece.rect.height()));
    xml.writeAttribute("OffsetX", QString::number(piece.offset.x()));
    xml.writeAttribute("OffsetY", QString::number(piece.offset.y()));
    for (auto const& [name, values] : piece.dependencies) {
        xml.writeStartElement("Dependency");
        xml.writeAttribute("Name", name);
        for (QString const& value : values)
            xml.writeTextElement("Value", value);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

}

QByteArray view_file(View_spec const& view)
{
    Xml_text text;
    QXmlStreamWriter& xml = text.writer();
    xml.writeStartElement("ObjectView");
    xml.writeAttribute("Name", view.name);
    xml.writeAttribute("Description", view.description);
    xml.writeAttribute("Place", view.place);
    xml.writeAttribute("Width", QString::number(view.width));
    xml.writeAttribute("Height", QString::number(view.height));
    xml.writeStartElement("PassabilityMatrix");
    // For example, a 2 x 1 view with footprint "X." writes a single Cell, X=0 Y=0
    // Passability="no". Cell (1,0) is "yes" and is skipped.
    for (int x = 0; x < view.width; ++x)
        for (int y = 0; y < view.height; ++y) {
            // passability() re-splits the footprint string on every call.
            QString const passability = view.passability(x, y);
            if (passability == QLatin1String("yes"))
                continue;
            xml.writeEmptyElement("Cell");
            xml.writeAttribute("X", QString::number(x));
            xml.writeAttribute("Y", QString::number(y));
            xml.writeAttribute("Passability", passability);
        }
    xml.writeEndElement();
    for (View_animation const& animation : view.animations) {
        xml.writeStartElement("Animation");
        xml.writeAttribute("Type", animation.type);
        for (View_frame const& frame : animation.frames) {
            xml.writeStartElement("Frame");
            // A frame without a delay gets no Delay attribute, rather than a 0.
            if (frame.delay)
                xml.writeAttribute("Delay", QString::number(*frame.delay));
            xml.writeStartElement("ImagesMatrix");
            // Cells are written in the vector's own order, with no sorting here.
            for (Cell_pieces const& cell : frame.cells) {
                xml.writeStartElement("Cell");
                xml.writeAttribute("X", QString::number(cell.x));
                xml.writeAttribute("Y", QString::number(cell.y));
                for (Piece const& piece : cell.pieces)
                    write_piece(xml, piece);
                xml.writeEndElement();
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text.finish();
}

}

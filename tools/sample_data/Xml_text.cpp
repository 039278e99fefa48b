/*
 * Wraps a QXmlStreamWriter that writes into the object's own byte array.
 */
#include "Xml_text.h"

namespace Sample_data {

// bytes_ is declared before writer_, so it already exists when writer_ is constructed on its
// address.
Xml_text::Xml_text(int indent)
    : writer_(&bytes_)
{
    writer_.setAutoFormatting(true);
    writer_.setAutoFormattingIndent(indent);
    writer_.writeStartDocument();
}

QByteArray Xml_text::finish()
{
    // Closes any elements still open and the document. Call it once, after all writing.
    writer_.writeEndDocument();
    return bytes_;
}

}

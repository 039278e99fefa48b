#pragma once

#include <QByteArray>
#include <QXmlStreamWriter>

namespace Sample_data {

// An XML document built in memory: UTF-8, with the declaration, indented by the
// given number of spaces per level, LF line ends.
class Xml_text
{
public:
    explicit Xml_text(int indent = 1);

    QXmlStreamWriter& writer() { return writer_; }
    // Ends the document and gives its bytes.
    QByteArray finish();

private:
    QByteArray bytes_;
    QXmlStreamWriter writer_;
};

}

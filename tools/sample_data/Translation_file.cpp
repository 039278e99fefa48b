/*
 * Writes a Qt Linguist TS document with four-space indent. Contexts are first collected in the
 * order of their first message. Each context's messages are then emitted by scanning the whole
 * list again, so the work grows with contexts times messages.
 */
#include "Translation_file.h"

#include "Xml_text.h"

namespace Sample_data {

QByteArray translation_file(QString const& language, std::vector<Translated_message> const& messages)
{
    Xml_text text(4);
    QXmlStreamWriter& xml = text.writer();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", language);
    xml.writeAttribute("sourcelanguage", "en");
    // The linear search keeps first-seen order. For example, messages in contexts A, B, A give the
    // contexts A then B, and the third message is grouped under A beside the first.
    std::vector<QString> contexts;
    for (Translated_message const& m : messages)
        if (std::find(contexts.begin(), contexts.end(), m.context) == contexts.end())
            contexts.push_back(m.context);
    for (QString const& context : contexts) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", context);
        for (Translated_message const& m : messages) {
            if (m.context != context)
                continue;
            xml.writeStartElement("message");
            xml.writeTextElement("source", m.source);
            xml.writeStartElement("translation");
            // An empty translation is marked unfinished. The empty text written after it leaves
            // the element with no content.
            if (m.translation.isEmpty())
                xml.writeAttribute("type", "unfinished");
            xml.writeCharacters(m.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return text.finish();
}

}

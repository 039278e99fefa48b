#include <tovrik_qt/Xml_documents.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Replacing_file.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QByteArray>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlParseException>

#include <vector>

namespace Tovrik::Qt {

void load(wpath const& path, QDomDocument* document)
{
    std::vector<char> bytes;
    Filesystem::load_file(path, &bytes);
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(QByteArray(bytes.data(), qsizetype(bytes.size())), &message, &line, &column)) {
        QString const file = Filesystem::qt_path(path);
        throw QXmlParseException(file + QStringLiteral(": ") + message, column, line, QString(), file);
    }
}

// The text is made whole before it is written: the document flushes its stream at
// the end of every line, which would take a write of its own into the file.
void save(wpath const& path, QDomDocument const& document)
{
    QByteArray text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    document.save(stream, 1);
    stream.flush();
    Filesystem::Replacing_file file(path);
    file.write(text);
    file.commit();
}

}

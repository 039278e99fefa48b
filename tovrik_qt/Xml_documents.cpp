#include <tovrik_qt/Xml_documents.h>

#include <tovrik/Filesystem/Empty_filesystem_error.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlParseException>

namespace Tovrik::Qt {

void load(wpath const& path, QDomDocument* document)
{
    QFile file(Filesystem::qt_path(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Filesystem::empty_filesystem_error();
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(&file, &message, &line, &column))
        throw QXmlParseException(message, column, line);
}

// QSaveFile writes beside the target and renames only after every write and
// the close succeeded, so a failed save never truncates the old file. Unbuffered,
// because a failure while commit writes out Qt's buffer goes unreported and the
// short file replaces the old one.
void save(wpath const& path, QDomDocument const& document)
{
    QSaveFile file(Filesystem::qt_path(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Filesystem::empty_filesystem_error();
    QTextStream stream(&file);
    document.save(stream, 1);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit())
        throw Filesystem::empty_filesystem_error();
}

}

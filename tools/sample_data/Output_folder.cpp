#include "Output_folder.h"

#include "Generation_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSet>

namespace Sample_data {

namespace {

QString const manifest_name = QStringLiteral(".generated");

bool holds_bytes(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    return file.readAll() == bytes;
}

void save_if_changed(QString const& path, QByteArray const& bytes)
{
    if (holds_bytes(path, bytes))
        return;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw Generation_error(QStringLiteral("cannot create the folder of %1").arg(path));
    QSaveFile file(path);
    // Unbuffered: a buffered last write that fails is not seen by commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        throw Generation_error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QStringList read_manifest(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An entry of an old manifest is removed only if it names a file inside the root.
bool is_inside(QString const& relative)
{
    return !relative.isEmpty() && !QDir::isAbsolutePath(relative)
        && !QDir::cleanPath(relative).startsWith(QLatin1String(".."));
}

}

Output_folder::Output_folder(QString root)
    : root_(QDir::cleanPath(std::move(root)))
{
}

QString Output_folder::absolute(QString const& relative) const
{
    return root_ + QLatin1Char('/') + relative;
}

void Output_folder::write(QString const& relative, QByteArray const& bytes)
{
    save_if_changed(absolute(relative), bytes);
    written_.append(relative);
}

void Output_folder::write_image(QString const& relative, QImage const& image, char const* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw Generation_error(QStringLiteral("cannot encode %1").arg(absolute(relative)));
    write(relative, bytes);
}

void Output_folder::finish()
{
    QString const manifest = absolute(manifest_name);
    QStringList sorted = written_;
    sorted.sort();
    QSet<QString> const current(sorted.cbegin(), sorted.cend());
    for (QString const& old : read_manifest(manifest))
        if (is_inside(old) && !current.contains(old))
            QFile::remove(absolute(old));
    save_if_changed(manifest, sorted.join(QLatin1Char('\n')).toUtf8() + '\n');
}

}

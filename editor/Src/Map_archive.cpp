#include <editor/Src/Map_archive.h>

#include <editor/Src/Export_error.h>

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {

[[noreturn]] void fail(zip_t* archive, QString const& archive_path)
{
    QString const reason = QString::fromUtf8(zip_strerror(archive));
    zip_discard(archive);
    throw Export_error(archive_path, reason);
}

}

void make_map_archive(QString const& map_path, QString const& archive_path)
{
    QFile map_file(map_path);
    if (!map_file.open(QIODevice::ReadOnly))
        throw Export_error(map_path, map_file.errorString());
    QByteArray const bytes = map_file.readAll();
    if (map_file.error() != QFileDevice::NoError)
        throw Export_error(map_path, map_file.errorString());

    int error = 0;
    QByteArray const archive_name = QFile::encodeName(archive_path);
    zip_t* const archive = zip_open(archive_name.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        QString const message = QString::fromUtf8(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw Export_error(archive_path, message);
    }
    // libzip reads the buffer only at zip_close, which the bytes outlive.
    zip_source_t* const source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        fail(archive, archive_path);
    QByteArray const entry_name = QFileInfo(map_path).fileName().toUtf8();
    zip_int64_t const entry = zip_file_add(archive, entry_name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (entry < 0) {
        zip_source_free(source);
        fail(archive, archive_path);
    }
    // The fastest deflate level: a full map zips in a few milliseconds instead of tens,
    // for a slightly larger archive.
    if (zip_set_file_compression(archive, zip_uint64_t(entry), ZIP_CM_DEFLATE, 1) < 0)
        fail(archive, archive_path);
    // The archive is written to a temporary file and renamed into place here.
    if (zip_close(archive) < 0)
        fail(archive, archive_path);
}

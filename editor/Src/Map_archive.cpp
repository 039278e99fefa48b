#include <editor/Src/Map_archive.h>

#include <editor/Src/Export_error.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <QFileInfo>

#include <zip.h>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

struct Source_release {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source_ptr = std::unique_ptr<zip_source_t, Source_release>;

// An error of our own, which holds its text until it goes.
struct Zip_error {
    Zip_error() { zip_error_init(&error); }
    ~Zip_error() { zip_error_fini(&error); }
    Zip_error(Zip_error const&) = delete;
    Zip_error& operator=(Zip_error const&) = delete;

    zip_error_t error;
};

[[noreturn]] void zip_failed(QString const& archive_path, zip_error_t* error)
{
    throw Export_error(archive_path, QString::fromUtf8(zip_error_strerror(error)));
}

[[noreturn]] void archive_failed(zip_t* archive, QString const& archive_path)
{
    QString const reason = QString::fromUtf8(zip_strerror(archive));
    zip_discard(archive);
    throw Export_error(archive_path, reason);
}

std::vector<char> written_bytes(zip_source_t* memory, QString const& archive_path)
{
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_source_stat(memory, &status) < 0 || zip_source_open(memory) < 0)
        zip_failed(archive_path, zip_source_error(memory));
    std::vector<char> bytes(static_cast<std::size_t>(status.size));
    zip_int64_t const read = zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    if (read != static_cast<zip_int64_t>(bytes.size()))
        zip_failed(archive_path, zip_source_error(memory));
    return bytes;
}

// The permission bits of the saved map, which its entry carries: libzip would give an
// entry made from memory 0666, and an unpacked map would be writable by anyone.
mode_t permissions_of(Tovrik::Filesystem::wpath const& map_path)
{
    struct stat status {};
    if (::stat(map_path.c_str(), &status) != 0)
        throw Tovrik::Filesystem::file_error("make_map_archive", map_path, errno);
    return status.st_mode & 0777;
}

// The archive is made in memory, so that it reaches the disk as every file the editor
// saves does, whole or not at all.
std::vector<char> zipped(std::vector<char> const& content, QByteArray const& entry_name, mode_t permissions,
                         QString const& archive_path)
{
    Zip_error error;
    Source_ptr const memory(zip_source_buffer_create(nullptr, 0, 0, &error.error));
    if (!memory)
        zip_failed(archive_path, &error.error);
    zip_t* const archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error.error);
    if (!archive)
        zip_failed(archive_path, &error.error);
    // The archive lets go of the memory at its close; the bytes are read after that.
    zip_source_keep(memory.get());
    // libzip reads the content only at zip_close, which the content outlives.
    zip_source_t* const source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (!source)
        archive_failed(archive, archive_path);
    zip_int64_t const entry = zip_file_add(archive, entry_name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (entry < 0) {
        zip_source_free(source);
        archive_failed(archive, archive_path);
    }
    // Unpackers read a Unix entry's type and permissions from the upper half.
    zip_uint32_t const attributes = zip_uint32_t(S_IFREG | permissions) << 16;
    // The fastest deflate level: a full map zips in a few milliseconds instead of tens,
    // for a slightly larger archive.
    if (zip_file_set_external_attributes(archive, zip_uint64_t(entry), 0, ZIP_OPSYS_UNIX, attributes) < 0
        || zip_set_file_compression(archive, zip_uint64_t(entry), ZIP_CM_DEFLATE, 1) < 0 || zip_close(archive) < 0)
        archive_failed(archive, archive_path);
    return written_bytes(memory.get(), archive_path);
}

}

void make_map_archive(QString const& map_path, QString const& archive_path)
{
    using Tovrik::Filesystem::from_qt_path;
    std::vector<char> content;
    Tovrik::Filesystem::load_file(from_qt_path(map_path), &content);
    std::vector<char> const archive =
        zipped(content, QFileInfo(map_path).fileName().toUtf8(), permissions_of(from_qt_path(map_path)), archive_path);
    Tovrik::Filesystem::save_file(from_qt_path(archive_path), archive);
}

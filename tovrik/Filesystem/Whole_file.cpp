#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Replacing_file.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik::Filesystem {

namespace {

char const loading_helper[] = "Tovrik::Filesystem::load_file";

void write_whole_file(wpath const& path, char const* bytes, std::size_t size)
{
    Replacing_file file(path);
    file.write(bytes, static_cast<qint64>(size));
    file.commit();
}

// What a look (stat, fstat) found, given its result. A folder, or anything else that is
// not a regular file, has no content to read: a FIFO or a device could keep a reader
// waiting for ever, or never come to an end.
void check_regular(wpath const& path, int look, struct stat const& status)
{
    if (look != 0)
        throw file_error(loading_helper, path, errno);
    if (S_ISDIR(status.st_mode))
        throw file_error(loading_helper, path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw file_error(loading_helper, path, not_a_regular_file());
}

// The file is looked at before it is opened, as opening a device may already act on
// it and opening a FIFO waits for a writer; and it is opened without waiting and
// looked at again, should another file have taken its name in between. Regular files
// are read alike either way. *opened is what the look at the opened file found.
int open_regular(wpath const& path, struct stat* opened)
{
    check_regular(path, ::stat(path.c_str(), opened), *opened);
    int const descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw file_error(loading_helper, path, errno);
    try {
        check_regular(path, ::fstat(descriptor, opened), *opened);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    return descriptor;
}

}

int open_for_reading(wpath const& path)
{
    struct stat opened {};
    return open_regular(path, &opened);
}

namespace {

class Read_descriptor {
public:
    explicit Read_descriptor(wpath const& path)
        : path_(path)
        , descriptor_(open_regular(path, &opened_))
    {
    }
    ~Read_descriptor() { ::close(descriptor_); }
    Read_descriptor(Read_descriptor const&) = delete;
    Read_descriptor& operator=(Read_descriptor const&) = delete;

    // To the end of the file, however long it has grown since it was opened. Room for
    // the size it had when it was opened is made first: a file far larger than memory
    // fails at once, before any of it is read.
    std::vector<char> read_all() const
    {
        std::vector<char> bytes;
        bytes.reserve(static_cast<std::size_t>(opened_.st_size));
        std::array<char, 65536> chunk;
        for (;;) {
            ssize_t const count = ::read(descriptor_, chunk.data(), chunk.size());
            if (count == 0)
                return bytes;
            if (count > 0)
                bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
            else if (errno != EINTR)
                fail(errno);
        }
    }

private:
    [[noreturn]] void fail(int system_error) const { throw file_error(loading_helper, path_, system_error); }

    wpath const& path_;
    // What the look at the opened file found: made before descriptor_, whose making
    // fills it.
    struct stat opened_ {};
    int const descriptor_;
};

}

void save_file(wpath const& path, std::string const& data)
{
    write_whole_file(path, data.data(), data.size());
}

void save_file(wpath const& path, std::vector<char> const& data)
{
    write_whole_file(path, data.data(), data.size());
}

void copy_whole_file(wpath const& from, wpath const& to)
{
    std::vector<char> bytes;
    load_file(from, &bytes);
    save_file(to, bytes);
}

void load_file(wpath const& path, std::vector<char>* data)
{
    *data = Read_descriptor(path).read_all();
}

void load_file(wpath const& path, std::string* data)
{
    std::vector<char> const bytes = Read_descriptor(path).read_all();
    data->assign(bytes.begin(), bytes.end());
}

}

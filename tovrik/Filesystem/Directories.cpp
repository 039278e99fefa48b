#include <tovrik/Filesystem/Directories.h>

#include <tovrik/Filesystem/File_error.h>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace Tovrik::Filesystem {

namespace fs = boost::filesystem;

namespace {

char const making_helper[] = "Tovrik::Filesystem::make_folder";

bool is_folder(wpath const& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}

void copy_directory(wpath const& from, wpath const& to)
{
    fs::create_directory(to);
    for (fs::directory_entry const& entry : fs::directory_iterator(from)) {
        wpath const target = to / entry.path().filename();
        if (fs::is_directory(entry.status()))
            // Qualified: boost's own copy_directory is found through the path argument.
            Filesystem::copy_directory(entry.path(), target);
        else
            fs::copy_file(entry.path(), target);
    }
}

// Each folder is made by its own call, so that the error names the one that failed,
// not the last of the path.
void make_folder(wpath const& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (!S_ISDIR(status.st_mode))
            throw file_error(making_helper, folder, ENOTDIR);
        return;
    }
    if (errno != ENOENT)
        throw file_error(making_helper, folder, errno);
    wpath const parent = folder.parent_path();
    if (!parent.empty())
        make_folder(parent);
    if (::mkdir(folder.c_str(), 0777) != 0) {
        int const error = errno;
        // Made meanwhile by someone else: as good as made here.
        if (error != EEXIST || !is_folder(folder))
            throw file_error(making_helper, folder, error);
    }
}

void clear_directory(wpath const& dir)
{
    // Listed first so that removing never races the directory iteration.
    std::vector<wpath> entries;
    for (fs::directory_entry const& entry : fs::directory_iterator(dir))
        entries.push_back(entry.path());
    for (wpath const& entry : entries)
        fs::remove_all(entry);
}

}

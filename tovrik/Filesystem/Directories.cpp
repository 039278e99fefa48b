#include <tovrik/Filesystem/Directories.h>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <vector>

namespace Tovrik::Filesystem {

namespace fs = boost::filesystem;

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

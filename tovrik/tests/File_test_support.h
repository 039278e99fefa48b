#pragma once

// Helpers shared by the file tests of both utility libraries.

#include <boost/filesystem.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/capability.h>
#include <locale>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace Tovrik::Test {

namespace fs = boost::filesystem;

// Checks that action throws the helpers' file error: it names the file and gives
// the system's reason, the error number expected when one is given; never a reason
// of value 0, which reads "Success".
inline void expect_file_error(std::function<void()> const& action, fs::path const& file, int expected = 0)
{
    try {
        action();
        ADD_FAILURE() << "no filesystem_error thrown for " << file;
    } catch (fs::filesystem_error const& error) {
        EXPECT_NE(error.code().value(), 0) << error.what();
        EXPECT_EQ(error.path1(), file) << error.what();
        if (expected != 0) {
            EXPECT_EQ(error.code(), boost::system::error_code(expected, boost::system::system_category()))
                << error.what();
        }
    }
}

// As above, with a reason of the helpers' own (not_a_regular_file(), ...).
inline void expect_file_error(std::function<void()> const& action, fs::path const& file,
                              boost::system::error_code const& expected)
{
    try {
        action();
        ADD_FAILURE() << "no filesystem_error thrown for " << file;
    } catch (fs::filesystem_error const& error) {
        EXPECT_EQ(error.path1(), file) << error.what();
        EXPECT_EQ(error.code(), expected) << error.what();
    }
}

// A file that is neither a regular file nor a folder, made in a folder, and a symbolic
// link to it beside it.
struct Special_file {
    char const* name;
    fs::path path;
    fs::path link;
    fs::file_type type;
};

// A FIFO and, where this process may make one (root), a character device node of the
// kind of /dev/null; never one of the system's own nodes.
inline std::vector<Special_file> special_files(fs::path const& folder)
{
    std::vector<Special_file> made;
    auto const add = [&](char const* name, fs::file_type type) {
        made.push_back({name, folder / name, folder / (std::string("link_to_") + name), type});
        fs::create_symlink(name, made.back().link);
    };
    if (::mkfifo((folder / "fifo").c_str(), 0666) == 0)
        add("fifo", fs::fifo_file);
    if (::mknod((folder / "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        add("device", fs::character_file);
    EXPECT_FALSE(made.empty()) << "no FIFO in " << folder;
    return made;
}

// A fresh folder, removed with everything in it at the end of the test.
class Temp_folder
{
public:
    fs::path path() const { return fs::path(folder_.path().toStdString()); }
    fs::path operator/(std::string const& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

// Read independently of the code under test.
inline std::string file_bytes(fs::path const& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void write_bytes(fs::path const& path, std::string const& bytes)
{
    std::ofstream(path.string(), std::ios::binary) << bytes;
}

inline int entry_count(fs::path const& folder)
{
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A fresh folder holding one old file, which a save that fails must leave as it was,
// and alone.
struct Old_file {
    Old_file() { write_bytes(target, "old map"); }

    void expect_kept_alone() const
    {
        EXPECT_EQ(file_bytes(target), "old map");
        EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
    }

    Temp_folder folder;
    fs::path const target = folder / "world.map";
};

// Makes every write beyond max_bytes fail (EFBIG), even for root, for the
// lifetime of the object: a disk that fills up in the middle of a save.
class File_size_limit
{
public:
    explicit File_size_limit(rlim_t max_bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = max_bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~File_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    File_size_limit(File_size_limit const&) = delete;
    File_size_limit& operator=(File_size_limit const&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// Runs with the plain C locale, where a narrow string says nothing of its
// encoding, and restores the previous locale afterwards.
class C_locale
{
public:
    C_locale()
        : saved_c_(std::setlocale(LC_ALL, nullptr))
        , saved_global_(std::locale::global(std::locale::classic()))
    {
        std::setlocale(LC_ALL, "C");
    }
    ~C_locale()
    {
        std::locale::global(saved_global_);
        std::setlocale(LC_ALL, saved_c_.c_str());
    }
    C_locale(C_locale const&) = delete;
    C_locale& operator=(C_locale const&) = delete;

private:
    std::string saved_c_;
    std::locale saved_global_;
};

// Folders that no save can write into, even as root.
inline std::vector<fs::path> unwritable_targets(fs::path const& folder)
{
    write_bytes(folder / "plain_file", "x");
    return {folder / "missing_folder" / "target", folder / "plain_file" / "target",
            fs::path("/proc/tovrik_no_such_entry")};
}

// For the lifetime of the object the calling thread, even as root, cannot override
// file permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH): files and folders that
// are not writable or readable are not, to it. The power comes back at the end.
class No_permission_override
{
public:
    No_permission_override()
    {
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, lowered);
    }
    ~No_permission_override() { syscall(SYS_capset, &header_, saved_); }
    No_permission_override(No_permission_override const&) = delete;
    No_permission_override& operator=(No_permission_override const&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// Nothing can be made in the folder for the lifetime of the object, even by root.
class Read_only_folder
{
public:
    explicit Read_only_folder(fs::path const& folder)
        : folder_(folder)
        , saved_(fs::status(folder).permissions())
    {
        fs::permissions(folder_, fs::owner_read | fs::owner_exe | fs::group_read | fs::group_exe | fs::others_read
                                     | fs::others_exe);
    }
    ~Read_only_folder() { fs::permissions(folder_, saved_); }
    Read_only_folder(Read_only_folder const&) = delete;
    Read_only_folder& operator=(Read_only_folder const&) = delete;

private:
    fs::path folder_;
    fs::perms saved_;
    No_permission_override const no_override_;
};

// Entries of the folder whose names begin with the file's name and go on: what a
// save could leave of its new file beside the file.
inline std::vector<std::string> leftovers_beside(fs::path const& file)
{
    std::vector<std::string> found;
    std::string const name = file.filename().string();
    for (fs::directory_iterator it(file.parent_path()), end; it != end; ++it) {
        std::string const entry = it->path().filename().string();
        if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0)
            found.push_back(entry);
    }
    return found;
}

}

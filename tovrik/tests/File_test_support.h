#pragma once

// Helpers shared by the file tests of both utility libraries.

#include <boost/filesystem.hpp>
#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <clocale>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace Tovrik::Test {

namespace fs = boost::filesystem;

// Checks that action throws the helpers' own empty error: no message, value 0
// in the system category, no path.
inline void expect_empty_filesystem_error(std::function<void()> const& action)
{
    try {
        action();
        ADD_FAILURE() << "no filesystem_error thrown";
    } catch (fs::filesystem_error const& error) {
        EXPECT_EQ(error.code().value(), 0);
        EXPECT_EQ(error.code().category(), boost::system::system_category());
        EXPECT_TRUE(error.path1().empty());
        EXPECT_TRUE(error.path2().empty());
    }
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

}

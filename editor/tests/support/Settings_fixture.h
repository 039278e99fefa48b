#pragma once

// A program folder laid out like a build tree (<root>/editor/Release) with a settings
// file of the test's choosing beside the program, as the editor is shipped.

#include <editor/Src/Config.h>

#include <boost/filesystem.hpp>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace Editor_test {

namespace fs = boost::filesystem;

inline fs::path data_file(std::string const& name)
{
    return fs::path(KORVANE_TEST_DATA) / name;
}

inline std::string file_text(fs::path const& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void write_text(fs::path const& path, std::string const& text)
{
    std::ofstream(path.string(), std::ios::binary) << text;
}

class Settings_fixture {
public:
    // shipped: a file of tests/data copied beside the program as its default settings.
    explicit Settings_fixture(std::string const& shipped = "config/Config.xml",
                              std::string const& program_folder_name = "Release")
    {
        folders_.program_folder = root() / "editor" / program_folder_name;
        folders_.user_data_folder = root() / "home";
        fs::create_directories(folders_.program_folder);
        fs::create_directories(folders_.user_data_folder);
        if (!shipped.empty())
            fs::copy_file(data_file(shipped), folders_.program_folder / "Config.xml");
    }

    fs::path root() const { return fs::path(folder_.path().toStdString()); }
    Program_folders const& folders() const { return folders_; }
    fs::path shipped_file() const { return folders_.program_folder / "Config.xml"; }
    std::unique_ptr<Config> read() const { return std::make_unique<Config>(folders_); }

private:
    QTemporaryDir folder_;
    Program_folders folders_;
};

}

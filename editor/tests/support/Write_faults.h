#pragma once

// The three ways a save meets a folder it cannot write into: the disk fills up in the
// middle of the write, the folder may not be written, the folder is not there (and
// cannot be made). Each writer's failure table runs over them.

#include <tovrik/tests/File_test_support.h>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <QString>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Editor_test {

namespace fs = boost::filesystem;

enum class Write_fault { full_disk, read_only_folder, missing_folder };

struct Write_fault_case {
    char const* name;
    Write_fault fault;
};

inline void PrintTo(Write_fault_case const& c, std::ostream* os) { *os << c.name; }

inline std::vector<Write_fault_case> write_fault_cases()
{
    return {{"full_disk", Write_fault::full_disk},
            {"read_only_folder", Write_fault::read_only_folder},
            {"missing_folder", Write_fault::missing_folder}};
}

inline std::string write_fault_name(testing::TestParamInfo<Write_fault_case> const& info)
{
    return info.param.name;
}

// The reason the editor gives for the fault.
inline QString reason_of(Write_fault fault)
{
    switch (fault) {
    case Write_fault::full_disk:
        return QStringLiteral("The disk is full.");
    case Write_fault::read_only_folder:
        return QString::fromLocal8Bit(std::strerror(EACCES));
    case Write_fault::missing_folder:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(ENOENT));
}

// While it lives, the fault holds for the folder. A missing folder is moved away for
// the time, and a link to nowhere takes its place, so that it cannot be made again
// either; it comes back at the end.
class Write_fault_scope {
public:
    Write_fault_scope(Write_fault fault, fs::path const& folder)
    {
        switch (fault) {
        case Write_fault::full_disk:
            full_disk_.emplace(16);
            return;
        case Write_fault::read_only_folder:
            read_only_.emplace(folder);
            return;
        case Write_fault::missing_folder:
            break;
        }
        folder_ = folder;
        fs::rename(folder_, away());
        fs::create_symlink(away() / "gone", folder_);
    }
    ~Write_fault_scope()
    {
        if (folder_.empty())
            return;
        fs::remove(folder_);
        fs::rename(away(), folder_);
    }
    Write_fault_scope(Write_fault_scope const&) = delete;
    Write_fault_scope& operator=(Write_fault_scope const&) = delete;

private:
    fs::path away() const { return folder_.string() + ".away"; }

    std::optional<Tovrik::Test::File_size_limit> full_disk_;
    std::optional<Tovrik::Test::Read_only_folder> read_only_;
    fs::path folder_;
};

}

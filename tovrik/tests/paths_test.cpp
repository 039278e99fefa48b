/*
 * Tests normalize, which rewrites a wpath in place, and normalize_copy: relative paths become
 * absolute against the current folder, and ".", "..", doubled separators and a trailing separator
 * go away. module_path is checked to name this running program.
 */
#include <tovrik/Filesystem/Paths.h>

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include <string>
#include <vector>

namespace {

using namespace Tovrik::Filesystem;
namespace fs = boost::filesystem;

TEST(Normalize, makes_paths_absolute_and_clean)
{
    std::string const cwd = fs::current_path().string();
    struct Case
    {
        std::string path;
        std::string normal;
    };
    // The relative rows expect the current folder put in front. The absolute row shows "/opt/.."
    // dropping out, leaving "/usr/share/x".
    std::vector<Case> const cases = {
        {"Data/../Data/View", cwd + "/Data/View"},
        {"Data//View/./Graphic/", cwd + "/Data/View/Graphic"},
        {"/opt/../usr//share/./x", "/usr/share/x"},
        {u8"Данные/../Карты", cwd + u8"/Карты"},
    };
    for (auto const& c : cases) {
        wpath path(c.path);
        normalize(&path);
        EXPECT_EQ(path.string(), c.normal) << c.path;
    }
}

TEST(Normalize, copy_leaves_the_original)
{
    wpath const original("Data/../Data/View");
    EXPECT_EQ(normalize_copy(original).string(), fs::current_path().string() + "/Data/View");
    EXPECT_EQ(original.string(), "Data/../Data/View");
}

TEST(Module_path, names_this_test_program)
{
    wpath const path = module_path();
    EXPECT_TRUE(path.is_absolute());
    // This holds only while the test executable is built under the name tovrik_paths_test.
    EXPECT_EQ(path.filename().string(), "tovrik_paths_test");
    EXPECT_TRUE(fs::is_regular_file(path));
}

}

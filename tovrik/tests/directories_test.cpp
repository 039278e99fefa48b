/*
 * Tests copy_directory, make_folder and clear_directory on real folders inside a Temp_folder,
 * using the helpers from File_test_support. make_tree builds one fixed tree with a nested folder,
 * a binary file holding a NUL and an empty folder. expect_copied_tree checks each of those at the
 * target. The failures of make_folder form a parameterized table: each row sets up the
 * surroundings, then names the folder the error must report and its errno.
 */
#include <tovrik/Filesystem/Directories.h>

#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tovrik::Test;
// Named in full: boost has a copy_directory of its own, found through the path arguments.
using Tovrik::Filesystem::clear_directory;
using Tovrik::Filesystem::make_folder;
namespace tovrik_fs = Tovrik::Filesystem;

// source/top.txt, source/Sub/inner.txt, source/Sub/Deeper/deep.bin, source/Empty/
fs::path make_tree(Temp_folder const& folder)
{
    fs::path const source = folder / "source";
    fs::create_directories(source / "Sub" / "Deeper");
    fs::create_directories(source / "Empty");
    write_bytes(source / "top.txt", "top");
    write_bytes(source / "Sub" / "inner.txt", "inner");
    // The explicit length of 3 keeps the NUL byte; built from a plain char pointer, the string
    // would end after 'd'.
    write_bytes(source / "Sub" / "Deeper" / "deep.bin", std::string("d\0p", 3));
    return source;
}

void expect_copied_tree(fs::path const& target)
{
    EXPECT_EQ(file_bytes(target / "top.txt"), "top");
    EXPECT_EQ(file_bytes(target / "Sub" / "inner.txt"), "inner");
    EXPECT_EQ(file_bytes(target / "Sub" / "Deeper" / "deep.bin"), std::string("d\0p", 3));
    EXPECT_TRUE(fs::is_directory(target / "Empty"));
    // The empty folder must be copied as a folder and not skipped for having no files.
    EXPECT_EQ(entry_count(target / "Empty"), 0);
}

TEST(Copy_directory, copies_the_whole_tree_into_a_new_folder)
{
    Temp_folder folder;
    tovrik_fs::copy_directory(make_tree(folder), folder / "copy");
    expect_copied_tree(folder / "copy");
}

TEST(Copy_directory, accepts_an_existing_target_folder)
{
    Temp_folder folder;
    fs::create_directory(folder / "copy");
    write_bytes(folder / "copy" / "other.txt", "other");
    // The target already exists and holds a file of its own, so the copy has to merge into it
    // rather than demand an empty folder.
    tovrik_fs::copy_directory(make_tree(folder), folder / "copy");
    expect_copied_tree(folder / "copy");
    EXPECT_EQ(file_bytes(folder / "copy" / "other.txt"), "other");
}

TEST(Copy_directory, fails_on_a_file_the_target_holds_already_and_keeps_it)
{
    Temp_folder folder;
    fs::path const source = make_tree(folder);
    fs::create_directory(folder / "copy");
    write_bytes(folder / "copy" / "top.txt", "mine");
    // The clash must throw naming both the source file and the target file, and the target's own
    // "mine" must survive the failed copy.
    try {
        tovrik_fs::copy_directory(source, folder / "copy");
        FAIL() << "copy over an existing file succeeded";
    } catch (fs::filesystem_error const& error) {
        EXPECT_NE(error.code().value(), 0);
        EXPECT_EQ(error.path1(), source / "top.txt");
        EXPECT_EQ(error.path2(), folder / "copy" / "top.txt");
    }
    EXPECT_EQ(file_bytes(folder / "copy" / "top.txt"), "mine");
}

TEST(Copy_directory, a_missing_source_throws_the_library_error)
{
    Temp_folder folder;
    EXPECT_THROW(tovrik_fs::copy_directory(folder / "missing", folder / "copy"), fs::filesystem_error);
}

TEST(Make_folder, makes_the_missing_folders_and_keeps_one_that_is_there)
{
    Temp_folder folder;
    make_folder(folder / "a" / "b" / "c");
    EXPECT_TRUE(fs::is_directory(folder / "a" / "b" / "c"));
    write_bytes(folder / "a" / "b" / "c" / "kept.txt", "kept");
    // Making a folder that already exists, or one of its ancestors, must neither throw nor touch
    // what is inside.
    make_folder(folder / "a" / "b" / "c");
    make_folder(folder / "a");
    EXPECT_EQ(file_bytes(folder / "a" / "b" / "c" / "kept.txt"), "kept");
}

// A folder that cannot be made: the one that fails is named, with its reason.
struct Unmakable_folder {
    // Becomes the test name suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
    char const* name;
    // Sets the folder's surroundings up; answers the folder to make.
    std::function<fs::path(fs::path const&)> arrange;
    // Below the test's folder.
    std::string failing;
    // The errno value the error must carry.
    int reason;
    // When true, the test folder is made read-only only after arrange has run, so arrange can
    // still create what it needs.
    bool read_only = false;
};

std::vector<Unmakable_folder> unmakable_folders()
{
    // When a missing folder sits under a read-only one, the error names the first folder that
    // could not be made: "Data", not "Data/Maps". Under a file, the full "Data/Maps" is named with
    // ENOTDIR. A symlink to nowhere holds the name, so the expected reason is EEXIST.
    return {{"in_a_read_only_folder", [](fs::path const& at) { return at / "Screenshots"; }, "Screenshots", EACCES,
             true},
            {"below_a_missing_one_in_a_read_only_folder", [](fs::path const& at) { return at / "Data" / "Maps"; },
             "Data", EACCES, true},
            {"where_a_file_is", [](fs::path const& at) { write_bytes(at / "Maps", "x"); return at / "Maps"; }, "Maps",
             ENOTDIR},
            {"below_a_file", [](fs::path const& at) { write_bytes(at / "Data", "x"); return at / "Data" / "Maps"; },
             "Data/Maps", ENOTDIR},
            {"where_a_link_to_nowhere_is",
             [](fs::path const& at) {
                 fs::create_symlink(at / "gone", at / "Maps");
                 return at / "Maps";
             },
             "Maps", EEXIST}};
}

class Make_folder_fault : public testing::TestWithParam<Unmakable_folder> {};

TEST_P(Make_folder_fault, names_the_folder_that_could_not_be_made)
{
    Temp_folder folder;
    fs::path const wanted = GetParam().arrange(folder.path());
    // Held in an optional so the read-only arrangement exists only for the rows that ask for it
    // and can be ended early.
    std::optional<Read_only_folder> read_only;
    if (GetParam().read_only)
        read_only.emplace(folder.path());
    expect_file_error([&] { make_folder(wanted); }, folder / GetParam().failing, GetParam().reason);
    // Ends the read-only arrangement before checking that no folder was made.
    read_only.reset();
    // For the dangling-link row, is_directory follows the link to nothing and answers false.
    EXPECT_FALSE(fs::is_directory(wanted));
}

INSTANTIATE_TEST_SUITE_P(Faults, Make_folder_fault, testing::ValuesIn(unmakable_folders()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Clear_directory, removes_everything_inside_and_keeps_the_folder)
{
    Temp_folder folder;
    fs::path const tree = make_tree(folder);
    // The tree holds files, nested folders and an empty folder; all of them must go while the top
    // folder stays.
    clear_directory(tree);
    EXPECT_TRUE(fs::is_directory(tree));
    EXPECT_EQ(entry_count(tree), 0);
}

TEST(Clear_directory, a_missing_folder_throws_the_library_error)
{
    Temp_folder folder;
    EXPECT_THROW(clear_directory(folder / "missing"), fs::filesystem_error);
}

}

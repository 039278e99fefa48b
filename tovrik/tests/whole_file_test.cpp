#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tovrik::Filesystem;
using namespace Tovrik::Test;
using namespace std::string_literals;

std::string const binary = "map\0\x01\xFF\r\n tail"s;

TEST(Whole_file, string_and_vector_forms_round_trip_every_byte)
{
    Temp_folder folder;
    save_file(folder / "a.map", binary);
    save_file(folder / "b.map", std::vector<char>(binary.begin(), binary.end()));

    EXPECT_EQ(file_bytes(folder / "a.map"), binary);
    EXPECT_EQ(file_bytes(folder / "b.map"), binary);
    std::string text;
    std::vector<char> bytes;
    load_file(folder / "b.map", &text);
    load_file(folder / "a.map", &bytes);
    EXPECT_EQ(text, binary);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
}

TEST(Whole_file, save_replaces_a_longer_old_file_whole)
{
    Temp_folder folder;
    write_bytes(folder / "a.map", "a much longer old content");
    save_file(folder / "a.map", "new"s);
    EXPECT_EQ(file_bytes(folder / "a.map"), "new");
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
}

TEST(Whole_file, empty_data_makes_an_empty_file_that_loads_empty)
{
    Temp_folder folder;
    save_file(folder / "s.map", std::string());
    save_file(folder / "v.map", std::vector<char>());
    for (char const* name : {"s.map", "v.map"}) {
        ASSERT_TRUE(fs::exists(folder / name)) << name;
        EXPECT_EQ(fs::file_size(folder / name), 0u) << name;
        std::string text = "old";
        std::vector<char> bytes(3, 'x');
        load_file(folder / name, &text);
        load_file(folder / name, &bytes);
        EXPECT_TRUE(text.empty()) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
}

TEST(Whole_file, loading_a_folder_or_a_missing_file_throws_and_keeps_the_data)
{
    Temp_folder folder;
    for (fs::path const& path : {folder.path(), folder / "missing.map"}) {
        std::string text = "kept";
        std::vector<char> bytes(2, 'k');
        expect_empty_filesystem_error([&] { load_file(path, &text); });
        expect_empty_filesystem_error([&] { load_file(path, &bytes); });
        EXPECT_EQ(text, "kept") << path;
        EXPECT_EQ(bytes, std::vector<char>(2, 'k')) << path;
    }
}

TEST(Whole_file, saving_where_no_file_can_be_written_throws)
{
    Temp_folder folder;
    for (fs::path const& target : unwritable_targets(folder.path())) {
        expect_empty_filesystem_error([&] { save_file(target, "data"s); });
        expect_empty_filesystem_error([&] { save_file(target, std::vector<char>(4, 'd')); });
        EXPECT_FALSE(fs::exists(target)) << target;
    }
}

TEST(Whole_file, a_write_that_fails_midway_keeps_the_old_file)
{
    Temp_folder folder;
    fs::path const target = folder / "world.map";
    write_bytes(target, "old map");
    {
        File_size_limit const disk_full(16);
        expect_empty_filesystem_error([&] { save_file(target, std::string(100000, 'n')); });
        expect_empty_filesystem_error([&] { save_file(target, std::vector<char>(100000, 'n')); });
        // Less than one buffer: the failure comes when the buffer is written out.
        expect_empty_filesystem_error([&] { save_file(target, std::string(500, 'n')); });
    }
    EXPECT_EQ(file_bytes(target), "old map");
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
}

TEST(Whole_file, non_ascii_names_work_under_the_c_locale)
{
    Temp_folder folder;
    C_locale const c_locale;
    fs::path const target = folder / u8"Карта 地图.map";
    save_file(target, binary);
    std::string text;
    load_file(target, &text);
    EXPECT_EQ(text, binary);
    save_file(target, "second"s);
    EXPECT_EQ(file_bytes(target), "second");
}

}

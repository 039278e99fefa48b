/*
 * Tests the whole-file functions (save_file and load_file in string and vector forms,
 * copy_whole_file and open_for_reading) inside a Temp_folder each. Bytes on disk are checked with
 * file_bytes, errors with expect_file_error by path and reason, and files left behind with
 * entry_count. A failure must leave the caller's buffer and any old file as they were. FIFOs,
 * devices and links to them are refused under the name they were given. A node swapped in between
 * the look at a name and its open is refused, because the opened descriptor is looked at again.
 */
#include <tovrik/Filesystem/File_error.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/tests/File_test_support.h>
#include <tovrik/tests/Name_taken_before_open.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tovrik::Filesystem;
using namespace Tovrik::Test;
using namespace std::string_literals;

// The s suffix keeps the bytes after the NUL; a plain literal would end the string there. The
// 0x01, 0xFF and CR LF bytes would show any translation or sign loss.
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
    // Each file is loaded into the other form than the one it was saved from.
    load_file(folder / "b.map", &text);
    load_file(folder / "a.map", &bytes);
    EXPECT_EQ(text, binary);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
}

TEST(Whole_file, a_copy_replaces_its_target_whole_and_a_missing_source_names_itself)
{
    Temp_folder folder;
    write_bytes(folder / "a.map", binary);
    write_bytes(folder / "b.map", "a much longer old content");
    copy_whole_file(folder / "a.map", folder / "b.map");
    EXPECT_EQ(file_bytes(folder / "b.map"), binary);
    // The error names the missing source, not the target, and the target keeps the bytes it had.
    expect_file_error([&] { copy_whole_file(folder / "none.map", folder / "b.map"); }, folder / "none.map", ENOENT);
    EXPECT_EQ(file_bytes(folder / "b.map"), binary);
    // Two files means the copy made no third entry, such as a temporary one.
    EXPECT_EQ(entry_count(folder.path()), 2) << "no temporary file left behind";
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
        // The buffers start non-empty so that the test shows a load replaces their contents rather
        // than leaving them.
        std::string text = "old";
        std::vector<char> bytes(3, 'x');
        load_file(folder / name, &text);
        load_file(folder / name, &bytes);
        EXPECT_TRUE(text.empty()) << name;
        EXPECT_TRUE(bytes.empty()) << name;
    }
}

TEST(Whole_file, loading_what_cannot_be_read_throws_the_reason_and_keeps_the_data)
{
    Temp_folder folder;
    write_bytes(folder / "locked.map", "secret");
    fs::permissions(folder / "locked.map", fs::no_perms);
    struct Case {
        fs::path path;
        int reason;
    };
    for (Case const& c : {Case{folder.path(), EISDIR}, Case{folder / "missing.map", ENOENT},
                          Case{folder / "locked.map" / "inside", ENOTDIR}}) {
        std::string text = "kept";
        std::vector<char> bytes(2, 'k');
        expect_file_error([&] { load_file(c.path, &text); }, c.path, c.reason);
        expect_file_error([&] { load_file(c.path, &bytes); }, c.path, c.reason);
        EXPECT_EQ(text, "kept") << c.path;
        EXPECT_EQ(bytes, std::vector<char>(2, 'k')) << c.path;
    }
    // The EACCES case comes after No_permission_override is set up; the earlier cases do not
    // depend on permission bits.
    No_permission_override const no_override;
    std::string text;
    expect_file_error([&] { load_file(folder / "locked.map", &text); }, folder / "locked.map", EACCES);
}

// A FIFO would keep its reader waiting for a writer, and a save would put a regular file
// in the node's place: both are refused, naming the file, and the node stays. A save
// through a link names the file at its end, as every save does.
TEST(Whole_file, what_is_no_regular_file_is_neither_read_nor_replaced)
{
    Temp_folder folder;
    std::vector<Special_file> const files = special_files(folder.path());
    for (Special_file const& file : files) {
        // Each special file is tried both by its own path and by a link to it.
        for (fs::path const& named : {file.path, file.link}) {
            std::string text = "kept";
            std::vector<char> bytes(2, 'k');
            expect_file_error([&] { load_file(named, &text); }, named, not_a_regular_file());
            expect_file_error([&] { load_file(named, &bytes); }, named, not_a_regular_file());
            EXPECT_EQ(text, "kept") << named;
            EXPECT_EQ(bytes, std::vector<char>(2, 'k')) << named;
            expect_file_error([&] { open_for_reading(named); }, named, not_a_regular_file());
            // A save through the link reports the file at the link's end, while the reads report
            // the name they were given.
            expect_file_error([&] { save_file(named, "new"s); }, file.path, not_a_regular_file());
            expect_file_error([&] { copy_whole_file(named, folder / "copy.map"); }, named, not_a_regular_file());
            EXPECT_EQ(fs::symlink_status(file.path).type(), file.type) << named;
            EXPECT_TRUE(fs::is_symlink(file.link)) << named;
        }
    }
    // Two entries per special file, the node and its link, so no reader, save or copy made
    // anything.
    EXPECT_EQ(entry_count(folder.path()), 2 * int(files.size())) << "nothing made beside them";
}

// What takes a regular file's name after it was looked at and before it is opened.
struct Name_taker {
    char const* name;
    // Runs between the look at the file and its open, and puts something else under the file's
    // name.
    std::function<void(fs::path const& file)> take;
    // The reason that every reader is expected to fail with.
    boost::system::error_code reason;
};

void PrintTo(Name_taker const& taker, std::ostream* os)
{
    *os << taker.name;
}

std::vector<Name_taker> name_takers()
{
    return {{"fifo",
             [](fs::path const& file) {
                 fs::path const fifo = file.parent_path() / "fifo";
                 ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
                 // The FIFO is made beside the file and renamed over it, so the name changes in
                 // one step.
                 fs::rename(fifo, file);
             },
             not_a_regular_file()},
            {"link_to_a_device",
             [](fs::path const& file) {
                 fs::path const link = file.parent_path() / "link";
                 // A link to /dev/null puts a device under the file's name.
                 fs::create_symlink("/dev/null", link);
                 fs::rename(link, file);
             },
             not_a_regular_file()},
            {"folder",
             [](fs::path const& file) {
                 fs::remove(file);
                 fs::create_directory(file);
             },
             boost::system::error_code(EISDIR, boost::system::system_category())}};
}

int open_descriptor_count()
{
    // Compared before and after each read to show that a refused open left no descriptor behind.
    return entry_count("/proc/self/fd");
}

class Whole_file_name_taken : public testing::TestWithParam<Name_taker> {
protected:
    // Reads world.map by each road that opens it, its name taken by the row's taker
    // between the look and the open; with give_back the file takes its name again right
    // after the open, so that only the opened file itself shows what was opened. Each
    // road is refused for the taker's reason and keeps no descriptor.
    void expect_every_reader_refused(bool give_back) const
    {
        std::vector<std::pair<char const*, std::function<void(fs::path const&)>>> const readers = {
            {"open_for_reading", [](fs::path const& file) { open_for_reading(file); }},
            {"load_file", [](fs::path const& file) {
                 std::vector<char> bytes;
                 load_file(file, &bytes);
             }}};
        for (auto const& [reader, read] : readers) {
            SCOPED_TRACE(reader);
            Temp_folder folder;
            fs::path const file = folder / "world.map";
            // With give_back the regular file is parked here while the taker's node holds the
            // name.
            fs::path const aside = folder / "aside.map";
            write_bytes(file, "map");
            int const descriptors = open_descriptor_count();
            {
                Name_taken_before_open const taken(
                    file,
                    [&] {
                        if (give_back)
                            fs::rename(file, aside);
                        // Without give_back the rename is skipped, so the taker replaces the
                        // regular file itself.
                        GetParam().take(file);
                    },
                    [&] {
                        if (!give_back)
                            return;
                        // After the open, the taken node is moved to "taken" and the regular file
                        // gets its name back, so a second look by name would find a regular file.
                        fs::rename(file, folder / "taken");
                        fs::rename(aside, file);
                    });
                // The inner scope ends the Name_taken_before_open before the descriptors are
                // counted again.
                expect_file_error([&] { read(file); }, file, GetParam().reason);
            }
            EXPECT_EQ(open_descriptor_count(), descriptors);
            if (give_back)
                EXPECT_EQ(file_bytes(file), "map") << "the name was given back";
            else
                EXPECT_NE(fs::symlink_status(file).type(), fs::regular_file) << "the name was taken";
        }
    }
};

// What is opened is looked at again, so that no reader is handed a FIFO or a device
// that another process put in the file's place; the descriptor is not kept.
TEST_P(Whole_file_name_taken, between_the_look_and_the_open_is_refused)
{
    expect_every_reader_refused(false);
}

// The second look is at what was opened, not at what the name leads to by then.
TEST_P(Whole_file_name_taken, for_the_open_alone_is_refused)
{
    expect_every_reader_refused(true);
}

INSTANTIATE_TEST_SUITE_P(Takers, Whole_file_name_taken, testing::ValuesIn(name_takers()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Whole_file, saving_where_no_file_can_be_written_throws_the_reason)
{
    Temp_folder folder;
    // No target may be created, with either form of the data.
    for (fs::path const& target : unwritable_targets(folder.path())) {
        expect_file_error([&] { save_file(target, "data"s); }, target);
        expect_file_error([&] { save_file(target, std::vector<char>(4, 'd')); }, target);
        EXPECT_FALSE(fs::exists(target)) << target;
    }
    expect_file_error([&] { save_file(folder / "missing_folder" / "target", "data"s); },
                      folder / "missing_folder" / "target", ENOENT);
    // Saving to a folder's own path fails with EISDIR.
    expect_file_error([&] { save_file(folder.path(), "data"s); }, folder.path(), EISDIR);
}

TEST(Whole_file, a_read_only_folder_keeps_its_old_file)
{
    Old_file const old;
    {
        // The read-only scope ends before the old file is checked.
        Read_only_folder const read_only(old.folder.path());
        expect_file_error([&] { save_file(old.target, "new map"s); }, old.target, EACCES);
    }
    old.expect_kept_alone();
}

TEST(Whole_file, a_write_that_fails_midway_keeps_the_old_file)
{
    Old_file const old;
    {
        // Writes that reach past 16 bytes fail with EFBIG, which stands in for a full disk partway
        // through the data.
        File_size_limit const disk_full(16);
        expect_file_error([&] { save_file(old.target, std::string(100000, 'n')); }, old.target, EFBIG);
        expect_file_error([&] { save_file(old.target, std::vector<char>(100000, 'n')); }, old.target, EFBIG);
        // Less than one buffer of a buffered file.
        expect_file_error([&] { save_file(old.target, std::string(500, 'n')); }, old.target, EFBIG);
    }
    old.expect_kept_alone();
}

TEST(Whole_file, non_ascii_names_work_under_the_c_locale)
{
    Temp_folder folder;
    C_locale const c_locale;
    // Written as UTF-8, so the name holds bytes that the C locale cannot decode.
    fs::path const target = folder / u8"Карта 地图.map";
    save_file(target, binary);
    std::string text;
    load_file(target, &text);
    EXPECT_EQ(text, binary);
    // A second save replaces a file whose name is non-ASCII.
    save_file(target, "second"s);
    EXPECT_EQ(file_bytes(target), "second");
}

}

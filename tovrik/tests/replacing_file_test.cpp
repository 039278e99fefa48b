/*
 * Tests Replacing_file and save_file, which write a new file beside a target and put it in the
 * target's place at commit. Until commit the target stays as it was, and an abandoned, killed or
 * failed save leaves nothing behind. Links, permissions and ownership survive, the folder is
 * synced once the new file has its name, and a save through a symbolic link lands where the chain
 * ends. Folder_sync_watch, included here, catches fsync of the test folder so a test can watch it
 * or make it fail.
 */
#include <tovrik/Filesystem/Replacing_file.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/tests/File_test_support.h>
#include <tovrik/tests/Folder_sync_watch.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

using namespace Tovrik::Filesystem;
using namespace Tovrik::Test;
using namespace std::string_literals;

TEST(Replacing_file, what_is_written_replaces_the_target_only_at_commit)
{
    Temp_folder folder;
    fs::path const target = folder / "world.map";
    // The old content is longer than the new, so anything that wrote over the target in place
    // would leave trailing bytes; the result must be exactly "new map".
    write_bytes(target, "old map, longer than the new one");
    Replacing_file file(target);
    // write answers the number of bytes it took.
    EXPECT_EQ(file.write("new "), 4);
    EXPECT_EQ(file.write("map"), 3);
    EXPECT_EQ(file_bytes(target), "old map, longer than the new one");
    file.commit();
    EXPECT_EQ(file_bytes(target), "new map");
    // Only the target may remain; the new file's temporary name must be gone.
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
}

TEST(Replacing_file, without_commit_the_target_stays_and_nothing_is_left)
{
    Old_file const old;
    {
        // The file is destroyed without commit.
        Replacing_file file(old.target);
        file.write("new map");
    }
    old.expect_kept_alone();
}

TEST(Replacing_file, a_save_cut_short_by_the_end_of_the_process_leaves_nothing)
{
    Old_file const old;
    // This probe asks whether the folder's file system supports O_TMPFILE. Without it the test is
    // skipped, since the message tells that it needs unnamed files.
    int const probe = ::open(old.folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the file system has no unnamed files";
    ::close(probe);
    pid_t const child = fork();
    ASSERT_GE(child, 0);
    // _exit skips every destructor, so Replacing_file never cleans up in the child. The folder can
    // stay clean only if the unfinished file had no name.
    if (child == 0) {
        Replacing_file file(old.target);
        file.write("half of a new m");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    old.expect_kept_alone();
}

TEST(Replacing_file, a_failed_write_stops_the_writes_and_commit_reports_it)
{
    Old_file const old;
    {
        // With the size limit at 16 bytes, the 100-byte write fails with EFBIG. Every later call
        // must report that same first failure naming the target, and the new file must never be
        // put in place.
        File_size_limit const disk_full(16);
        Replacing_file file(old.target);
        EXPECT_EQ(file.write(std::string(100, 'n').c_str(), 100), -1);
        expect_file_error([&] { file.check_writes(); }, old.target, EFBIG);
        EXPECT_EQ(file.write("x"), -1);
        expect_file_error([&] { file.commit(); }, old.target, EFBIG);
        EXPECT_FALSE(file.in_place());
    }
    old.expect_kept_alone();
}

TEST(Replacing_file, a_link_stays_a_link_and_the_file_keeps_its_permissions)
{
    Temp_folder folder;
    fs::path const file = folder / "Config.xml";
    write_bytes(file, "old");
    // These permissions, owner read and write plus group read, are set on the real file; the save
    // goes through the link.
    fs::permissions(file, fs::owner_read | fs::owner_write | fs::group_read);
    fs::create_symlink(file, folder / "link.xml");

    save_file(folder / "link.xml", "new"s);

    EXPECT_TRUE(fs::is_symlink(folder / "link.xml"));
    EXPECT_EQ(file_bytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::owner_read | fs::owner_write | fs::group_read);
    // Two entries, the file and the link: the link must not be replaced by a regular file.
    EXPECT_EQ(entry_count(folder.path()), 2);
}

TEST(Replacing_file, the_next_save_removes_what_an_unfinished_save_of_the_same_file_left)
{
    Temp_folder folder;
    fs::path const target = folder / "world.map";
    write_bytes(target, "old map");
    // A save cut short left its named new file; another save of the file still runs
    // and holds its own; the rest only look alike.
    fs::path const left = folder / "world.map.unfinished-save-Ab12Cd";
    fs::path const running = folder / "world.map.unfinished-save-Xy98Zz";
    std::vector<fs::path> const alike = {folder / "world.map.unfinished-save-Ab12Cde", folder / "world.map.backup",
                                         folder / "other.map.unfinished-save-Ab12Cd", folder / "world.map.Ab12Cd"};
    for (fs::path const& file : alike)
        write_bytes(file, "kept");
    write_bytes(left, "half of a new m");
    write_bytes(running, "half of another");
    int const held = ::open(running.c_str(), O_RDONLY);
    // The exclusive flock marks "running" as still in use, so the save must not remove it, while
    // the unlocked "left" must go.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    save_file(target, "new map"s);
    ::close(held);

    EXPECT_EQ(file_bytes(target), "new map");
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(file_bytes(running), "half of another");
    for (fs::path const& file : alike)
        EXPECT_EQ(file_bytes(file), "kept") << file;
    // Only the target, the locked file and the look-alikes remain.
    EXPECT_EQ(entry_count(folder.path()), 2 + int(alike.size()));
}

TEST(Replacing_file, a_file_this_process_may_not_write_is_not_replaced)
{
    Old_file const old;
    fs::permissions(old.target, fs::owner_read | fs::group_read | fs::others_read);
    {
        // Inside this scope the save must fail with EACCES naming the target, and the old file
        // must stay.
        No_permission_override const no_override;
        expect_file_error([&] { save_file(old.target, "new"s); }, old.target, EACCES);
    }
    old.expect_kept_alone();
}

// The rows of each case table below go by their names.
template <typename Case>
std::string case_name(testing::TestParamInfo<Case> const& info)
{
    // The row's name becomes the suffix of the test name.
    return info.param.name;
}

// A save is done only when its folder, which names the new file, is on the disk too:
// a first save under a new name as well as the replacement of an old file.
struct Save_case {
    char const* name;
    bool replaces_a_file;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(Save_case const& row, std::ostream* os)
{
    *os << row.name;
}

class Folder_sync : public testing::TestWithParam<Save_case> {
protected:
    // The body runs after the members are built, so target is ready when the old map is written
    // for the replacing row.
    Folder_sync()
    {
        if (GetParam().replaces_a_file)
            write_bytes(target, "old map");
    }

    // Declared before target, whose initializer reads it.
    Temp_folder folder;
    fs::path const target = folder / "world.map";
};

TEST_P(Folder_sync, the_folder_is_synced_once_the_new_file_has_its_name)
{
    std::vector<std::string> seen_at_syncs;
    // Each folder sync records what the target holds at that moment. The last sync must already
    // see the new content, that is, come after the new file took the name.
    Folder_sync_watch const watch(folder.path(), [&] {
        seen_at_syncs.push_back(file_bytes(target));
        return 0;
    });
    save_file(target, "new map"s);
    ASSERT_FALSE(seen_at_syncs.empty()) << "the folder was never synced";
    EXPECT_EQ(seen_at_syncs.back(), "new map");
}

TEST_P(Folder_sync, a_folder_that_cannot_be_synced_fails_the_save_with_its_reason)
{
    // Every sync of the folder fails with EIO. The save must report EIO for the target and leave
    // no leftovers.
    Folder_sync_watch const watch(folder.path(), [] { return EIO; });
    expect_file_error([&] { save_file(target, "new map"s); }, target, EIO);
    EXPECT_TRUE(leftovers_beside(target).empty());
}

TEST_P(Folder_sync, the_new_file_is_in_place_even_when_its_folder_cannot_be_synced)
{
    Folder_sync_watch const watch(folder.path(), [] { return EIO; });
    Replacing_file file(target);
    file.write("new map");
    EXPECT_FALSE(file.in_place());
    expect_file_error([&] { file.commit(); }, target, EIO);
    // in_place turns true even though commit threw, because the new file took the name before the
    // folder sync failed.
    EXPECT_TRUE(file.in_place());
    EXPECT_EQ(file_bytes(target), "new map");
}

INSTANTIATE_TEST_SUITE_P(Replacing_file, Folder_sync,
                         testing::Values(Save_case{"a_new_file", false}, Save_case{"a_replaced_file", true}),
                         case_name<Save_case>);

// Who saves over a file of another owner and group: this process as root, or a child
// of it become an ordinary user that is a member of the file's group or not.
uid_t const old_owner = 12345;
gid_t const old_group = 23456;
uid_t const saver = 45678;
gid_t const saver_group = 34567;

// saver_groups are the supplementary groups the child takes on; the expected fields are the file's
// owner and group after the save.
struct Ownership_case {
    char const* name;
    bool saves_as_root;
    std::vector<gid_t> saver_groups;
    uid_t expected_owner;
    gid_t expected_group;
};

void PrintTo(Ownership_case const& row, std::ostream* os)
{
    *os << row.name;
}

class Kept_ownership : public testing::TestWithParam<Ownership_case> {};

// Answers the saver's exit status: 0 saved, 1 the save failed, 2 it could not become
// the saver.
int save_as_ordinary_user(fs::path const& target, std::vector<gid_t> const& groups)
{
    pid_t const child = fork();
    if (child == 0) {
        // Groups are set before the uid, because once setuid drops root the child may no longer
        // change its groups; any failure here exits with 2.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(saver_group) != 0 || ::setuid(saver) != 0)
            _exit(2);
        try {
            save_file(target, "new map"s);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 when the child did not exit normally, such as when killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(Kept_ownership, a_replaced_file_keeps_what_the_saver_may_give_it)
{
    // Only root can chown the old file to another owner and switch a child to other ids.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes files of other owners";
    Temp_folder folder;
    // The folder is open to all, so an ordinary saver can create its new file beside the target.
    fs::permissions(folder.path(), fs::all_all);
    fs::path const target = folder / "world.map";
    write_bytes(target, "old map");
    ASSERT_EQ(::chown(target.c_str(), old_owner, old_group), 0);
    // For an ordinary saver the file is also made writable by others (0666), so that saver is
    // allowed to replace it. The mode must be the same after the save.
    ASSERT_EQ(::chmod(target.c_str(), 0664 | (GetParam().saves_as_root ? 0 : 0002)), 0);

    if (GetParam().saves_as_root)
        save_file(target, "new map"s);
    else
        ASSERT_EQ(save_as_ordinary_user(target, GetParam().saver_groups), 0);

    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(file_bytes(target), "new map");
    EXPECT_EQ(status.st_uid, GetParam().expected_owner);
    EXPECT_EQ(status.st_gid, GetParam().expected_group);
    EXPECT_EQ(status.st_mode & 07777, 0664u | (GetParam().saves_as_root ? 0 : 0002));
}

// Root keeps both ids. An ordinary saver becomes the owner, but it keeps the old group only when
// it is a member of it; otherwise the file gets the saver's own group.
INSTANTIATE_TEST_SUITE_P(
    Replacing_file, Kept_ownership,
    testing::Values(Ownership_case{"root_keeps_owner_and_group", true, {}, old_owner, old_group},
                    Ownership_case{"a_member_of_the_group_keeps_the_group", false, {old_group}, saver, old_group},
                    Ownership_case{"an_outsider_saves_under_its_own_group", false, {}, saver, saver_group}),
    case_name<Ownership_case>);

// Symbolic links in a fresh folder that holds the folder "maps", each a link's name and
// what it names, "<folder>" standing for the folder itself. A save through the first
// makes the file at the end of the chain, or fails naming what it could not make.
struct Link_case {
    char const* name;
    std::vector<std::pair<std::string, std::string>> links;
    std::string made_or_failed;
    int error;
};

void PrintTo(Link_case const& row, std::ostream* os)
{
    *os << row.name;
}

class Save_through_a_link : public testing::TestWithParam<Link_case> {};

// recursive_directory_iterator does not follow symlinks by default, so links are listed as entries
// and the files they name are not listed again.
std::set<fs::path> entries_under(fs::path const& folder)
{
    return {fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
}

TEST_P(Save_through_a_link, makes_the_file_a_dangling_link_names_or_says_why_not)
{
    Temp_folder folder;
    // canonical resolves any links in the temporary folder's own path, so absolute link targets
    // and expected paths match what the library reports.
    fs::path const base = fs::canonical(folder.path());
    fs::create_directory(base / "maps");
    std::string const base_mark = "<folder>";
    // The pair is bound by value, so replacing "<folder>" edits a copy and not the test parameter.
    for (auto [link, named] : GetParam().links) {
        if (named.compare(0, base_mark.size(), base_mark) == 0)
            named.replace(0, base_mark.size(), base.string());
        fs::create_symlink(named, base / link);
    }
    fs::path const saved = base / GetParam().links.front().first;
    fs::path const file = base / GetParam().made_or_failed;
    // Taken before the save: afterwards only the made file may be new, with no temporary files
    // left and no link replaced.
    std::set<fs::path> expected_entries = entries_under(base);

    if (GetParam().error == 0) {
        save_file(saved, "new map"s);
        EXPECT_EQ(file_bytes(file), "new map");
        expected_entries.insert(file);
    } else {
        expect_file_error([&] { save_file(saved, "new map"s); }, file, GetParam().error);
    }
    for (auto const& link : GetParam().links)
        EXPECT_TRUE(fs::is_symlink(base / link.first)) << link.first;
    EXPECT_EQ(entries_under(base), expected_entries);
}

// In the chain row, "world.map" is read from the maps folder, so it ends at maps/world.map. The
// missing folder gives ENOENT naming missing/world.map, and the loop gives ELOOP naming a.map.
INSTANTIATE_TEST_SUITE_P(
    Replacing_file, Save_through_a_link,
    testing::Values(Link_case{"relative", {{"link.map", "maps/world.map"}}, "maps/world.map", 0},
                    Link_case{"absolute", {{"link.map", "<folder>/maps/world.map"}}, "maps/world.map", 0},
                    Link_case{"chain_each_read_from_its_own_folder",
                              {{"link.map", "maps/next.map"}, {"maps/next.map", "world.map"}},
                              "maps/world.map",
                              0},
                    Link_case{"into_a_missing_folder", {{"link.map", "missing/world.map"}}, "missing/world.map", ENOENT},
                    Link_case{"loop", {{"a.map", "b.map"}, {"b.map", "a.map"}}, "a.map", ELOOP}),
    case_name<Link_case>);

}

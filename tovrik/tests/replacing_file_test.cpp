#include <tovrik/Filesystem/Replacing_file.h>
#include <tovrik/Filesystem/Whole_file.h>

#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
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

// While it lives, every sync of the folder first calls at_sync, which answers the
// error the sync then fails with, or 0 to let it go through to the disk.
class Folder_sync_watch {
public:
    Folder_sync_watch(fs::path const& folder, std::function<int()> at_sync)
        : at_sync_(std::move(at_sync))
    {
        ::stat(folder.c_str(), &folder_);
        current_ = this;
    }
    ~Folder_sync_watch() { current_ = nullptr; }
    Folder_sync_watch(Folder_sync_watch const&) = delete;
    Folder_sync_watch& operator=(Folder_sync_watch const&) = delete;

    // The watch over the folder the descriptor is open on, if any.
    static Folder_sync_watch const* over(int descriptor)
    {
        struct stat status {};
        if (current_ == nullptr || ::fstat(descriptor, &status) != 0)
            return nullptr;
        bool const same = status.st_dev == current_->folder_.st_dev && status.st_ino == current_->folder_.st_ino;
        return same ? current_ : nullptr;
    }
    int at_sync() const { return at_sync_(); }

private:
    static inline Folder_sync_watch* current_ = nullptr;
    struct stat folder_ {};
    std::function<int()> const at_sync_;
};

}

// The saves of this program sync through here, so that a test can see a folder's sync
// and make it fail; every other sync goes on to the system unchanged.
extern "C" __attribute__((visibility("default"))) int fsync(int descriptor)
{
    static auto const system_fsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (Folder_sync_watch const* watch = Folder_sync_watch::over(descriptor)) {
        if (int const failure = watch->at_sync()) {
            errno = failure;
            return -1;
        }
    }
    return system_fsync(descriptor);
}

namespace {

TEST(Replacing_file, what_is_written_replaces_the_target_only_at_commit)
{
    Temp_folder folder;
    fs::path const target = folder / "world.map";
    write_bytes(target, "old map, longer than the new one");
    Replacing_file file(target);
    EXPECT_EQ(file.write("new "), 4);
    EXPECT_EQ(file.write("map"), 3);
    EXPECT_EQ(file_bytes(target), "old map, longer than the new one");
    file.commit();
    EXPECT_EQ(file_bytes(target), "new map");
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
}

TEST(Replacing_file, without_commit_the_target_stays_and_nothing_is_left)
{
    Old_file const old;
    {
        Replacing_file file(old.target);
        file.write("new map");
    }
    old.expect_kept_alone();
}

TEST(Replacing_file, a_save_cut_short_by_the_end_of_the_process_leaves_nothing)
{
    Old_file const old;
    int const probe = ::open(old.folder.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the file system has no unnamed files";
    ::close(probe);
    pid_t const child = fork();
    ASSERT_GE(child, 0);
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
        File_size_limit const disk_full(16);
        Replacing_file file(old.target);
        EXPECT_EQ(file.write(std::string(100, 'n').c_str(), 100), -1);
        expect_file_error([&] { file.check_writes(); }, old.target, EFBIG);
        EXPECT_EQ(file.write("x"), -1);
        expect_file_error([&] { file.commit(); }, old.target, EFBIG);
    }
    old.expect_kept_alone();
}

TEST(Replacing_file, a_link_stays_a_link_and_the_file_keeps_its_permissions)
{
    Temp_folder folder;
    fs::path const file = folder / "Config.xml";
    write_bytes(file, "old");
    fs::permissions(file, fs::owner_read | fs::owner_write | fs::group_read);
    fs::create_symlink(file, folder / "link.xml");

    save_file(folder / "link.xml", "new"s);

    EXPECT_TRUE(fs::is_symlink(folder / "link.xml"));
    EXPECT_EQ(file_bytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::owner_read | fs::owner_write | fs::group_read);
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
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    save_file(target, "new map"s);
    ::close(held);

    EXPECT_EQ(file_bytes(target), "new map");
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(file_bytes(running), "half of another");
    for (fs::path const& file : alike)
        EXPECT_EQ(file_bytes(file), "kept") << file;
    EXPECT_EQ(entry_count(folder.path()), 2 + int(alike.size()));
}

TEST(Replacing_file, a_file_this_process_may_not_write_is_not_replaced)
{
    Old_file const old;
    fs::permissions(old.target, fs::owner_read | fs::group_read | fs::others_read);
    {
        No_permission_override const no_override;
        expect_file_error([&] { save_file(old.target, "new"s); }, old.target, EACCES);
    }
    old.expect_kept_alone();
}

// The rows of each case table below go by their names.
template <typename Case>
std::string case_name(testing::TestParamInfo<Case> const& info)
{
    return info.param.name;
}

// A save is done only when its folder, which names the new file, is on the disk too:
// a first save under a new name as well as the replacement of an old file.
struct Save_case {
    char const* name;
    bool replaces_a_file;
};

void PrintTo(Save_case const& row, std::ostream* os)
{
    *os << row.name;
}

class Folder_sync : public testing::TestWithParam<Save_case> {
protected:
    Folder_sync()
    {
        if (GetParam().replaces_a_file)
            write_bytes(target, "old map");
    }

    Temp_folder folder;
    fs::path const target = folder / "world.map";
};

TEST_P(Folder_sync, the_folder_is_synced_once_the_new_file_has_its_name)
{
    std::vector<std::string> seen_at_syncs;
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
    Folder_sync_watch const watch(folder.path(), [] { return EIO; });
    expect_file_error([&] { save_file(target, "new map"s); }, target, EIO);
    EXPECT_TRUE(leftovers_beside(target).empty());
}

INSTANTIATE_TEST_SUITE_P(Replacing_file, Folder_sync,
                         testing::Values(Save_case{"a_new_file", false}, Save_case{"a_replaced_file", true}),
                         case_name<Save_case>);

}

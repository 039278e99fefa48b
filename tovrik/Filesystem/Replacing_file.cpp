#include <tovrik/Filesystem/Replacing_file.h>

#include <tovrik/Filesystem/File_error.h>

#include <boost/filesystem/operations.hpp>

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tovrik::Filesystem {

namespace {

char const replacing_helper[] = "Tovrik::Filesystem::Replacing_file";
int const name_attempts = 100;

// As many links as the system follows on its way to a file.
int const link_hops = 40;

// The file a save through target replaces: target itself, or the file at the end of
// its chain of symbolic links, whether that file exists yet or not. Each link is read
// from its own folder.
wpath final_target(wpath const& target)
{
    wpath file = target;
    for (int hops = 0;; ++hops) {
        boost::system::error_code error;
        if (!boost::filesystem::is_symlink(file, error))
            break;
        if (hops == link_hops)
            throw file_error(replacing_helper, target, ELOOP);
        wpath const named = boost::filesystem::read_symlink(file, error);
        if (error)
            throw file_error(replacing_helper, target, error);
        file = named.is_absolute() ? named : file.parent_path() / named;
    }
    if (file == target)
        return target;
    boost::system::error_code error;
    wpath const clean = boost::filesystem::weakly_canonical(file, error);
    return error ? file : clean;
}

std::string folder_of(wpath const& target)
{
    wpath const folder = target.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// What a named new file is called beside its target: the target's name, this mark
// and six letters. Only files so named are ever taken for the leftovers of a save.
std::string const unfinished_mark = ".unfinished-save-";
int const unfinished_letters = 6;

std::string candidate_name(wpath const& target)
{
    static char const letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = target.string() + unfinished_mark;
    for (int i = 0; i < unfinished_letters; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

// A save holds a lock on its new file from its making to its end; the lock goes with
// the process, so a file of a save that was cut short can be locked by anyone.
bool lock(int descriptor, int how)
{
    while (::flock(descriptor, how) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Removes the new files that saves of this target left when they were cut short (the
// process ended between making a named new file and putting it in place). A file that
// a save still holds, or whose lock cannot be had, stays; so does everything else.
// Nothing here fails the save.
void remove_unfinished_saves(wpath const& target)
{
    std::string const prefix = target.filename().string() + unfinished_mark;
    DIR* const entries = ::opendir(folder_of(target).c_str());
    if (!entries)
        return;
    int const folder_descriptor = ::dirfd(entries);
    while (dirent const* entry = ::readdir(entries)) {
        std::string const name = entry->d_name;
        if (name.size() != prefix.size() + unfinished_letters || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        int const leftover = ::openat(folder_descriptor, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (leftover < 0)
            continue;
        struct stat status {};
        if (::fstat(leftover, &status) == 0 && S_ISREG(status.st_mode) && lock(leftover, LOCK_EX | LOCK_NB))
            ::unlinkat(folder_descriptor, name.c_str(), 0);
        ::close(leftover);
    }
    ::closedir(entries);
}

// A file system that cannot flush a file or folder says so with EINVAL; there is
// nothing more to wait for then. Answers 0 or the error that stopped the flush.
int flush_to_disk(int descriptor)
{
    return ::fsync(descriptor) != 0 && errno != EINVAL ? errno : 0;
}

// Gives the new file the old one's owner and group as far as this process may: only
// a privileged process gives a file away, while an owner may give it any group it is
// a member of. What it may not give (or cannot, an owner without an id here) stays
// its own, as for any file it makes; that never stops a save.
void keep_owner_and_group(int descriptor, struct stat const& old)
{
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        ::fchown(descriptor, uid_t(-1), old.st_gid);
}

// File systems and kernels without unnamed files refuse O_TMPFILE so.
bool unnamed_files_unsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}

// The new file is unnamed where the file system allows, so that a save cut short by
// the end of the process leaves nothing behind; it gets a name only when whole. Where
// it must be named at once, what a save cut short left is removed by the next save of
// the same file.
Replacing_file::Replacing_file(wpath const& target)
    : target_(final_target(target))
{
    struct stat old {};
    bool const exists = ::stat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw file_error(replacing_helper, target_, errno);
    if (exists && S_ISDIR(old.st_mode))
        throw file_error(replacing_helper, target_, EISDIR);
    // A FIFO or a device is no file whose content a save could replace: a new file
    // would take its name and the node would be gone.
    if (exists && !S_ISREG(old.st_mode))
        throw file_error(replacing_helper, target_, not_a_regular_file());
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        throw file_error(replacing_helper, target_, errno);
    // The folder is synced once it names the new file; one that cannot be opened for
    // that fails the save before anything is written.
    folder_ = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw file_error(replacing_helper, target_, errno);
    remove_unfinished_saves(target_);

    descriptor_ = ::open(folder_of(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    int error = descriptor_ < 0 ? errno : 0;
    if (unnamed_files_unsupported(error)) {
        error = make_with_free_name([this](std::string const& name) {
            descriptor_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            return descriptor_ >= 0;
        });
    }
    if (error != 0)
        fail(error);
    // Without locks on this file system no other save can take it for a leftover.
    lock(descriptor_, LOCK_EX);
    if (exists)
        keep_owner_and_group(descriptor_, old);
    // After the owner, whose change takes the set-id bits away.
    if (exists && ::fchmod(descriptor_, old.st_mode & 07777) != 0)
        fail(errno);
    QIODevice::open(WriteOnly | Unbuffered);
}

Replacing_file::~Replacing_file()
{
    discard();
}

void Replacing_file::check_writes() const
{
    if (write_error_ != 0)
        throw file_error(replacing_helper, target_, write_error_);
}

void Replacing_file::commit()
{
    if (write_error_ != 0)
        fail(write_error_);
    if (int const error = flush_to_disk(descriptor_))
        fail(error);
    if (temporary_.empty()) {
        std::string const self = "/proc/self/fd/" + std::to_string(descriptor_);
        int const error = make_with_free_name([&self](std::string const& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
        if (error != 0)
            fail(error);
    }
    // The lock stays on a second descriptor until the new file is in its place.
    lock_holder_ = ::dup(descriptor_);
    int const closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temporary_.clear();
    in_place_ = true;
    // Until its folder is on the disk, a power loss can take the new name back: the
    // old content, or no file at all, would be found after a save reported done.
    if (int const error = flush_to_disk(folder_))
        fail(error);
    discard();
}

qint64 Replacing_file::readData(char*, qint64)
{
    return -1;
}

qint64 Replacing_file::writeData(char const* data, qint64 size)
{
    for (qint64 done = 0; done < size && write_error_ == 0;) {
        ssize_t const written = ::write(descriptor_, data + done, std::size_t(size - done));
        if (written > 0)
            done += written;
        else if (written == 0)
            write_error_ = ENOSPC;
        else if (errno != EINTR)
            write_error_ = errno;
    }
    return write_error_ == 0 ? size : -1;
}

// make(name) creates the file of that name, failing with EEXIST when it is taken.
// Answers 0 or the error that stopped it.
template <typename Make>
int Replacing_file::make_with_free_name(Make const& make)
{
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        std::string const name = candidate_name(target_);
        if (make(name)) {
            temporary_ = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void Replacing_file::fail(int system_error)
{
    discard();
    throw file_error(replacing_helper, target_, system_error);
}

void Replacing_file::discard()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (lock_holder_ >= 0)
        ::close(lock_holder_);
    lock_holder_ = -1;
    if (folder_ >= 0)
        ::close(folder_);
    folder_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    QIODevice::close();
}

}

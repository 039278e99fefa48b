#pragma once

// A test program that includes this header (in its one source file) syncs through the
// fsync defined here, so that a test can see a folder's sync and make it fail; every
// other sync goes on to the system unchanged.

#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>
#include <utility>

namespace Tovrik::Test {

// While it lives, every sync of the folder first calls at_sync, which answers the
// error the sync then fails with, or 0 to let it go through to the disk.
class Folder_sync_watch {
public:
    Folder_sync_watch(boost::filesystem::path const& folder, std::function<int()> at_sync)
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

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor)
{
    static auto const system_fsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (Tovrik::Test::Folder_sync_watch const* watch = Tovrik::Test::Folder_sync_watch::over(descriptor)) {
        if (int const failure = watch->at_sync()) {
            errno = failure;
            return -1;
        }
    }
    return system_fsync(descriptor);
}

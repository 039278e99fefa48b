#pragma once

// A test program that includes this header (in its one source file) opens files
// through the open defined here, so that a test can put another file in the place of
// the one being opened after it was looked at and before it is opened, as another
// process could, and put the file back right after the open; every other open goes on
// to the system unchanged.

#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace Tovrik::Test {

// While it lives, the next open of the file first calls take_name, which puts another
// file under that name; give_back, when given, is called right after that open and
// puts the file back, so that the name no longer leads to what was opened.
class Name_taken_before_open {
public:
    Name_taken_before_open(boost::filesystem::path const& file, std::function<void()> take_name,
                           std::function<void()> give_back = {})
        : file_(file.string())
        , take_name_(std::move(take_name))
        , give_back_(std::move(give_back))
    {
        current_ = this;
    }
    ~Name_taken_before_open() { current_ = nullptr; }
    Name_taken_before_open(Name_taken_before_open const&) = delete;
    Name_taken_before_open& operator=(Name_taken_before_open const&) = delete;

    // Takes the name when the file about to be opened is the one watched, once, and
    // answers the watch whose after_open is due once that open is done.
    static Name_taken_before_open const* before_open(char const* path)
    {
        Name_taken_before_open* const watch = current_;
        if (watch == nullptr || watch->file_ != path)
            return nullptr;
        current_ = nullptr;
        watch->take_name_();
        return watch;
    }

    void after_open() const
    {
        if (give_back_)
            give_back_();
    }

private:
    static inline Name_taken_before_open* current_ = nullptr;
    std::string const file_;
    std::function<void()> const take_name_;
    std::function<void()> const give_back_;
};

}

extern "C" __attribute__((visibility("default"))) int open(char const* path, int flags, ...)
{
    static auto const system_open = reinterpret_cast<int (*)(char const*, int, ...)>(::dlsym(RTLD_NEXT, "open"));
    // The mode is there only when the open may make a file.
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    auto const* const taken = Tovrik::Test::Name_taken_before_open::before_open(path);
    int const descriptor = system_open(path, flags, mode);
    if (taken != nullptr) {
        int const reason = errno;
        taken->after_open();
        errno = reason;
    }
    return descriptor;
}

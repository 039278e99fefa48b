#pragma once

// A test program that includes this header (in its one source file) opens files
// through the open defined here, so that a test can put another file in the place of
// the one being opened after it was looked at and before it is opened, as another
// process could; every other open goes on to the system unchanged.

#include <boost/filesystem/path.hpp>

#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace Tovrik::Test {

// While it lives, the next open of the file first calls take_name, which puts another
// file under that name.
class Name_taken_before_open {
public:
    Name_taken_before_open(boost::filesystem::path const& file, std::function<void()> take_name)
        : file_(file.string())
        , take_name_(std::move(take_name))
    {
        current_ = this;
    }
    ~Name_taken_before_open() { current_ = nullptr; }
    Name_taken_before_open(Name_taken_before_open const&) = delete;
    Name_taken_before_open& operator=(Name_taken_before_open const&) = delete;

    // Takes the name when the file about to be opened is the one watched, once.
    static void before_open(char const* path)
    {
        Name_taken_before_open* const watch = current_;
        if (watch == nullptr || watch->file_ != path)
            return;
        current_ = nullptr;
        watch->take_name_();
    }

private:
    static inline Name_taken_before_open* current_ = nullptr;
    std::string const file_;
    std::function<void()> const take_name_;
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
    Tovrik::Test::Name_taken_before_open::before_open(path);
    return system_open(path, flags, mode);
}

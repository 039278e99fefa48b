#ifndef KORVANE_TESTS_SUPPORT_DESCRIPTORS_USED_UP_H
#define KORVANE_TESTS_SUPPORT_DESCRIPTORS_USED_UP_H

#include <gtest/gtest.h>

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace korvane_test {

// For the lifetime of the object the process can open no file (EMFILE, too many open
// files), as when it meets its limit of descriptors for a while: the limit is lowered
// and every descriptor below it taken. The descriptors and the limit come back at the
// end.
class Descriptors_used_up {
public:
    Descriptors_used_up()
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        // Few enough to take in a moment, whatever the limit was.
        lowered.rlim_cur = 64;
        EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            taken_.push_back(descriptor);
    }
    ~Descriptors_used_up()
    {
        for (int const descriptor : taken_)
            ::close(descriptor);
        setrlimit(RLIMIT_NOFILE, &saved_);
    }
    Descriptors_used_up(Descriptors_used_up const&) = delete;
    Descriptors_used_up& operator=(Descriptors_used_up const&) = delete;

private:
    rlimit saved_{};
    std::vector<int> taken_;
};

} // namespace korvane_test

#endif

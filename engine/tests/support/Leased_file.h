#ifndef KORVANE_TESTS_SUPPORT_LEASED_FILE_H
#define KORVANE_TESTS_SUPPORT_LEASED_FILE_H

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace korvane_test {

// For the lifetime of the object the file is held by a write lease, as a file server
// holds one for its client: an open of the file that may not wait fails with
// EWOULDBLOCK, a reason of the moment, on every thread, while every other file opens as
// always. A blocking open would wait until the lease is given up. The lease is this
// process's own, so the signal that tells its holder of an open (SIGIO), which would end
// the process, is ignored meanwhile. The lease ends with its descriptor.
class Leased_file {
public:
    explicit Leased_file(QString const& file)
        : descriptor_(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC))
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(sigaction(SIGIO, &ignore, &saved_), 0);
        EXPECT_EQ(fcntl(descriptor_, F_SETLEASE, F_WRLCK), 0) << file.toStdString() << ": " << std::strerror(errno);
    }
    ~Leased_file()
    {
        ::close(descriptor_);
        sigaction(SIGIO, &saved_, nullptr);
    }
    Leased_file(Leased_file const&) = delete;
    Leased_file& operator=(Leased_file const&) = delete;

private:
    int const descriptor_;
    struct sigaction saved_ {};
};

} // namespace korvane_test

#endif

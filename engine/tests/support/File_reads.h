#ifndef KORVANE_TESTS_SUPPORT_FILE_READS_H
#define KORVANE_TESTS_SUPPORT_FILE_READS_H

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace korvane_test {

// Counts the reads of the files of some folders as the system reports them (inotify),
// so that a test sees how often a file is read with no seam in the code under test. A
// read is a file opened without writing and closed again; a file never opened, such as
// a missing one, and a folder count none. Work handed to other threads counts once those
// threads are done with it. Reads of one file that overlap in time may count as one, so
// a test keeps apart the reads it counts.
class File_reads {
public:
    // Absolute paths.
    explicit File_reads(std::vector<QString> const& folders)
        : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_, 0);
        for (QString const& folder : folders) {
            // The openings are watched as well, though not counted: the system merges an
            // event into an equal one not read yet, and an opening always comes between
            // two closings of one file read one after the other.
            int const watch =
                inotify_add_watch(inotify_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_NOWRITE);
            EXPECT_GE(watch, 0) << folder.toStdString();
            folders_[watch] = folder;
        }
    }
    ~File_reads() { ::close(inotify_); }
    File_reads(File_reads const&) = delete;
    File_reads& operator=(File_reads const&) = delete;

    // How often the file (folder + "/" + name) was read since the object was made.
    int of(QString const& file)
    {
        take_events();
        return counts_[file];
    }

private:
    void take_events()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            ssize_t const length = ::read(inotify_, buffer, sizeof buffer);
            if (length <= 0)
                return;
            for (char const* at = buffer; at < buffer + length;) {
                auto const* event = reinterpret_cast<inotify_event const*>(at);
                EXPECT_FALSE(event->mask & IN_Q_OVERFLOW) << "reads were lost";
                if ((event->mask & IN_CLOSE_NOWRITE) && !(event->mask & IN_ISDIR) && event->len > 0)
                    ++counts_[folders_[event->wd] + '/' + QFile::decodeName(event->name)];
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    int const inotify_;
    std::map<int, QString> folders_;
    std::map<QString, int> counts_;
};

} // namespace korvane_test

#endif

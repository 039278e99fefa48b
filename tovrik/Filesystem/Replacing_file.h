#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <tovrik_export.h>

#include <QIODevice>

#include <string>

namespace Tovrik::Filesystem {

// A file that is replaced whole or not at all, the one way every save goes. What
// is written goes straight through (no buffer whose last write could fail unseen)
// into a new file beside the target; commit() flushes that file to the disk, only
// then puts it in the target's place, and flushes the folder that now names it, so
// that a save reported done survives a power loss. Until the new file is in place,
// and after any failure before, the target stays as it was, and the new file is
// removed: at once when something fails, by the destructor when commit() never came.
// A folder that cannot be flushed fails the save with the new file already in place.
//
// On a file system without unnamed files the new file is named
// "<target>.unfinished-save-XXXXXX" from the start and locked (flock) while the save
// lasts; should the process end before commit() is done, the next save of the same
// target removes it (and only unlocked files so named).
//
// Every failure throws file_error() naming the target with the system's reason. A
// write that fails answers -1 and stops all later writes; commit() then throws its
// reason. An existing target that is a folder (EISDIR), that is not a regular file
// (not_a_regular_file(): a FIFO, a device, a socket), or that this process may not
// write, is not replaced. Through a symbolic link, or a chain of them, the file at
// its end is replaced, or made when it does not exist yet; the links stay.
//
// The replacement keeps the old file's permissions, and its owner and group as far
// as this process may give them (else they are its own, as for a file it makes). It
// is a new file all the same: other hard links to the old one keep the old content,
// and what else the old file carried (extended attributes) is not carried over.
class TOVRIK_EXPORT Replacing_file : public QIODevice {
public:
    explicit Replacing_file(wpath const& target);
    ~Replacing_file() override;

    // Throws the reason of the first write that failed; nothing when none did.
    void check_writes() const;
    void commit();
    // Whether the new file took the target's place: from then on the target is the new
    // file, even should commit() fail after, while flushing the folder.
    bool in_place() const { return in_place_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(char const* data, qint64 size) override;

private:
    template <typename Make>
    int make_with_free_name(Make const& make);
    [[noreturn]] void fail(int system_error);
    void discard();

    wpath const target_;
    // Empty while the new file has no name of its own.
    std::string temporary_;
    int descriptor_ = -1;
    // The target's folder, open to be synced.
    int folder_ = -1;
    // Holds the new file's lock from the close of descriptor_ to the renaming.
    int lock_holder_ = -1;
    int write_error_ = 0;
    bool in_place_ = false;
};

}

#ifndef KORVANE_BYTE_BUFFER_H
#define KORVANE_BYTE_BUFFER_H

#include <cstddef>
#include <streambuf>
#include <vector>

namespace Korvane {

// An output stream buffer that keeps what is written in memory, for coding a value
// aside before it goes to its real archive. Emptying it keeps its storage, so one
// buffer serves any number of values without allocating again.
class Byte_buffer : public std::streambuf {
public:
    void clear();
    char const* data() const;
    std::size_t size() const;

protected:
    std::streamsize xsputn(char const* bytes, std::streamsize count) override;
    int_type overflow(int_type byte) override;

private:
    std::vector<char> bytes_;
};

} // namespace Korvane

#endif

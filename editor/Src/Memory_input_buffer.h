#pragma once

#include <algorithm>
#include <streambuf>
#include <vector>

// Reads bytes held elsewhere without copying them; they must outlive the buffer.
class Memory_input_buffer : public std::streambuf {
public:
    explicit Memory_input_buffer(std::vector<char>& bytes)
    {
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    }

protected:
    // Most reads of a map file are single bytes, one per ground tile: one copy out of the
    // held bytes instead of the general loop, and a single byte taken as it is. Short at
    // the end, like any stream buffer.
    std::streamsize xsgetn(char* data, std::streamsize count) override
    {
        std::streamsize const available = std::min(count, std::streamsize(egptr() - gptr()));
        if (available <= 0)
            return 0;
        if (available == 1)
            *data = *gptr();
        else
            std::copy(gptr(), gptr() + available, data);
        setg(eback(), gptr() + available, egptr());
        return available;
    }
};

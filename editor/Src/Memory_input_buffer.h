#pragma once

#include <streambuf>
#include <vector>

// Reads bytes held elsewhere without copying them; they must outlive the buffer.
class Memory_input_buffer : public std::streambuf {
public:
    explicit Memory_input_buffer(std::vector<char>& bytes)
    {
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    }
};

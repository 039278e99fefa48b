#pragma once

#include <streambuf>
#include <string>

// Collects written bytes in a string that the caller takes over without a copy.
class Memory_output_buffer : public std::streambuf {
public:
    std::string& bytes() { return bytes_; }

protected:
    std::streamsize xsputn(char const* data, std::streamsize count) override
    {
        // Most writes of a map file are single bytes, one per ground tile: appending a
        // character is a fraction of appending a range.
        if (count == 1)
            bytes_.push_back(*data);
        else
            bytes_.append(data, static_cast<std::size_t>(count));
        return count;
    }

    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            bytes_.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

private:
    std::string bytes_;
};

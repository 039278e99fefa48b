/*
 * Reads a picture's bytes, held by reference, as unsigned bytes and as little- or big-endian
 * integers at given offsets. byte and the integer readers check no bounds, so callers test holds
 * first. The vector must outlive the object.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Tovrik::Qt {

// The data of a picture, read at offsets that the caller checks with holds.
class Picture_bytes {
public:
    explicit Picture_bytes(std::vector<char> const& bytes)
        : bytes_(bytes)
    {
    }

    std::uint64_t size() const { return bytes_.size(); }
    bool holds(std::uint64_t offset, std::uint64_t length) const
    {
        // Comparing offset with size before subtracting means neither a huge offset nor a huge
        // length can wrap past the end.
        return offset <= size() && length <= size() - offset;
    }
    // The cast to unsigned char keeps a byte above 0x7F from sign-extending, so 0xFF gives 255.
    unsigned byte(std::uint64_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }
    std::uint64_t little_endian(std::uint64_t offset, std::uint64_t width) const
    {
        std::uint64_t value = 0;
        // The highest byte is read first so that it ends in the top bits: the bytes 34 12 at width
        // 2 give 0x1234.
        for (std::uint64_t i = width; i-- > 0;)
            value = value << 8 | byte(offset + i);
        return value;
    }
    std::uint64_t big_endian(std::uint64_t offset, std::uint64_t width) const
    {
        std::uint64_t value = 0;
        for (std::uint64_t i = 0; i < width; ++i)
            value = value << 8 | byte(offset + i);
        return value;
    }
    std::vector<char>::const_iterator begin() const { return bytes_.begin(); }
    std::vector<char>::const_iterator end() const { return bytes_.end(); }

private:
    // A reference, not a copy: the object is only valid while the caller's vector lives.
    std::vector<char> const& bytes_;
};

}

/*
 * Reads a run of up to capacity bytes in one load_binary, then hands out fields from it in order.
 * take advances next_ and refuses to go past count_.
 */
#include <engine/Model/Field_reader.h>

#include <engine/Model/Archive_io.h>

#include <stdexcept>

namespace Korvane {

Field_reader::Field_reader(boost::archive::binary_iarchive& ar, std::size_t count)
    : count_(count)
{
    // Checked before reading, so an oversized run consumes nothing from the archive.
    if (count > capacity)
        throw std::logic_error("a run of fields is longer than a field reader holds");
    ar.load_binary(bytes_.data(), count);
}

std::uint8_t Field_reader::u8() { return static_cast<std::uint8_t>(take(1)); }
std::int16_t Field_reader::i16() { return static_cast<std::int16_t>(take(2)); }
// 0xFFFE taken at width 2 would cast to -2 in i16; here the four bytes are cast to int32 the same
// way.
std::int32_t Field_reader::i32() { return static_cast<std::int32_t>(take(4)); }
bool Field_reader::boolean() { return bool_of_byte(u8()); }

std::uint32_t Field_reader::take(int width)
{
    // With count 5, four booleans and a u8 take all five bytes, and any further take raises
    // std::logic_error.
    if (next_ + std::size_t(width) > count_)
        throw std::logic_error("a field was taken beyond the run that was read");
    std::uint32_t const value = little_endian_value(bytes_.data() + next_, width);
    next_ += std::size_t(width);
    return value;
}

} // namespace Korvane

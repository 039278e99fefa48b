#ifndef KORVANE_FIELD_READER_H
#define KORVANE_FIELD_READER_H

#include <boost/archive/binary_iarchive.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Korvane {

// A run of fixed-width fields of a record that arrives in one read and is then taken
// apart in order, field by field, as Archive_io's readers would read them one at a
// time. A short input raises the archive's stream error before any field is taken.
class Field_reader {
public:
    // The most bytes one run holds.
    static constexpr std::size_t capacity = 96;

    // count must not exceed capacity; the fields taken must not exceed count.
    Field_reader(boost::archive::binary_iarchive& ar, std::size_t count);

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    // Any byte other than 0 counts as true.
    bool boolean();

private:
    std::uint32_t take(int width);

    std::array<unsigned char, capacity> bytes_;
    std::size_t count_;
    std::size_t next_ = 0;
};

} // namespace Korvane

#endif

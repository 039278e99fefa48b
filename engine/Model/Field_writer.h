#ifndef KORVANE_FIELD_WRITER_H
#define KORVANE_FIELD_WRITER_H

#include <boost/archive/binary_oarchive.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

namespace Korvane {

// A run of fixed-width fields of a record, put together field by field as Archive_io's
// writers would write them one at a time, and written in one write. Values are checked
// as they are put, so a value that does not fit stops the record before its run
// reaches the archive.
class Field_writer {
public:
    // The most bytes one run holds, as many as a Field_reader takes.
    static constexpr std::size_t capacity = 96;

    void u8(std::uint8_t value);
    void i16(std::int16_t value);
    void i32(std::int32_t value);
    void boolean(bool value);

    // Writes the fields put so far and starts a new run.
    void write(boost::archive::binary_oarchive& ar);

private:
    void put(std::uint32_t value, int width);

    std::array<unsigned char, capacity> bytes_;
    std::size_t count_ = 0;
};

} // namespace Korvane

#endif

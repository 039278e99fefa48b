/*
 * Gathers fields into a fixed buffer through put, then write sends them in one save_binary and
 * resets the count so that the writer can be used again.
 */
#include <engine/Model/Field_writer.h>

#include <engine/Model/Archive_io.h>

#include <stdexcept>

namespace Korvane {

void Field_writer::u8(std::uint8_t value) { put(value, 1); }
void Field_writer::i16(std::int16_t value) { put(static_cast<std::uint16_t>(value), 2); }
void Field_writer::i32(std::int32_t value) { put(static_cast<std::uint32_t>(value), 4); }
void Field_writer::boolean(bool value) { put(value ? 1 : 0, 1); }

void Field_writer::write(boost::archive::binary_oarchive& ar)
{
    // An empty run sends nothing to the archive.
    if (count_ > 0)
        ar.save_binary(bytes_.data(), count_);
    // Resetting makes the next put start a new run at offset 0.
    count_ = 0;
}

void Field_writer::put(std::uint32_t value, int width)
{
    // A put that would overflow raises before any of its bytes are stored, so the fields already
    // put stay intact.
    if (count_ + std::size_t(width) > capacity)
        throw std::logic_error("a run of fields is longer than a field writer holds");
    little_endian_bytes(value, width, bytes_.data() + count_);
    count_ += std::size_t(width);
}

} // namespace Korvane

/*
 * Turns integers into fixed-width little-endian byte runs and back, moving them through the boost
 * binary archive's raw save_binary and load_binary. Every typed writer goes through write_le and
 * every typed reader through read_le, and these use little_endian_bytes and little_endian_value,
 * so the byte order is set here and not by the host. Signed values travel as their unsigned
 * two's-complement pattern and are cast back on reading.
 */
#include <engine/Model/Archive_io.h>

namespace Korvane {
namespace {

template <int Width>
void write_le(boost::archive::binary_oarchive& ar, std::uint32_t value)
{
    unsigned char bytes[Width];
    // Width is fixed at compile time, so the local array holds exactly the bytes that go to the
    // archive.
    little_endian_bytes(value, Width, bytes);
    ar.save_binary(bytes, Width);
}

template <int Width>
std::uint32_t read_le(boost::archive::binary_iarchive& ar)
{
    unsigned char bytes[Width];
    ar.load_binary(bytes, Width);
    return little_endian_value(bytes, Width);
}

} // namespace

std::uint32_t little_endian_value(unsigned char const* bytes, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= std::uint32_t(bytes[i]) << (8 * i);
    return value;
}

void little_endian_bytes(std::uint32_t value, int width, unsigned char* bytes)
{
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

void write_u8(boost::archive::binary_oarchive& ar, std::uint8_t value) { write_le<1>(ar, value); }
void write_u16(boost::archive::binary_oarchive& ar, std::uint16_t value) { write_le<2>(ar, value); }
// The cast keeps the two's-complement pattern, so -2 goes out as the bytes FE FF.
void write_i16(boost::archive::binary_oarchive& ar, std::int16_t value) { write_le<2>(ar, static_cast<std::uint16_t>(value)); }
void write_u32(boost::archive::binary_oarchive& ar, std::uint32_t value) { write_le<4>(ar, value); }
void write_i32(boost::archive::binary_oarchive& ar, std::int32_t value) { write_le<4>(ar, static_cast<std::uint32_t>(value)); }
// True goes out as the byte 1.
void write_bool(boost::archive::binary_oarchive& ar, bool value) { write_le<1>(ar, value ? 1 : 0); }

std::uint8_t read_u8(boost::archive::binary_iarchive& ar) { return static_cast<std::uint8_t>(read_le<1>(ar)); }
std::uint16_t read_u16(boost::archive::binary_iarchive& ar) { return static_cast<std::uint16_t>(read_le<2>(ar)); }
// Reading FE FF gives 0xFFFE, which the cast turns back into -2.
std::int16_t read_i16(boost::archive::binary_iarchive& ar) { return static_cast<std::int16_t>(read_le<2>(ar)); }
std::uint32_t read_u32(boost::archive::binary_iarchive& ar) { return read_le<4>(ar); }
std::int32_t read_i32(boost::archive::binary_iarchive& ar) { return static_cast<std::int32_t>(read_le<4>(ar)); }
// A byte of 2 reads as true but is written back as 1, so a read and rewrite can change such a
// byte.
bool read_bool(boost::archive::binary_iarchive& ar) { return bool_of_byte(std::uint8_t(read_le<1>(ar))); }

} // namespace Korvane

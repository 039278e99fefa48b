#ifndef KORVANE_ARCHIVE_IO_H
#define KORVANE_ARCHIVE_IO_H

#include <engine/Model/Format_error.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cstdint>
#include <limits>
#include <string>

// The fixed-width little-endian primitives every map file and object transfer is
// made of. Bytes go straight into the archive's stream buffer: boost adds no class
// information, counts or versions. A short read or write raises
// boost::archive::archive_exception (input_stream_error / output_stream_error).
namespace Korvane {

KORVANE_ENGINE_EXPORT void write_u8(boost::archive::binary_oarchive& ar, std::uint8_t value);
KORVANE_ENGINE_EXPORT void write_u16(boost::archive::binary_oarchive& ar, std::uint16_t value);
KORVANE_ENGINE_EXPORT void write_i16(boost::archive::binary_oarchive& ar, std::int16_t value);
KORVANE_ENGINE_EXPORT void write_u32(boost::archive::binary_oarchive& ar, std::uint32_t value);
KORVANE_ENGINE_EXPORT void write_i32(boost::archive::binary_oarchive& ar, std::int32_t value);
KORVANE_ENGINE_EXPORT void write_bool(boost::archive::binary_oarchive& ar, bool value);

KORVANE_ENGINE_EXPORT std::uint8_t read_u8(boost::archive::binary_iarchive& ar);
KORVANE_ENGINE_EXPORT std::uint16_t read_u16(boost::archive::binary_iarchive& ar);
KORVANE_ENGINE_EXPORT std::int16_t read_i16(boost::archive::binary_iarchive& ar);
KORVANE_ENGINE_EXPORT std::uint32_t read_u32(boost::archive::binary_iarchive& ar);
KORVANE_ENGINE_EXPORT std::int32_t read_i32(boost::archive::binary_iarchive& ar);
// Any byte other than 0 counts as true.
KORVANE_ENGINE_EXPORT bool read_bool(boost::archive::binary_iarchive& ar);

// The number that width (1, 2 or 4) little-endian bytes stand for, and the bytes that
// stand for a number.
std::uint32_t little_endian_value(unsigned char const* bytes, int width);
void little_endian_bytes(std::uint32_t value, int width, unsigned char* bytes);
inline bool bool_of_byte(std::uint8_t byte) { return byte != 0; }

// value as a Field, or Format_error naming what did not fit. Writers call it before
// they write anything of the value.
template <class Field, class Value>
Field checked_field(Value value, char const* what)
{
    static_assert(std::numeric_limits<Field>::is_integer, "fields are integers");
    auto const wide = static_cast<long long>(value);
    if (wide < static_cast<long long>(std::numeric_limits<Field>::min())
        || wide > static_cast<long long>(std::numeric_limits<Field>::max()))
        throw Format_error(std::string(what) + " " + std::to_string(wide) + " does not fit its field");
    return static_cast<Field>(wide);
}

// The byte of an enumeration value, which must lie from 0 to below value_count: the
// same range its reader takes, so that what is written reads back.
template <class E>
std::uint8_t byte_of_enum(E value, char const* what, int value_count = 256)
{
    auto const number = static_cast<long long>(value);
    if (number < 0 || number >= value_count || number > std::numeric_limits<std::uint8_t>::max())
        throw Format_error(std::string(what) + " " + std::to_string(number) + " is out of range");
    return static_cast<std::uint8_t>(number);
}

// A one-byte enumeration value, as byte_of_enum takes it.
template <class E>
void write_enum(boost::archive::binary_oarchive& ar, E value, char const* what, int value_count = 256)
{
    write_u8(ar, byte_of_enum(value, what, value_count));
}

// The enumeration value a byte stands for; it must lie below value_count. Kinds
// without a range in the model accept every byte.
template <class E>
E enum_of_byte(std::uint8_t byte, char const* what, int value_count = 256)
{
    if (byte >= value_count)
        throw Format_error(std::string(what) + " " + std::to_string(byte) + " is out of range");
    return static_cast<E>(byte);
}

// A one-byte enumeration value, as enum_of_byte takes it.
template <class E>
E read_enum(boost::archive::binary_iarchive& ar, char const* what, int value_count = 256)
{
    return enum_of_byte<E>(read_u8(ar), what, value_count);
}

} // namespace Korvane

#endif

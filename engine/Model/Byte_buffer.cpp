/*
 * Collects everything a stream writes into a growable char vector, which data and size then
 * expose.
 */
#include <engine/Model/Byte_buffer.h>

namespace Korvane {

void Byte_buffer::clear()
{
    bytes_.clear();
}

char const* Byte_buffer::data() const
{
    return bytes_.data();
}

std::size_t Byte_buffer::size() const
{
    return bytes_.size();
}

std::streamsize Byte_buffer::xsputn(char const* bytes, std::streamsize count)
{
    // Bulk writes append the whole run, and returning count tells the stream that every byte was
    // taken.
    bytes_.insert(bytes_.end(), bytes, bytes + count);
    return count;
}

Byte_buffer::int_type Byte_buffer::overflow(int_type byte)
{
    // An eof argument only asks for a flush, so nothing is stored, and not_eof reports success in
    // either case.
    if (!traits_type::eq_int_type(byte, traits_type::eof()))
        bytes_.push_back(traits_type::to_char_type(byte));
    return traits_type::not_eof(byte);
}

} // namespace Korvane

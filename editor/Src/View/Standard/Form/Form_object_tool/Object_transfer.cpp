/*
 * Turns a map object and its view into bytes for drag and drop, and back, through one Boost binary
 * archive at the map's version and the list from get_ls. Encoding writes the object and then the
 * view. Decoding first compares the archive preamble and then reads the two in the same order. It
 * then requires both to be present and no bytes to be left over, and only then assigns its
 * results.
 */
#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_coding.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The preamble this program's archives begin with. Boost reads the signature's length
// before it can check anything and would size a string by a corrupt one, so the
// preamble is compared whole before the archive reads it.
std::string const& archive_header()
{
    // Built once, on first use, and shared by every later decode.
    static std::string const header = [] {
        std::ostringstream stream;
        // An archive over an empty stream, with default flags, writes only its preamble, so the
        // stream then holds exactly the bytes every transfer starts with.
        boost::archive::binary_oarchive archive(stream, 0);
        return stream.str();
    }();
    return header;
}

}

QByteArray encode_world_object(Korvane::Map_specifications const& specifications,
                               Korvane::World_object_view_factory_base const& factory,
                               boost::shared_ptr<Korvane::Object_base> const& object,
                               boost::shared_ptr<Korvane::World_object_view_base> const& view)
{
    // The version and the get_ls list must match the ones decode_world_object reads with, or the
    // archive content will not line up.
    unsigned int const version = specifications.version();
    std::vector<int> ls;
    specifications.get_ls(&ls);
    std::ostringstream stream;
    {
        // The archive ends at the closing brace, before the stream's bytes are taken.
        boost::archive::binary_oarchive archive(stream, 0);
        Korvane::ovyx_save(archive, object, version, ls);
        // The view follows the object in the same archive; decode reads them in this order.
        factory.save(archive, view, version);
    }
    std::string const bytes = stream.str();
    return QByteArray(bytes.data(), int(bytes.size()));
}

void decode_world_object(Korvane::Map_specifications const& specifications,
                         Korvane::World_object_view_factory_base const& factory, QByteArray const& bytes,
                         boost::shared_ptr<Korvane::Object_base>* object,
                         boost::shared_ptr<Korvane::World_object_view_base>* view)
{
    unsigned int const version = specifications.version();
    std::vector<int> ls;
    specifications.get_ls(&ls);
    // The header is static, so the raw-data wrapper below can point at it without a copy.
    std::string const& header = archive_header();
    if (!bytes.startsWith(QByteArray::fromRawData(header.data(), int(header.size()))))
        throw Korvane::Format_error("the bytes are not those of a dragged object");
    // The bytes are copied into a std::string because the archive reads from a standard stream.
    std::istringstream stream(std::string(bytes.constData(), std::size_t(bytes.size())));
    // The results are read into locals and assigned only after every check, so any throw leaves
    // the caller's pointers as they were.
    boost::shared_ptr<Korvane::Object_base> read_object;
    boost::shared_ptr<Korvane::World_object_view_base> read_view;
    {
        boost::archive::binary_iarchive archive(stream, 0);
        Korvane::ovyx_load(archive, read_object, version, ls);
        factory.load(archive, read_view, version);
    }
    if (!read_object || !read_view)
        throw Korvane::Format_error("the transfer holds no object or no view");
    // sgetc peeks without consuming; anything but end of file means the archive did not use the
    // whole transfer.
    if (stream.rdbuf()->sgetc() != std::char_traits<char>::eof())
        throw Korvane::Format_error("bytes follow the transferred object");
    *object = read_object;
    *view = read_view;
}

#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>

#include <editor/tests/fuzz/Fuzz_catalogue.h>

#include <engine/Model/Map_specifications.h>

#include <boost/archive/archive_exception.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

// Feeds arbitrary bytes to the decoding of a dragged object, as a drop would, with the
// views of the shipped catalogue. The first byte chooses the map's language list (one
// or two languages), the rest are the bytes. A runtime error (Format_error, or the error
// of a view that the catalogue does not have) or the archive's own exception is the
// expected answer to bad bytes, and the drop is refused; a logic error or any other
// exception, a crash, a sanitizer report or a hang is a finding. Bytes that decode must encode again, and
// that encoding must decode and encode to itself.
namespace {

using Object_ptr = boost::shared_ptr<Korvane::Object_base>;
using View_ptr = boost::shared_ptr<Korvane::World_object_view_base>;

// Made once, before the first input, and kept to the end: its pictures must not
// outlive the application.
Korvane::World_object_view_factory const* factory = nullptr;

bool decodes(Korvane::Map_specifications const& specifications, QByteArray const& bytes, Object_ptr* object,
             View_ptr* view)
{
    try {
        decode_world_object(specifications, *factory, bytes, object, view);
        return true;
    } catch (std::runtime_error const&) {
    } catch (boost::archive::archive_exception const&) {
    }
    return false;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_catalogue::start_application();
    factory = new Korvane::World_object_view_factory(Fuzz_catalogue::graphic_folder() / "Ovyx");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size < 1)
        return 0;
    Korvane::Map_specifications specifications;
    specifications.set_ls(data[0] & 1 ? std::vector<int>{0, 1} : std::vector<int>{0});
    QByteArray const bytes(reinterpret_cast<char const*>(data) + 1, int(size - 1));
    Object_ptr object;
    View_ptr view;
    if (!decodes(specifications, bytes, &object, &view))
        return 0;
    if (!object || !view)
        std::abort();
    QByteArray const encoded = encode_world_object(specifications, *factory, object, view);
    Object_ptr again;
    View_ptr again_view;
    if (!decodes(specifications, encoded, &again, &again_view))
        std::abort();
    if (encode_world_object(specifications, *factory, again, again_view) != encoded)
        std::abort();
    return 0;
}

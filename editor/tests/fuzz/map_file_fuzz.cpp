#include <editor/Src/File_controller.h>
#include <editor/Src/Map_view_data.h>

#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Settings_fixture.h>
#include <editor/tests/support/Test_view_factories.h>

#include <engine/Model/Format_error.h>

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <string>

// Feeds arbitrary bytes to the editor's opening of a map file, view data included. The
// first byte chooses the stream layout of the view data, the rest is the file. A
// Format_error is the expected answer to bad bytes; any other exception, a crash, a
// sanitizer report or a hang is a finding. After a failure the editor's recovery must
// leave an empty new map; a map that did open must save, open again and save to the
// same bytes.
namespace {

using namespace Editor_test;

struct Session {
    Session()
    {
        boost::filesystem::path::imbue(
            std::locale(std::locale::classic(), new boost::filesystem::detail::utf8_codecvt_facet));
        config = settings.read();
        factories.terrain = &terrain_factory;
        factories.stream = &stream_factory;
        factories.object = &object_factory;
    }

    Settings_fixture settings;
    std::unique_ptr<Config> config;
    Test_terrain_factory terrain_factory;
    Test_stream_factory stream_factory;
    Test_object_factory object_factory;
    Map_view_factories factories;
};

// One editor: model, history, a view that reads and writes view data, the controller.
struct Editor : Editor_fixture {
    Editor(Session& session)
        : files(session.config.get(), &map, &specifications, &pool, &stack, &view)
    {
        view.read_view_data = [this, &session](boost::archive::binary_iarchive& ar, std::uint16_t version) {
            views.load(ar, version, map, session.factories);
        };
        view.write_view_data = [this, &session](boost::archive::binary_oarchive& ar, std::uint16_t version) {
            views.save(ar, version, map, session.factories);
        };
    }

    bool open(fs::path const& path)
    {
        try {
            files.open_map(path);
            return true;
        } catch (Korvane::Format_error const&) {
            files.close_map();
            files.new_map(QSize(48, 48));
            std::vector<Korvane::Map::Object_ptr> objects;
            map.get_objects(&objects);
            if (!objects.empty() || specifications.heroes_count() + specifications.towns_count() != 0 ||
                map.size() != QSize(48, 48))
                std::abort();
            return false;
        }
    }

    Map_view_data views;
    File_controller files;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    static Session session;
    if (size < 1)
        return 0;
    session.factories.stream_layout = data[0] & 1 ? Stream_view_layout::listed : Stream_view_layout::per_tile;
    fs::path const input = session.settings.root() / "input.map";
    write_text(input, std::string(reinterpret_cast<char const*>(data) + 1, size - 1));

    Editor first(session);
    if (!first.open(input))
        return 0;
    fs::path const saved = session.settings.root() / "saved.map";
    first.files.save_map(saved);
    Editor second(session);
    if (!second.open(saved))
        std::abort();
    fs::path const again = session.settings.root() / "again.map";
    second.files.save_map(again);
    if (file_text(saved) != file_text(again))
        std::abort();
    return 0;
}

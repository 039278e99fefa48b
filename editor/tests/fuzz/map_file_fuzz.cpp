#include <editor/Src/File_controller.h>
#include <editor/Src/Map_view_data.h>

#include <editor/tests/fuzz/Fuzz_catalogue.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Settings_fixture.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

// Feeds arbitrary bytes to the editor's opening of a map file, view data included, read
// through the shipped catalogue's factories. The first byte chooses the graphics set
// (odd: the classic set, whose view data lists every stream view), the rest is the
// file. A runtime error is the expected answer to bad bytes: Format_error, or the error
// of an object view that the catalogue does not have (the window reports either as a
// map it cannot open). A logic error or any other exception, a crash, a sanitizer
// report or a hang is a finding. After a failure the editor's
// recovery must leave an empty new map; a map that did open must save, open again and
// save to the same bytes.
namespace {

using namespace Editor_test;

struct Session {
    Session()
        : factories(Fuzz_catalogue::graphic_folder())
    {
        config = settings.read();
    }

    Settings_fixture settings;
    std::unique_ptr<Config> config;
    Fuzz_catalogue::Factories factories;
    Map_view_factories set;
};

// Made once, before the first input, and kept to the end: its pictures must not
// outlive the application.
Session* session = nullptr;

// One editor: model, history, a view that reads and writes view data, the controller.
struct Editor : Editor_fixture {
    Editor(Session& session)
        : files(session.config.get(), &map, &specifications, &pool, &stack, &view)
    {
        view.read_view_data = [this, &session](boost::archive::binary_iarchive& ar, std::uint16_t version) {
            views.load(ar, version, map, session.set);
        };
        view.write_view_data = [this, &session](boost::archive::binary_oarchive& ar, std::uint16_t version) {
            views.save(ar, version, map, session.set);
        };
    }

    bool open(fs::path const& path)
    {
        try {
            files.open_map(path);
            return true;
        } catch (std::runtime_error const&) {
        }
        files.close_map();
        files.new_map(QSize(48, 48));
        std::vector<Korvane::Map::Object_ptr> objects;
        map.get_objects(&objects);
        if (!objects.empty() || specifications.heroes_count() + specifications.towns_count() != 0 ||
            map.size() != QSize(48, 48))
            std::abort();
        return false;
    }

    Map_view_data views;
    File_controller files;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz_catalogue::start_application();
    session = new Session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    if (size < 1)
        return 0;
    session->set = session->factories.of_set(data[0] & 1);
    fs::path const input = session->settings.root() / "input.map";
    write_text(input, std::string(reinterpret_cast<char const*>(data) + 1, size - 1));

    Editor first(*session);
    if (!first.open(input))
        return 0;
    fs::path const saved = session->settings.root() / "saved.map";
    first.files.save_map(saved);
    Editor second(*session);
    if (!second.open(saved))
        std::abort();
    fs::path const again = session->settings.root() / "again.map";
    second.files.save_map(again);
    if (file_text(saved) != file_text(again))
        std::abort();
    return 0;
}

#pragma once

// The shipped sample catalogue, as the test build makes it, for the fuzzers: they read
// views through its own factories, for both graphics sets, as the main window makes
// them. tools/fuzz_common.sh names its Data/View/Graphic folder in
// KORVANE_FUZZ_CATALOGUE. The factories draw pictures, so an offscreen application
// comes first.

#include <editor/Src/Map_view_data.h>
#include <editor/Src/Stream_view_layout.h>

#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>

#include <tovrik/Filesystem/Utf8_paths.h>

#include <boost/filesystem/operations.hpp>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz_catalogue {

namespace fs = boost::filesystem;

// The offscreen application the pictures need, made once before the first input.
inline void start_application()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    Tovrik::Filesystem::use_utf8_paths();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication const application(argc, argv);
}

inline fs::path graphic_folder()
{
    char const* const folder = std::getenv("KORVANE_FUZZ_CATALOGUE");
    if (!folder || !fs::is_directory(fs::path(folder) / "Ovyx")) {
        std::fprintf(stderr, "KORVANE_FUZZ_CATALOGUE must name the Data/View/Graphic folder of a test build "
                             "(tools/fuzz_common.sh sets it)\n");
        std::exit(2);
    }
    return folder;
}

// The objects of both sets come from the own set's views, as the classic window links them.
struct Factories {
    explicit Factories(fs::path const& graphic)
        : own_terrain(graphic / "Ovyx")
        , own_stream(graphic / "Ovyx")
        , classic_terrain(graphic / "Korvane2")
        , classic_stream(graphic / "Korvane2")
        , object(graphic / "Ovyx")
    {
    }

    Map_view_factories of_set(bool classic) const
    {
        if (classic)
            return {&classic_terrain, &classic_stream, &object, stream_view_layout_of(classic_stream)};
        return {&own_terrain, &own_stream, &object, stream_view_layout_of(own_stream)};
    }

    Korvane::World_terrain_view_factory_ovyx own_terrain;
    Korvane::World_stream_view_factory_ovyx own_stream;
    Korvane::World_terrain_view_factory classic_terrain;
    Korvane::World_stream_view_factory classic_stream;
    Korvane::World_object_view_factory object;
};

}

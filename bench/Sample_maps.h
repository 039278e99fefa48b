#pragma once

// Map files as designers fill them, made through the main window over the sample
// catalogue and saved by it into the build folder, once per process: ground painted in
// blocks of five terrains, rivers and roads on scattered tiles, and objects of every
// class. The largest map is what the start, the scene and the picture benchmarks show.

#include <bench/Bench_application.h>
#include <editor/tests/support/Window_fixture.h>

#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QApplication>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace Bench {

struct Map_filling {
    int side;
    int objects;
    int stream_tiles;
};

// 255 x 255 tiles, 8,000 objects, 3,000 tiles with rivers or roads.
constexpr Map_filling largest_filling{255, 8000, 3000};
// The same density on 32 x 32 tiles.
constexpr Map_filling small_filling{32, 126, 47};

inline Editor_test::fs::path make_sample_map(Map_filling const& filling, std::string const& file_name)
{
    ensure_application<QApplication>();
    static char const* const view_ids[] = {
        "minihero_human", "minihero_elf", "town_human", "town_undead", "creature_00", "creature_07",
        "creature_15", "creature_rnd_00", "artefact_00", "artefact_11", "resource_01", "resource_05",
        "object_sawmill", "object_gold_mine", "lighthouse", "object_tavern", "object_watermill", "object_event",
        "object_sign", "flowers_01", "stump_01", "campfire_01", "pond_01", "Obstacle_Crater_01",
    };
    constexpr int block = 5;
    Editor_test::fs::path const file = Editor_test::fs::path(KORVANE_SAMPLE_ROOT) / file_name;
    Editor_test::Window_fixture f;
    std::mt19937 random(2026);
    auto const pick = [&random](int n) { return int(random() % unsigned(n)); };
    int const side = filling.side;
    f.files.new_map(QSize(side, side));
    f.undo.begin();
    for (int x = 0; x < side; x += block) {
        for (int y = 0; y < side; y += block)
            f.window.set_terrain_callback(Korvane::Terrain(pick(5)),
                                          QRegion(QRect(x, y, block, block) & QRect(0, 0, side, side)));
    }
    std::set<std::pair<int, int>> stream_tiles;
    while (int(stream_tiles.size()) < filling.stream_tiles)
        stream_tiles.emplace(pick(side), pick(side));
    for (auto const& [x, y] : stream_tiles)
        f.window.add_stream_callback(Korvane::Stream(pick(7)), QPoint(x, y));
    for (int i = 0; i < filling.objects; ++i) {
        auto const view = f.window.object_factory->create(view_ids[pick(int(std::size(view_ids)))]);
        auto const object = f.window.object_factory->create(view);
        f.window.update_manager->add_assoc(object, view);
        f.window.add_object_callback(object, QPoint(pick(side - 2), pick(side - 2)));
    }
    f.undo.commit("build", true);
    f.window.save_map_callback(file);
    return file;
}

inline Editor_test::fs::path const& largest_map()
{
    static Editor_test::fs::path const path = make_sample_map(largest_filling, "bench-largest.map");
    return path;
}

inline Editor_test::fs::path const& small_map()
{
    static Editor_test::fs::path const path = make_sample_map(small_filling, "bench-small.map");
    return path;
}

}

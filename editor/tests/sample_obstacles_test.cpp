#include <editor/Src/Obstacles_placer.h>
#include <editor/tests/support/Editor_fixture.h>

#include <engine/Model/Game.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <gtest/gtest.h>

#include <QRect>

using namespace Editor_test;

namespace {

// The shipped obstacle groups on the densest setting, over mixed ground in a corner of
// the map: the placer must come to an end and never put an object's origin, or any of
// its cells, outside the map.
TEST(Sample_obstacles, dense_placement_in_a_corner_of_mixed_ground_ends_inside_the_map)
{
    Editor_fixture editor(QSize(20, 20));
    Korvane::Terrain const ground[] = {Korvane::Grass, Korvane::Dirt, Korvane::Snow, Korvane::Swamp,
                                       Korvane::Lava,  Korvane::Desert, Korvane::Wasteland, Korvane::Beach};
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            editor.map.set_terrain(ground[(x / 3 + y / 4) % 8], QPoint(x, y));
    Korvane::Game const game(&editor.map, &editor.specifications, &editor.pool);
    Korvane::World_object_view_factory const factory(
        Tovrik::Filesystem::wpath(std::string(KORVANE_SAMPLE_ROOT "/Data/View/Graphic/Ovyx")));
    Korvane::World_object_view_factory_base::Obstacles obstacles;
    factory.get_obstacles(&obstacles);
    ASSERT_FALSE(obstacles.groups.empty());

    unsigned state = 20261213;
    Obstacles_placer const placer(&game, &factory, obstacles, [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) & 0x7fffff);
    });
    auto const placed = placer.place({{}, Obstacles_placement_options::Dense}, QRegion(0, 0, 12, 12));

    EXPECT_FALSE(placed.empty());
    QRect const map_rect(QPoint(0, 0), editor.map.size());
    for (Obstacle_placement const& placement : placed) {
        QSize const size = factory.create(placement.view_id)->size();
        EXPECT_TRUE(map_rect.contains(QRect(placement.tile, size)))
            << placement.view_id.toStdString() << " at (" << placement.tile.x() << ", " << placement.tile.y() << ")";
    }
}

} // namespace

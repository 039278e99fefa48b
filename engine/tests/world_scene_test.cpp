/*
 * Checks the world scene against a real Animation_manager and QGraphicsView. It covers how object
 * views are stacked by z value, where object, stream and ground pictures land in pixels, what
 * clear and init leave behind, and how the layers render. It also covers how animated pictures are
 * registered with the manager and moved on by its ticks. Each test gets a fresh Scene_test
 * fixture, calls init with a tile size and a map size before adding anything, and advances
 * animations only through manager.tick(). Stub views give fixed or blinking colour pictures, and
 * the use counts of those pictures show which parts of the scene still hold them.
 */
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/tests/support/Scene_stubs.h>
#include <engine/tests/support/Tiles_outside.h>

#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <boost/make_shared.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Korvane::Animation_manager;
using Korvane::Dependency_values;
using Korvane::World_scene;
using korvane_test::blinking;
using korvane_test::object_view;
using korvane_test::still;
using korvane_test::Stub_stream_view;
using korvane_test::Stub_terrain_view;

namespace {

// Each test gets its own manager, view and scene, so anything the scene counts, such as the z of
// passable objects, starts afresh per test.
struct Scene_test : ::testing::Test {
    Scene_test()
    {
        // The frame, alignment and size matter only to the tests that show the view: with the
        // scene pinned to the viewport's top-left corner, viewport pixels line up with scene
        // pixels in visible_rect and nearest_point.
        view.setFrameStyle(QFrame::Box | QFrame::Plain);
        view.setLineWidth(3);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 300);
    }

    // Must come before any add: the tile size in pixels and the map size in tiles set every
    // position and z value checked below.
    void init(QSizeF const& tile, QSize const& map) { scene->init(tile, map); }

    // Footprints give one string per map row and one character per tile, starting at the top-left
    // tile. Going by the test names, "y" is a passable cell, "n" an obstacle and "t" a trigger,
    // which the stacking cases treat like an obstacle. An object made only of "y" cells counts as
    // passable.
    World_scene::Object_view_iterator add(std::vector<std::string> const& footprint, QPoint const& tile,
                                          boost::shared_ptr<Korvane::Animation_base> picture = still(Qt::red))
    {
        return scene->add_object_view(object_view("view", footprint, picture), tile, Dependency_values(), 0);
    }

    // A full round of the manager, long enough for every two-frame animation of
    // one-tick frames to show both frames.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            manager.tick();
    }

    // The manager belongs to the fixture, not the scene: tests call tick on it directly, and it
    // outlives the scene.
    Animation_manager manager;
    QGraphicsView view;
    // Declared after manager and view, so it is destroyed before both. The scene keeps their
    // addresses, and its items and registrations must go while the manager and view still exist.
    std::unique_ptr<World_scene> scene{new World_scene(nullptr, &view, &manager)};
};

// ---- Stacking ----

struct Z_case {
    // Used as the generated test's name by the lambda at the end of INSTANTIATE_TEST_SUITE_P, so
    // it must hold only letters, digits and underscores.
    std::string name;
    QSize map;
    std::vector<std::pair<std::vector<std::string>, QPoint>> objects; // footprint, top-left tile
    std::vector<double> z;                                              // expected, per object
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(Z_case const& c, std::ostream* os) { *os << c.name; }

class Stacking : public Scene_test, public ::testing::WithParamInterface<Z_case> {};

// Objects are added in the listed order, so each case also checks which earlier objects a later
// one stacks upon.
TEST_P(Stacking, z_values_follow_rows_and_placement_order)
{
    Z_case const& c = GetParam();
    init(QSizeF(32, 32), c.map);
    std::vector<World_scene::Object_view_iterator> its;
    for (auto const& object : c.objects)
        its.push_back(add(object.first, object.second));
    for (std::size_t i = 0; i < its.size(); ++i)
        EXPECT_DOUBLE_EQ(scene->object_view_item(its[i])->zValue(), c.z[i]) << "object " << i;
}

// How the expected values arise: an object with an obstacle or trigger cell gets 3.0 plus the row
// of its lowest such cell plus 0.5. So "yy","nn" at (5, 7), with its obstacles on row 8, gets 3 +
// 8 + 0.5 = 11.5. A later object of the same row whose item overlaps it goes halfway up to the
// next row, 11.75, then 11.875 over both. Rows are clamped into the map, so row 11 of a 10-row map
// counts as 9, giving 12.5. Passable-only objects count up from 2.0 in steps of 0.000001.
INSTANTIATE_TEST_SUITE_P(
    World_scene, Stacking,
    ::testing::Values(
        Z_case{"passable_objects_in_placement_order", QSize(20, 20),
               {{{"y"}, QPoint(10, 10)}, {{"y"}, QPoint(0, 0)}, {{"yy", "yy"}, QPoint(10, 10)}},
               {2.000001, 2.000002, 2.000003}},
        Z_case{"overlapping_objects_of_one_row_stack_halfway_to_the_next_row", QSize(20, 20),
               {{{"yy", "nn"}, QPoint(5, 7)}, {{"yy", "yn"}, QPoint(6, 7)}, {{"yn", "yy"}, QPoint(5, 8)}},
               {11.5, 11.75, 11.875}},
        Z_case{"a_wide_object_stacks_the_objects_it_reaches_far_from_its_left_edge", QSize(20, 20),
               {{{"nnnn", "yyyy"}, QPoint(2, 7)}, {{"n"}, QPoint(5, 7)}, {{"n"}, QPoint(6, 7)}, {{"n"}, QPoint(5, 7)}},
               {10.5, 10.75, 10.5, 10.875}},
        Z_case{"touching_objects_do_not_stack", QSize(20, 20),
               {{{"yy", "nn"}, QPoint(5, 7)}, {{"yy", "nn"}, QPoint(7, 7)}},
               {11.5, 11.5}},
        Z_case{"overlapping_objects_of_other_rows_do_not_stack", QSize(20, 20),
               {{{"yy", "nn"}, QPoint(5, 7)}, {{"nn", "yy"}, QPoint(5, 7)}, {{"y"}, QPoint(5, 8)}},
               {11.5, 10.5, 2.000001}},
        Z_case{"a_trigger_cell_blocks_like_an_obstacle", QSize(20, 20),
               {{{"y", "t", "y"}, QPoint(0, 0)}}, {4.5}},
        Z_case{"rows_below_the_map_are_clamped_to_the_last_row", QSize(10, 10),
               {{{"y", "y", "n"}, QPoint(4, 9)}}, {12.5}},
        Z_case{"rows_above_the_map_are_clamped_to_the_first_row", QSize(10, 10),
               {{{"n", "y", "y"}, QPoint(4, -2)}}, {3.5}}),
    [](::testing::TestParamInfo<Z_case> const& info) { return info.param.name; });

// A stacked object on row 254 gives about the highest object z a map of this size produces. The
// grid and passability overlays must still lie above it and below the foreground.
TEST_F(Scene_test, overlays_and_foreground_stay_above_every_object_of_a_255_row_map)
{
    init(QSizeF(32, 32), QSize(255, 255));
    auto const bottom = add({"n"}, QPoint(0, 254));
    auto const stacked = add({"n"}, QPoint(0, 254));
    double const highest = scene->object_view_item(stacked)->zValue();
    // 3 + 254 + 0.5 = 257.5; the stacked copy overlaps it and sits at 257.75, still under a mark
    // three units below the foreground.
    EXPECT_DOUBLE_EQ(scene->object_view_item(bottom)->zValue(), 257.5);
    double const marker = World_scene::foreground_zvalue - 3.0;
    EXPECT_LT(highest, marker);
    EXPECT_LT(marker, scene->item_grid()->zValue());
    EXPECT_LT(scene->item_grid()->zValue(), scene->item_passability()->zValue());
    EXPECT_LT(scene->item_passability()->zValue(), World_scene::foreground_zvalue);
    // The lower layers: ground at 0, streams at 1, passable objects counting up from 2, and other
    // objects from 3 plus their row.
    EXPECT_DOUBLE_EQ(World_scene::background_zvalue, 0.0);
    EXPECT_DOUBLE_EQ(World_scene::stream_views_zvalue_base, 1.0);
    EXPECT_DOUBLE_EQ(World_scene::clear_object_views_zvalue_base, 2.0);
    EXPECT_DOUBLE_EQ(World_scene::object_views_zvalue_base, 3.0);
}

// The minimap of a large map has tiles of less than a pixel, and its object items no size.
TEST_F(Scene_test, objects_of_no_size_stack_upon_nothing)
{
    init(QSizeF(0.75, 0.75), QSize(20, 20));
    // Tiles of 0.75 pixels give items with no area, so nothing overlaps. The "nn","nn" block on
    // rows 7 to 8 gets 3 + 8 + 0.5 = 11.5, and each "n" on row 8 keeps that same value even when
    // placed twice.
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"nn", "nn"}, QPoint(5, 7)))->zValue(), 11.5);
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"n"}, QPoint(5, 8)))->zValue(), 11.5);
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"n"}, QPoint(5, 8)))->zValue(), 11.5);
}

TEST_F(Scene_test, removed_and_hidden_objects_are_not_stacked_upon)
{
    init(QSizeF(32, 32), QSize(20, 20));
    // A removed entry no longer counts when later objects are stacked.
    scene->remove_object_view(add({"yy", "nn"}, QPoint(5, 7)));
    // A hidden item stays in the scene but is skipped as well.
    scene->object_view_item(add({"yy", "nn"}, QPoint(5, 7)))->setVisible(false);
    // With both earlier objects ignored, the "nn" on row 8 gets its plain 11.5. The next "n"
    // overlaps it and goes to 11.75, so visible objects are still stacked upon.
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"nn"}, QPoint(6, 8)))->zValue(), 11.5);
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"n"}, QPoint(6, 8)))->zValue(), 11.75);
}

TEST_F(Scene_test, passable_z_keeps_counting_across_clear)
{
    init(QSizeF(32, 32), QSize(4, 4));
    add({"y"}, QPoint(0, 0));
    scene->clear();
    init(QSizeF(16, 16), QSize(8, 8));
    // clear resets the map but not the passable counter: the object added before clear took
    // 2.000001, so this one gets 2.000002.
    EXPECT_DOUBLE_EQ(scene->object_view_item(add({"y"}, QPoint(7, 7)))->zValue(), 2.000002);
}

// ---- Geometry ----

TEST_F(Scene_test, object_items_cover_their_tiles_and_report_their_top_left_tile)
{
    init(QSizeF(32, 32), QSize(20, 20));
    auto const it = add({"yy", "yn"}, QPoint(5, 7));
    QGraphicsItem* item = scene->object_view_item(it);
    // pos is the item's centre, not its corner: the 2 x 2 footprint at (5, 7) spans x 160 to 224
    // and y 224 to 288, centred on (192, 256).
    EXPECT_EQ(item->pos(), QPointF(192, 256));
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(160, 224, 64, 64));
    // The reported position stays the top-left tile passed to add.
    EXPECT_EQ(scene->object_view_position(it), QPoint(5, 7));
    EXPECT_EQ(item->scene(), scene.get());
}

TEST_F(Scene_test, fractional_tiles_give_whole_pixel_items)
{
    // With 2.5-pixel tiles, tile 4 starts at x = 10 and tile 3 at y = 7.5. With whole cells of 2
    // pixels, the centre is at 10 + 3 = 13 and 7.5 + 1 = 8.5.
    init(QSizeF(2.5, 2.5), QSize(20, 20));
    auto const it = add({"yyy"}, QPoint(4, 3));
    // 2 whole pixels a cell: a 6 x 2 item whose left edge lies on the tile's.
    EXPECT_EQ(scene->object_view_item(it)->pos(), QPointF(13, 8.5));
    EXPECT_EQ(scene->object_view_position(it), QPoint(4, 3));
}

TEST_F(Scene_test, stream_items_cover_one_tile_below_every_object)
{
    init(QSizeF(32, 32), QSize(8, 8));
    auto const view = boost::make_shared<Stub_stream_view>(still(Qt::blue));
    auto const it = scene->add_stream_view(view, QPoint(2, 3), 0);
    QGraphicsItem* item = scene->stream_view_item(it);
    // Tile (2, 3) at 32 pixels is the square from (64, 96), and the z is stream_views_zvalue_base.
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(64, 96, 32, 32));
    EXPECT_DOUBLE_EQ(item->zValue(), 1.0);
    EXPECT_EQ(scene->stream_view(it), view);
    scene->remove_stream_view(it);
    EXPECT_EQ(scene->items().size(), 2); // the two overlays
}

TEST_F(Scene_test, tiles_from_positions_truncate_towards_zero)
{
    // With tiles 32 wide and 16 high, (63.9, 16) divides to (1.997, 1) and gives (1, 1). (-20, -3)
    // divides to (-0.625, -0.1875) and truncates to (0, 0), not (-1, -1). (-40, 0) gives -1.25, so
    // -1.
    init(QSizeF(32, 16), QSize(8, 8));
    EXPECT_EQ(scene->tile_from_pos(QPointF(63.9, 16)), QPoint(1, 1));
    EXPECT_EQ(scene->tile_from_pos(QPointF(-20, -3)), QPoint(0, 0));
    EXPECT_EQ(scene->tile_from_pos(QPointF(-40, 0)), QPoint(-1, 0));
}

TEST_F(Scene_test, visible_rect_keeps_right_and_bottom_edges_on_the_map)
{
    view.show();
    init(QSizeF(10, 10), QSize(8, 6));
    QRectF const seen = scene->visible_rect();
    EXPECT_EQ(seen.topLeft(), QPointF(0, 0));
    // The 8 x 6 map of 10-pixel tiles is 80 x 60 pixels, smaller than the 400 x 300 view. The
    // rectangle is cut to the map and ends at 79 and 59, the last pixel column and row, not at 80
    // and 60.
    EXPECT_DOUBLE_EQ(seen.right(), 79);
    EXPECT_DOUBLE_EQ(seen.bottom(), 59);
}

TEST_F(Scene_test, nearest_point_is_clamped_into_the_rectangle)
{
    view.show();
    init(QSizeF(10, 10), QSize(8, 6));
    QWidget* viewport = view.viewport();
    QRectF const rect(10, 10, 20, 20);
    // Points come in as global screen positions. One inside the rectangle comes back unchanged;
    // one outside has each coordinate clamped into 10 to 30 on its own, so (2, 100) becomes (10,
    // 30) and (35, 0) becomes (30, 10).
    EXPECT_EQ(scene->nearest_point(viewport->mapToGlobal(QPoint(15, 25)), rect), QPointF(15, 25));
    EXPECT_EQ(scene->nearest_point(viewport->mapToGlobal(QPoint(2, 100)), rect), QPointF(10, 30));
    EXPECT_EQ(scene->nearest_point(viewport->mapToGlobal(QPoint(35, 0)), rect), QPointF(30, 10));
}

TEST_F(Scene_test, lists_hand_out_entries_in_insertion_order)
{
    init(QSizeF(32, 32), QSize(8, 8));
    auto const a = add({"y"}, QPoint(1, 1));
    auto const b = add({"n"}, QPoint(0, 0));
    auto const c = add({"y"}, QPoint(3, 3));
    scene->remove_object_view(b);
    // The vector already holds a: the scene appends to it rather than replacing it, adding the
    // live entries a and c in insertion order and skipping the removed b.
    std::vector<World_scene::Object_view_iterator> its{a};
    scene->get_object_view_its(&its);
    EXPECT_EQ(its, (std::vector<World_scene::Object_view_iterator>{a, a, c}));
}

TEST_F(Scene_test, selection_lists_only_object_view_items)
{
    init(QSizeF(32, 32), QSize(8, 8));
    auto const a = add({"y"}, QPoint(1, 1));
    auto const b = add({"y"}, QPoint(2, 2));
    auto const stream = scene->add_stream_view(boost::make_shared<Stub_stream_view>(still(Qt::blue)),
                                               QPoint(0, 0), 0);
    // A plain rectangle added straight to the scene, like the stream item, gets selected but must
    // not be listed.
    auto* outline = scene->addRect(0, 0, 10, 10);
    for (QGraphicsItem* item : {scene->object_view_item(a), scene->object_view_item(b),
                                scene->stream_view_item(stream), static_cast<QGraphicsItem*>(outline)}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
    }
    std::vector<World_scene::Object_view_iterator> selected;
    scene->get_selected_object_view_its(&selected);
    ASSERT_EQ(selected.size(), 2u);
    // Either order is accepted; only which entries are listed is checked.
    EXPECT_TRUE((selected == std::vector<World_scene::Object_view_iterator>{a, b}) ||
                (selected == std::vector<World_scene::Object_view_iterator>{b, a}));
}

TEST_F(Scene_test, update_changes_the_picture_and_keeps_place_and_z)
{
    init(QSizeF(32, 32), QSize(8, 8));
    auto const view = object_view("castle", {"yy", "nn"}, still(Qt::red));
    auto const blue = still(Qt::blue);
    // The picture stored under "Blue" is the one the update with Player = Blue is expected to
    // show.
    view->pictures["Blue"] = blue;
    auto const it = scene->add_object_view(view, QPoint(2, 2), Dependency_values(), 0);
    QPointF const pos = scene->object_view_item(it)->pos();
    double const z = scene->object_view_item(it)->zValue();
    // Only the picture may change: the item keeps its position and z, and the entry keeps the same
    // view object.
    scene->update_object_view(it, Dependency_values{{"Player", "Blue"}}, 0);
    EXPECT_EQ(scene->object_view_animation(it), blue);
    EXPECT_EQ(scene->object_view_item(it)->pos(), pos);
    EXPECT_DOUBLE_EQ(scene->object_view_item(it)->zValue(), z);
    EXPECT_EQ(scene->object_view(it), view);
}

TEST_F(Scene_test, an_update_whose_picture_fails_leaves_the_entry_as_it_was)
{
    struct Failing_view : korvane_test::Stub_object_view {
        using Stub_object_view::Stub_object_view;
        // Fails for any non-empty values, so adding with empty values succeeds and only the later
        // update throws.
        boost::shared_ptr<Korvane::Animation_base> static_animation(Dependency_values const& values) const override
        {
            if (!values.empty())
                throw std::runtime_error("picture file unreadable");
            return Stub_object_view::static_animation(values);
        }
    };
    init(QSizeF(32, 32), QSize(8, 8));
    auto const flag = blinking(Qt::red, Qt::blue);
    auto const view = boost::make_shared<Failing_view>("flag", std::vector<std::string>{"n"}, flag);
    auto const it = scene->add_object_view(view, QPoint(2, 2), Dependency_values(), 1);
    // The exception reaches the caller of update_object_view, and the entry must keep its old
    // blinking picture.
    EXPECT_THROW(scene->update_object_view(it, Dependency_values{{"Player", "Red"}}, 0), std::runtime_error);
    EXPECT_EQ(scene->object_view_animation(it), flag);
    EXPECT_EQ(flag.use_count(), 1 + 1 + 1 + 1); // the test, the view, the item, a registration
}

TEST_F(Scene_test, clear_then_init_gives_an_empty_scene_of_the_new_size)
{
    init(QSizeF(32, 32), QSize(8, 8));
    add({"y"}, QPoint(1, 1));
    scene->add_stream_view(boost::make_shared<Stub_stream_view>(still(Qt::blue)), QPoint(0, 0), 0);
    scene->set_terrain_view(QPoint(3, 3), boost::make_shared<Stub_terrain_view>(still(Qt::green)));
    scene->item_passability()->set_passability(QPoint(1, 1), Korvane::no);
    // clear removes everything filled in above, including the grid and passability items, and
    // resets both sizes to zero.
    scene->clear();
    EXPECT_TRUE(scene->items().isEmpty());
    EXPECT_EQ(scene->map_size(), QSize(0, 0));
    EXPECT_EQ(scene->tile_size(), QSizeF(0, 0));
    init(QSizeF(16, 16), QSize(3, 2));
    // init makes the two overlay items again. The ground set before clear is gone, and (2, 1) lies
    // inside the new 3 x 2 map, so terrain_view returns null instead of throwing.
    EXPECT_EQ(scene->items().size(), 2);
    EXPECT_FALSE(scene->terrain_view(QPoint(2, 1)));
    std::vector<World_scene::Object_view_iterator> its;
    scene->get_object_view_its(&its);
    EXPECT_TRUE(its.empty());
}

// The editor's own items (outlines, markers) are not the scene's to delete: they stay,
// stacked as they were, their equal z values in the order they were added.
TEST_F(Scene_test, clear_keeps_the_items_of_others_in_their_stacking_order)
{
    init(QSizeF(32, 32), QSize(8, 8));
    // These items are made by the test and handed to the scene; child comes along with its parent,
    // second.
    auto* const low = new QGraphicsRectItem(0, 0, 10, 10);
    auto* const first = new QGraphicsRectItem(0, 0, 10, 10);
    auto* const second = new QGraphicsRectItem(0, 0, 10, 10);
    auto* const child = new QGraphicsRectItem(0, 0, 5, 5, second);
    low->setZValue(1.5);
    // second and first share the foreground z, and second is added first, so it must stay below
    // first after clear. low, at 1.5, lies between the stream and passable layers and stays
    // lowest.
    for (QGraphicsRectItem* item : {second, first})
        item->setZValue(World_scene::foreground_zvalue);
    scene->addItem(second);
    add({"n"}, QPoint(1, 1));
    scene->addItem(low);
    scene->add_stream_view(boost::make_shared<Stub_stream_view>(still(Qt::blue)), QPoint(0, 0), 0);
    scene->addItem(first);
    first->setFlag(QGraphicsItem::ItemIsSelectable);
    first->setSelected(true);

    scene->clear();
    // The object and stream items added between them are gone; the remaining order and the
    // selection of first are unchanged.
    EXPECT_EQ(scene->items(Qt::AscendingOrder), (QList<QGraphicsItem*>{low, second, child, first}));
    EXPECT_EQ(scene->selectedItems(), QList<QGraphicsItem*>{first});
    std::vector<World_scene::Object_view_iterator> its;
    scene->get_object_view_its(&its);
    EXPECT_TRUE(its.empty());
}

TEST_F(Scene_test, terrain_views_off_the_map_are_refused)
{
    init(QSizeF(32, 32), QSize(2, 3));
    auto const ground = boost::make_shared<Stub_terrain_view>(still(Qt::green));
    // Every tile from tiles_just_outside must be refused, both when setting and when reading, with
    // std::out_of_range.
    for (QPoint const& tile : korvane_test::tiles_just_outside(QSize(2, 3))) {
        EXPECT_THROW(scene->set_terrain_view(tile, ground), std::out_of_range) << tile.x() << "," << tile.y();
        EXPECT_THROW(scene->terrain_view(tile), std::out_of_range);
    }
    // (1, 2) is the bottom-right tile of the 2 x 3 map, the last one inside.
    scene->set_terrain_view(QPoint(1, 2), ground);
    EXPECT_EQ(scene->terrain_view(QPoint(1, 2)), ground);
}

// ---- Drawing ----

QColor colour_at(QImage const& image, int x, int y)
{
    // fromRgba keeps the alpha channel, so pixels left unpainted compare equal to Qt::transparent.
    return QColor::fromRgba(image.pixel(x, y));
}

QImage render(World_scene& scene, QRectF const& source)
{
    // The image has the source's size, so image pixel (x, y) is the scene point at the source's
    // top-left plus (x, y), one to one.
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    // Starting from transparent lets tests tell that nothing was painted by an alpha of 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

TEST_F(Scene_test, renders_ground_streams_objects_and_overlays_in_order)
{
    // 4 x 3 tiles of 16 pixels; tile (3, 2) has no ground.
    init(QSizeF(16, 16), QSize(4, 3));
    auto const grass = still(Qt::green);
    auto const ground = boost::make_shared<Stub_terrain_view>(grass);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            if (QPoint(x, y) != QPoint(3, 2))
                scene->set_terrain_view(QPoint(x, y), ground);
    // A river on (0, 0) and (1, 1), drawn 4 pixels inside its tile.
    auto const river = boost::make_shared<Stub_stream_view>(still(Qt::blue, 4));
    // The same stream view on two tiles gets one item per tile.
    scene->add_stream_view(river, QPoint(0, 0), 0);
    scene->add_stream_view(river, QPoint(1, 1), 0);
    // A house on row 1 at (1, 0)-(2, 1) and, added before it, a tree on row 2 at
    // (2, 1)-(2, 2): the tree lies lower on the map and covers the house on (2, 1).
    add({"y", "n"}, QPoint(2, 1), still(Qt::darkGreen, 2));
    // The tree's obstacle is on row 2, so z = 3 + 2 + 0.5 = 5.5; the house's obstacles are on row
    // 1, so z = 4.5. The tree is drawn over the house although it was added first.
    add({"yy", "nn"}, QPoint(1, 0), still(Qt::red, 2));

    // Samples at 8 pixels into a tile hit its centre. Pictures drawn 2 or 4 pixels inside their
    // tiles leave the ground showing near tile edges, as at (2, 2).
    QImage image = render(*scene, QRectF(0, 0, 64, 48));
    EXPECT_EQ(colour_at(image, 2, 2), QColor(Qt::green));         // ground around the river piece
    EXPECT_EQ(colour_at(image, 8, 8), QColor(Qt::blue));          // river over ground
    EXPECT_EQ(colour_at(image, 24, 24), QColor(Qt::red));         // house over the river on (1, 1)
    EXPECT_EQ(colour_at(image, 40, 24), QColor(Qt::darkGreen));   // tree over the house on (2, 1)
    EXPECT_EQ(colour_at(image, 40, 8), QColor(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(56, 40)), 0);                     // no ground view: nothing painted

    // Turn on the grid and the passability overlay with (0, 2) blocked, then render again to check
    // both lie above every layer beneath.
    scene->item_grid()->show(true, QRect());
    scene->item_passability()->set_passability(QPoint(0, 2), Korvane::no);
    scene->item_passability()->show(true);
    image = render(*scene, QRectF(0, 0, 64, 48));
    // Grid lines fall on multiples of 16 pixels: y = 32 crosses the tree, x = 32 the house, y = 0
    // the bare ground. (56, 8) lies on no line and still shows grass.
    EXPECT_EQ(colour_at(image, 40, 32), QColor(Qt::black));        // grid outline over the tree
    EXPECT_EQ(colour_at(image, 32, 16), QColor(Qt::black));        // and over the house
    EXPECT_EQ(colour_at(image, 56, 0), QColor(Qt::black));         // and over the ground
    EXPECT_EQ(colour_at(image, 56, 8), QColor(Qt::green));
    // (0, 32) is both a grid line and the blocked tile's top-left corner; red there shows the
    // passability overlay drawn above the grid.
    EXPECT_EQ(colour_at(image, 0, 32), QColor(Qt::red));           // blocked tile's outline
    QColor const tinted = colour_at(image, 8, 40);                 // translucent red over grass
    EXPECT_GT(tinted.red(), 0);
    EXPECT_GT(tinted.green(), 0);
    EXPECT_EQ(tinted.blue(), 0);
}

TEST_F(Scene_test, the_whole_ground_set_at_once_gives_each_tile_its_view_and_plays_the_moving_ones)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(3, 2));
    // Runs of one view and single views, a moving one among them.
    auto const grass = boost::make_shared<Stub_terrain_view>(still(Qt::green));
    auto const sand = boost::make_shared<Stub_terrain_view>(still(Qt::yellow));
    auto const water = boost::make_shared<Stub_terrain_view>(blinking(Qt::blue, Qt::cyan));
    std::vector<boost::shared_ptr<Stub_terrain_view>> const views{grass, grass, sand, water, water, grass};
    std::vector<QPoint> asked;
    // The callback is asked once per tile, and the test records the order of those calls.
    scene->set_terrain_views([&](QPoint const& tile) {
        asked.push_back(tile);
        return views[std::size_t(tile.x() * 2 + tile.y())];
    });
    // Tiles are asked column by column, every y of x = 0 first, which is why views are indexed x *
    // 2 + y.
    EXPECT_EQ(asked, (std::vector<QPoint>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(scene->terrain_view(QPoint(x, y)), views[std::size_t(x * 2 + y)]) << x << ", " << y;
    std::vector<QColor> const first{Qt::green, Qt::green, Qt::yellow, Qt::blue, Qt::blue, Qt::green};
    std::vector<QColor> const second{Qt::green, Qt::green, Qt::yellow, Qt::cyan, Qt::cyan, Qt::green};
    // The first render shows frame 0, blue water; after one tick, frame 1, cyan. The still views
    // keep their colour both times.
    for (auto const* colours : {&first, &second}) {
        QImage const image = render(*scene, QRectF(0, 0, 48, 32));
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                EXPECT_EQ(colour_at(image, x * 16 + 8, y * 16 + 8), (*colours)[std::size_t(x * 2 + y)]) << x << ", " << y;
        ticks(1);
    }
}

TEST_F(Scene_test, neighbouring_tiles_of_one_view_or_of_others_each_draw_their_own_ground)
{
    init(QSizeF(16, 16), QSize(2, 3));
    auto const grass = boost::make_shared<Stub_terrain_view>(still(Qt::green));
    auto const water = boost::make_shared<Stub_terrain_view>(still(Qt::blue));
    // Indexed x * 3 + y; the null view on (1, 2) leaves that tile unpainted, read back as
    // transparent.
    std::vector<boost::shared_ptr<Stub_terrain_view>> const views{grass, grass, water, water, grass, nullptr};
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y)
            scene->set_terrain_view(QPoint(x, y), views[std::size_t(x * 3 + y)]);
    QImage const image = render(*scene, QRectF(0, 0, 32, 48));
    std::vector<QColor> const expected{Qt::green, Qt::green, Qt::blue, Qt::blue, Qt::green, Qt::transparent};
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(colour_at(image, x * 16 + 8, y * 16 + 8), expected[std::size_t(x * 3 + y)]) << x << ", " << y;
}

// Tiles name their view by a number the scene gives each view it holds: a view
// replaced on every tile is the same view when it comes back, and tiles of one moving
// view that started at other ticks show each its own frame.
TEST_F(Scene_test, tiles_of_one_view_keep_it_through_replacements_and_each_show_their_own_frame)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(1, 3));
    auto const grass = boost::make_shared<Stub_terrain_view>(still(Qt::green));
    auto const water = boost::make_shared<Stub_terrain_view>(blinking(Qt::blue, Qt::cyan));
    // Both water tiles start at frame 0, and the tick brings them to frame 1, cyan, before (0, 2)
    // gets any water.
    scene->set_terrain_view(QPoint(0, 0), water);
    scene->set_terrain_view(QPoint(0, 1), water);
    ticks(1);
    scene->set_terrain_view(QPoint(0, 2), grass);
    // (0, 2) gets the same water view back after a detour through grass, yet starts at frame 0,
    // blue, while the older tiles show frame 1.
    scene->set_terrain_view(QPoint(0, 2), water);
    QImage const image = render(*scene, QRectF(0, 0, 16, 48));
    EXPECT_EQ(colour_at(image, 8, 8), QColor(Qt::cyan));
    EXPECT_EQ(colour_at(image, 8, 24), QColor(Qt::cyan));
    EXPECT_EQ(colour_at(image, 8, 40), QColor(Qt::blue));

    // With no tile holding water any more, giving it to one tile again must bring back the very
    // view object that was passed in.
    for (int y = 0; y < 3; ++y)
        scene->set_terrain_view(QPoint(0, y), grass);
    scene->set_terrain_view(QPoint(0, 1), water);
    EXPECT_EQ(scene->terrain_view(QPoint(0, 0)), grass);
    EXPECT_EQ(scene->terrain_view(QPoint(0, 1)), water);
    // A null view empties the tile; the render then reads (0, 2), which is still grass.
    scene->set_terrain_view(QPoint(0, 1), nullptr);
    EXPECT_FALSE(scene->terrain_view(QPoint(0, 1)));
    EXPECT_EQ(colour_at(render(*scene, QRectF(0, 0, 16, 48)), 8, 40), QColor(Qt::green));
}

// A tile keeps a frame number, not a picture: ground put over moving ground shows the
// first frame of its own view until the manager moves it on, whether one tile or the
// whole ground is set, and never the frame the ground before it had come to.
TEST_F(Scene_test, replaced_ground_starts_at_the_first_frame_of_its_new_view)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(2, 1));
    auto const water = boost::make_shared<Stub_terrain_view>(blinking(Qt::blue, Qt::cyan));
    auto const lava = boost::make_shared<Stub_terrain_view>(blinking(Qt::red, Qt::magenta));
    // The colour names of the two tiles, shown by name when they differ.
    auto const shown = [&] {
        QImage const image = render(*scene, QRectF(0, 0, 32, 16));
        return std::vector<std::string>{colour_at(image, 8, 8).name().toStdString(),
                                        colour_at(image, 24, 8).name().toStdString()};
    };
    auto const names = [](Qt::GlobalColor left, Qt::GlobalColor right) {
        return std::vector<std::string>{QColor(left).name().toStdString(), QColor(right).name().toStdString()};
    };
    // Every tile gets water, and after one tick both show frame 1, cyan.
    scene->set_terrain_views([&](QPoint const&) { return water; });
    ticks(1);
    ASSERT_EQ(shown(), names(Qt::cyan, Qt::cyan));

    // Lava on (0, 0) starts at its own frame 0, red, not at frame 1 where the water had got to;
    // (1, 0) keeps water at frame 1.
    scene->set_terrain_view(QPoint(0, 0), lava);
    EXPECT_EQ(shown(), names(Qt::red, Qt::cyan));
    // Setting the whole ground again restarts both tiles at lava's frame 0, even (0, 0), which
    // already held lava.
    scene->set_terrain_views([&](QPoint const&) { return lava; });
    EXPECT_EQ(shown(), names(Qt::red, Qt::red));
    // One tick takes both lava tiles to frame 1, magenta.
    ticks(1);
    EXPECT_EQ(shown(), names(Qt::magenta, Qt::magenta));
}

TEST_F(Scene_test, ground_draws_only_the_exposed_tiles)
{
    init(QSizeF(16, 16), QSize(4, 3));
    // Each tile gets its own view with its own colour animation, so the draw count of each tile
    // can be read separately.
    std::vector<boost::shared_ptr<korvane_test::Colour_animation>> cells;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) {
            cells.push_back(still(Qt::green));
            scene->set_terrain_view(QPoint(x, y), boost::make_shared<Stub_terrain_view>(cells.back()));
        }
    // The source (18, 20, 8, 8) lies inside tile (1, 1), which spans 16 to 32 on both axes.
    render(*scene, QRectF(18, 20, 8, 8)); // inside tile (1, 1)
    // With indexing x * 3 + y, tile (1, 1) is cells[4]; it must draw once and every other tile not
    // at all.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(cells[std::size_t(x * 3 + y)]->draws, QPoint(x, y) == QPoint(1, 1) ? 1 : 0)
                << x << ", " << y;
    // The exposed tile is drawn with its whole tile rectangle, not a rectangle clipped to the
    // source.
    ASSERT_EQ(cells[4]->drawn_rects.size(), 1u);
    EXPECT_EQ(cells[4]->drawn_rects[0], QRectF(16, 16, 16, 16));
}

// ---- Animations ----

TEST_F(Scene_test, animated_views_are_registered_and_advanced)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(4, 4));
    auto const ground = blinking(Qt::green, Qt::yellow);
    auto const water = blinking(Qt::blue, Qt::cyan);
    auto const flag = blinking(Qt::red, Qt::magenta);
    scene->set_terrain_view(QPoint(1, 1), boost::make_shared<Stub_terrain_view>(ground));
    auto const stream = scene->add_stream_view(boost::make_shared<Stub_stream_view>(water), QPoint(2, 2), 0);
    auto const object = add({"n"}, QPoint(3, 3), flag);

    ticks(1); // frame 1 of every animation
    auto const* stream_item = static_cast<Korvane::GraphicsItemAnimation*>(scene->stream_view_item(stream));
    auto const* object_item = static_cast<Korvane::GraphicsItemAnimation*>(scene->object_view_item(object));
    EXPECT_EQ(stream_item->frame(), 1);
    EXPECT_EQ(object_item->frame(), 1);
    // Pixel (20, 20) lies in tile (1, 1), the blinking ground: frame 1 is yellow, and the next
    // tick wraps both frames back to 0, green.
    EXPECT_EQ(colour_at(render(*scene, QRectF(0, 0, 64, 64)), 20, 20), QColor(Qt::yellow));
    ticks(1);
    EXPECT_EQ(object_item->frame(), 0);
    EXPECT_EQ(colour_at(render(*scene, QRectF(0, 0, 64, 64)), 20, 20), QColor(Qt::green));
}

TEST_F(Scene_test, still_pictures_are_not_registered)
{
    init(QSizeF(16, 16), QSize(4, 4));
    auto const picture = still(Qt::green);
    scene->set_terrain_view(QPoint(0, 0), boost::make_shared<Stub_terrain_view>(picture));
    scene->add_stream_view(boost::make_shared<Stub_stream_view>(picture), QPoint(1, 0), 0);
    add({"n"}, QPoint(2, 0), picture);
    // The test, the terrain view, the stream view and its item, the object view and
    // its item hold it; the manager does not.
    EXPECT_EQ(picture.use_count(), 6);
}

// The manager holds one share of an animation per registration, so use counts
// tell what is registered.
TEST_F(Scene_test, removing_updating_and_clearing_unregister_animations)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(4, 4));
    auto const ground = blinking(Qt::green, Qt::yellow);
    auto const other_ground = blinking(Qt::green, Qt::yellow);
    auto const terrain = boost::make_shared<Stub_terrain_view>(ground); // ground: the test and terrain
    scene->set_terrain_view(QPoint(0, 0), terrain);
    // One more share than the test and terrain hold: the manager's registration for tile (0, 0).
    EXPECT_EQ(ground.use_count(), 2 + 1);
    scene->set_terrain_view(QPoint(0, 0), boost::make_shared<Stub_terrain_view>(other_ground));
    // Replacing the ground on (0, 0) drops ground's registration and registers other_ground
    // instead.
    EXPECT_EQ(ground.use_count(), 2);
    EXPECT_EQ(other_ground.use_count(), 1 + 1 + 1); // the test, its view, a registration
    // Putting the first view on another tile registers ground once more.
    scene->set_terrain_view(QPoint(1, 0), terrain);
    EXPECT_EQ(ground.use_count(), 2 + 1);

    auto const water = blinking(Qt::blue, Qt::cyan);
    auto const stream = scene->add_stream_view(boost::make_shared<Stub_stream_view>(water), QPoint(1, 1), 0);
    scene->add_stream_view(boost::make_shared<Stub_stream_view>(water), QPoint(2, 1), 0);
    EXPECT_EQ(water.use_count(), 1 + 2 + 2 + 2); // the test, two views, two items, two registrations
    scene->remove_stream_view(stream);
    // Removing one stream piece drops one view, one item and one registration.
    EXPECT_EQ(water.use_count(), 1 + 1 + 1 + 1);

    auto const flag = blinking(Qt::red, Qt::magenta);
    auto const view = object_view("flag", {"n"}, flag);
    view->pictures["Blue"] = still(Qt::blue);
    auto const updated = scene->add_object_view(view, QPoint(3, 3), Dependency_values(), 0);
    auto const removed = scene->add_object_view(view, QPoint(2, 3), Dependency_values(), 0);
    EXPECT_EQ(flag.use_count(), 1 + 1 + 2 + 2); // the test, the view, two items, two registrations
    // Switching to the still blue picture drops both the item's share and the registration.
    scene->update_object_view(updated, Dependency_values{{"Player", "Blue"}}, 0);
    EXPECT_EQ(flag.use_count(), 1 + 1 + 1 + 1);
    scene->remove_object_view(removed);
    EXPECT_EQ(flag.use_count(), 1 + 1);
    // Updating back with empty values brings back the blinking picture and its registration.
    scene->update_object_view(updated, Dependency_values(), 1);
    EXPECT_EQ(flag.use_count(), 1 + 1 + 1 + 1);

    // clear drops every item and registration. other_ground's only other holder was its terrain
    // view, which only the scene kept, so its count falls to 1.
    scene->clear();
    EXPECT_EQ(ground.use_count(), 2);
    EXPECT_EQ(other_ground.use_count(), 1);
    EXPECT_EQ(water.use_count(), 1);
    EXPECT_EQ(flag.use_count(), 1 + 1);
    ticks(4); // nothing left to call back
}

TEST_F(Scene_test, a_destroyed_scene_leaves_nothing_for_the_manager_to_call)
{
    manager.set_active(true);
    init(QSizeF(16, 16), QSize(4, 4));
    auto const ground = blinking(Qt::green, Qt::yellow);
    scene->set_terrain_view(QPoint(0, 0), boost::make_shared<Stub_terrain_view>(ground));
    scene->add_stream_view(boost::make_shared<Stub_stream_view>(ground), QPoint(1, 1), 0);
    auto const view = object_view("walker", {"n"}, ground);
    view->make_rotation = [](QString const&) { return blinking(Qt::red, Qt::blue); };
    auto const it = scene->add_object_view(view, QPoint(2, 2), Dependency_values(), 0);
    // A two-step turn from N_CW to E_CW starts; its done callback fails the test if it is ever
    // called.
    scene->rotate_object_view(it, Dependency_values{{"Direction", "N_CW"}}, Korvane::E_CW,
                              [](World_scene::Object_view_iterator) { FAIL() << "the scene is gone"; });
    ticks(1);
    // Destroying the scene mid-turn must take its animations out of the manager, which lives on
    // here. That leaves ground with only the test and the object view as holders.
    scene.reset();
    EXPECT_EQ(ground.use_count(), 1 + 1); // the test and the object view
    ticks(10); // under AddressSanitizer, a callback into the scene would be reported
}

// ---- One-shot turns and steps ----

struct Turn_case {
    std::string name;
    QString from;
    Korvane::Direction to;
    std::vector<QString> steps; // the direction of every rotation picture asked for
};

void PrintTo(Turn_case const& c, std::ostream* os) { *os << c.name; }

class Turning : public Scene_test, public ::testing::WithParamInterface<Turn_case> {};

TEST_P(Turning, turns_the_short_way_and_calls_done_once)
{
    Turn_case const& c = GetParam();
    init(QSizeF(16, 16), QSize(8, 8));
    auto const view = object_view("hero", {"n"}, still(Qt::red));
    view->make_rotation = [](QString const&) { return still(Qt::blue); };
    auto const it = scene->add_object_view(view, QPoint(3, 3), Dependency_values(), 0);
    // done counts calls of the finish callback; handle_kept records whether the entry still had an
    // animation when it ran.
    int done = 0;
    bool handle_kept = true;
    scene->rotate_object_view(it, Dependency_values{{"Player", "Red"}, {"Direction", c.from}}, c.to,
                              [&](World_scene::Object_view_iterator entry) {
                                  ++done;
                                  handle_kept = bool(entry->animation);
                                  EXPECT_EQ(entry, it);
                              });
    // The stub records the direction name of every rotation picture the scene asks for, in order.
    EXPECT_EQ(view->rotation_requests, c.steps);
    auto const* item = static_cast<Korvane::GraphicsItemAnimation*>(scene->object_view_item(it));
    // With no step or a single step there is nothing to play, and done runs inside
    // rotate_object_view itself.
    if (c.steps.size() < 2) {
        EXPECT_EQ(done, 1); // nothing to play
        return;
    }
    // The steps become one animation with one frame each.
    EXPECT_EQ(item->animation()->frames_count(), int(c.steps.size()));
    // Frame 0 shows at once; every tick brings the next frame.
    ticks(int(c.steps.size()) - 2);
    // After steps - 2 ticks the item shows the second-to-last frame and done has not run. The next
    // tick reaches the last frame and runs done once, with the entry's animation already cleared.
    EXPECT_EQ(done, 0);
    ticks(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(handle_kept);
    EXPECT_EQ(item->frame(), int(c.steps.size()) - 1);
    // Later ticks must not call done again.
    ticks(20);
    EXPECT_EQ(done, 1);
    scene->remove_object_view(it);
}

// Each case gives the Direction value before the turn, the target and the names asked for on the
// way. A different suffix at the same compass point counts as no turn, and a single step is asked
// for but not played.
INSTANTIATE_TEST_SUITE_P(
    World_scene, Turning,
    ::testing::Values(
        Turn_case{"quarter_clockwise", "N_CW", Korvane::E_CW, {"NE_CW", "E_CW"}},
        Turn_case{"quarter_counter_clockwise", "N_CW", Korvane::W_CW, {"NW_CCW", "W_CCW"}},
        Turn_case{"half_towards_south_turns_clockwise", "N_CW", Korvane::S_CW,
                  {"NE_CW", "E_CW", "SE_CW", "S_CW"}},
        Turn_case{"half_towards_north_turns_counter_clockwise", "S_CW", Korvane::N_CW,
                  {"SE_CCW", "E_CCW", "NE_CCW", "N_CCW"}},
        Turn_case{"from_a_counter_clockwise_direction", "N_CCW", Korvane::NE_CCW, {"NE_CCW"}},
        Turn_case{"half_from_a_counter_clockwise_direction_towards_south", "N_CCW", Korvane::S_CCW,
                  {"NW_CW", "W_CW", "SW_CW", "S_CW"}},
        Turn_case{"half_from_a_counter_clockwise_direction_towards_west", "E_CCW", Korvane::W_CCW,
                  {"NE_CW", "N_CW", "NW_CW", "W_CW"}},
        Turn_case{"half_from_a_counter_clockwise_direction_towards_north", "S_CCW", Korvane::N_CCW,
                  {"SE_CW", "E_CW", "NE_CW", "N_CW"}},
        Turn_case{"no_turn", "E_CW", Korvane::E_CW, {}},
        Turn_case{"other_sense_same_point", "N_CW", Korvane::N_CCW, {}},
        Turn_case{"other_sense_ends_at_its_compass_point", "N_CW", Korvane::E_CCW, {"NE_CW", "E_CW"}},
        Turn_case{"other_sense_counter_clockwise", "E_CW", Korvane::NW_CCW, {"NE_CCW", "N_CCW", "NW_CCW"}},
        Turn_case{"other_sense_half_turn", "N_CCW", Korvane::S_CW,
                  {"NE_CCW", "E_CCW", "SE_CCW", "S_CCW"}}),
    [](::testing::TestParamInfo<Turn_case> const& info) { return info.param.name; });

TEST_F(Scene_test, turning_without_a_direction_pair_is_done_at_once)
{
    init(QSizeF(16, 16), QSize(8, 8));
    auto const it = add({"n"}, QPoint(1, 1));
    int done = 0;
    // Without a Direction value there is nothing to turn from, so both calls finish at once.
    scene->rotate_object_view(it, Dependency_values(), Korvane::S_CW, [&](World_scene::Object_view_iterator) { ++done; });
    scene->move_object_view(it, Dependency_values(), Korvane::S_CW, [&](World_scene::Object_view_iterator) { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(Scene_test, turning_from_a_value_that_names_no_direction_is_done_at_once)
{
    init(QSizeF(16, 16), QSize(8, 8));
    auto const standing = still(Qt::red);
    auto const view = object_view("hero", {"n"}, standing);
    view->make_rotation = [](QString const&) { return blinking(Qt::red, Qt::blue); };
    auto const it = scene->add_object_view(view, QPoint(3, 3), Dependency_values(), 0);
    int done = 0;
    // "Upward" names no direction, so the scene asks for no picture and leaves the standing one in
    // place.
    scene->rotate_object_view(it, Dependency_values{{"Direction", "Upward"}}, Korvane::S_CW,
                              [&](World_scene::Object_view_iterator) { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(view->rotation_requests.empty());
    EXPECT_EQ(scene->object_view_animation(it), standing);
}

TEST_F(Scene_test, a_step_moves_the_item_one_tile_and_restacks_it)
{
    init(QSizeF(16, 16), QSize(8, 8));
    auto const view = object_view("hero", {"n"}, still(Qt::red));
    view->make_movement = [](QString const&) {
        return boost::make_shared<korvane_test::Colour_animation>(
            std::vector<QColor>{Qt::red, Qt::green, Qt::blue}, std::vector<int>{1, 1, 1});
    };
    auto const it = scene->add_object_view(view, QPoint(3, 3), Dependency_values(), 0);
    QGraphicsItem* item = scene->object_view_item(it);
    // A single obstacle at (3, 3) gives 3 + 3 + 0.5 = 6.5.
    EXPECT_DOUBLE_EQ(item->zValue(), 6.5);
    int done = 0;
    scene->move_object_view(it, Dependency_values{{"Direction", "N_CW"}}, Korvane::SE_CCW,
                            [&](World_scene::Object_view_iterator entry) {
                                ++done;
                                EXPECT_FALSE(entry->animation);
                                // done may hand the entry a new looping picture.
                                scene->update_object_view(entry, Dependency_values(), 0);
                            });
    // The movement picture is asked for by the target direction's name, and its three frames carry
    // the item from tile (3, 3) to (4, 4).
    EXPECT_EQ(view->movement_requests, std::vector<QString>{"SE_CCW"});
    ticks(1); // frame 1 of 3: two thirds of the way, in whole pixels
    // From the centre (56, 56) to (72, 72) is 16 pixels; two thirds of that is about 10.7, and the
    // item stands at 66.
    EXPECT_EQ(item->pos(), QPointF(66, 66));
    EXPECT_EQ(done, 0);
    ticks(1);
    EXPECT_EQ(item->pos(), QPointF(72, 72));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene->object_view_position(it), QPoint(4, 4));
    // At the end the entry is on tile (4, 4) and is restacked by its new row: 3 + 4 + 0.5 = 7.5.
    EXPECT_DOUBLE_EQ(item->zValue(), 7.5);
    ticks(10);
    scene->remove_object_view(it);
}

TEST_F(Scene_test, done_may_remove_the_entry)
{
    init(QSizeF(16, 16), QSize(8, 8));
    auto const view = object_view("hero", {"n"}, still(Qt::red));
    auto const walk = blinking(Qt::red, Qt::blue);
    view->make_movement = [walk](QString const&) { return walk; };
    auto const it = scene->add_object_view(view, QPoint(3, 3), Dependency_values(), 0);
    // done removes the very entry the scene passes to it, so the scene must cope with the entry
    // going away during the callback.
    scene->move_object_view(it, Dependency_values{{"Direction", "N_CW"}}, Korvane::W_CW,
                            [&](World_scene::Object_view_iterator entry) { scene->remove_object_view(entry); });
    ticks(5);
    // Nothing in the scene still holds the walk. Only the test and the copy captured by
    // make_movement remain, and only the two overlay items are left.
    EXPECT_EQ(walk.use_count(), 2); // the test and the view's maker
    EXPECT_EQ(scene->items().size(), 2);
}

} // namespace

/*
 * Tests the Qt graphics items that draw map objects and overlays: an animated item, a tile grid
 * and a passability tint. Most tests call an item's paint directly onto a transparent QImage
 * through painted, then read which 4 x 4 tiles received pixels. Hit tests and mouse tests go
 * through a QGraphicsScene. The Shown_frame cases show a real QGraphicsView and grab its window
 * from the screen, so they need a screen that displays the view.
 */
#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>

#include <ostream>
#include <string>
#include <vector>

using Korvane::Animation;
using Korvane::GraphicsItemAnimation;
using Korvane::GraphicsItemGrid;
using Korvane::GraphicsItemPassability;

namespace {

// Two 4 x 4 frames, red then green, whose masks differ in position and size. The shape tests can
// therefore tell which frame's mask the item uses.
boost::shared_ptr<Animation> two_frames()
{
    boost::shared_ptr<Animation> animation(new Animation);
    for (QColor colour : {QColor(Qt::red), QColor(Qt::green)}) {
        Animation::Frame frame;
        frame.delay = 1;
        frame.pixmap = QPixmap(4, 4);
        frame.pixmap.fill(colour);
        animation->frames.push_back(frame);
    }
    // The masks are in frame pixels: the first covers the top-left 2 x 2, and the second the 3 x 3
    // starting one pixel in.
    animation->frames[0].mask = QRegion(0, 0, 2, 2);
    animation->frames[1].mask = QRegion(1, 1, 3, 3);
    return animation;
}

// A first frame filling the item's 8 x 8 pixels, and a second of only 4 x 4 at its top-left
// corner: the item keeps the rectangle of its size whatever the frame.
boost::shared_ptr<Animation> shrinking_frames()
{
    // Both masks cover their whole frame, so any difference in hits or painting comes from the
    // frame size alone.
    boost::shared_ptr<Animation> animation(new Animation);
    for (auto const& [side, colour] : {std::pair(8, QColor(Qt::red)), std::pair(4, QColor(Qt::green))}) {
        Animation::Frame frame;
        frame.delay = 1;
        frame.pixmap = QPixmap(side, side);
        frame.pixmap.fill(colour);
        frame.mask = QRegion(0, 0, side, side);
        animation->frames.push_back(frame);
    }
    return animation;
}

// Paints the item as a view would, with the given exposed rectangle, onto a
// transparent picture of the given size.
QImage painted(QGraphicsItem& item, QSize const& size, QRectF const& exposed)
{
    // ARGB32 filled transparent, so any pixel with a nonzero alpha was drawn by the item.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A zero-width pen draws one-pixel lines, the width the outline checks in the grid and
    // passability tests rely on.
    painter.setPen(QPen(Qt::black, 0));
    QStyleOptionGraphicsItem option;
    option.exposedRect = exposed;
    // No widget is passed, as a scene does when painting outside a view.
    item.paint(&painter, &option, nullptr);
    return image;
}

// The tiles (of 4 x 4 pixels) whose top-left pixel was painted, column by column.
std::vector<QPoint> painted_tiles(QImage const& image)
{
    // Only the top-left pixel of each tile is tested, so an outline that starts there marks the
    // whole tile. The loops run x outer and y inner, the same order as tiles_of, so the two
    // vectors can be compared directly.
    std::vector<QPoint> tiles;
    for (int x = 0; x < image.width() / 4; ++x)
        for (int y = 0; y < image.height() / 4; ++y)
            if (qAlpha(image.pixel(x * 4, y * 4)) != 0)
                tiles.emplace_back(x, y);
    return tiles;
}

// Uses QRect's inclusive right and bottom. A null QRect has right -1 and bottom -1, so it yields
// no tiles.
std::vector<QPoint> tiles_of(QRect const& r)
{
    std::vector<QPoint> tiles;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            tiles.emplace_back(x, y);
    return tiles;
}

} // namespace

TEST(GraphicsItemAnimation, bounding_rect_halves_are_truncated)
{
    // The rectangle is centred on the item's position by halving with integer division: 63 / 2
    // gives 31, so the left edge is -31 and the width stays 63.
    GraphicsItemAnimation item(QSize(63, 31), two_frames(), 0);
    EXPECT_EQ(item.boundingRect(), QRectF(-31, -15, 63, 31));
    EXPECT_TRUE(item.acceptHoverEvents());
}

TEST(GraphicsItemAnimation, shape_follows_the_frame_at_the_top_left_corner)
{
    GraphicsItemAnimation item(QSize(4, 4), two_frames(), 0);
    // The mask is moved to the bounding rect's top-left. With a 4 x 4 item that corner is (-2,
    // -2), so the 2 x 2 mask spans (-2, -2) to (0, 0).
    EXPECT_EQ(item.shape().boundingRect(), QRectF(-2, -2, 2, 2));
    item.set_frame(1);
    EXPECT_EQ(item.frame(), 1);
    // After the frame change, the second mask at (1, 1) moves to (-1, -1) and keeps its 3 x 3
    // size.
    EXPECT_EQ(item.shape().boundingRect(), QRectF(-1, -1, 3, 3));
}

TEST(GraphicsItemAnimation, paints_its_frame_at_the_bounding_rect)
{
    GraphicsItemAnimation item(QSize(4, 4), two_frames(), 1);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the item's origin to (4, 4), so its bounding rect (-2, -2, 4, 4) lands on image pixels
    // 2 to 5.
    painter.translate(4, 4);
    // Painting with no style option still draws the whole frame.
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));
    // Pixel 6 lies just past the 4 x 4 frame, so it stays transparent.
    EXPECT_EQ(image.pixelColor(6, 6).alpha(), 0);
}

TEST(GraphicsItemAnimation, scene_hits_the_shape_of_the_current_frame)
{
    QGraphicsScene scene(0, 0, 64, 64);
    // At position (20, 20) an 8 x 8 item spans scene points 16 to 24. The second frame covers only
    // 16 to 20.
    auto* item = new GraphicsItemAnimation(QSize(8, 8), shrinking_frames(), 0);
    item->setPos(20, 20);
    scene.addItem(item);
    // Point 17 lies in both frames' masks, and point 22 only in the first.
    QPointF const in_both_frames(17, 17), in_the_first_only(22, 22);
    EXPECT_EQ(scene.items(in_the_first_only).size(), 1);
    item->set_frame(1);
    // Hits follow the current frame's shape, not the bounding rect, which still reaches 22 after
    // the change.
    EXPECT_EQ(scene.items(in_both_frames).size(), 1);
    EXPECT_TRUE(scene.items(in_the_first_only).isEmpty());
}

namespace {

// One view setup for Shown_frame: its name in test output, the view's scale and the item's scene
// position.
struct Shown_frame_case {
    std::string name;
    double scale;
    // Where the item stands in a scene of 128 x 128 pixels, which the view of 64 x 64
    // pixels centres on as far as it can scroll.
    QPointF position;
};

// Makes gtest print only the case's name when it reports a parameter.
void PrintTo(Shown_frame_case const& c, std::ostream* os)
{
    *os << c.name;
}

class Shown_frame : public testing::TestWithParam<Shown_frame_case> {};

// The colour the view shows at a scene point, as its window holds it after its last
// repaint, which a frame change causes.
QColor shown_at(QGraphicsView const& view, QPointF const& scene_point)
{
    // Grabs the view's window as the screen shows it, then turns the scene point into viewport
    // pixels and then into the window pixels the grab holds.
    QImage const shown = view.screen()->grabWindow(view.winId()).toImage();
    return shown.pixelColor(view.viewport()->mapTo(&view, view.mapFromScene(scene_point)));
}

} // namespace

// A frame is repainted over the item's whole rectangle, where the frame before it drew
// beyond the new frame's picture too, however the view is scrolled and scaled.
TEST_P(Shown_frame, replaces_the_whole_picture_of_the_frame_before)
{
    Shown_frame_case const& c = GetParam();
    QGraphicsScene scene(0, 0, 128, 128);
    scene.setBackgroundBrush(Qt::white);
    auto* item = new GraphicsItemAnimation(QSize(8, 8), shrinking_frames(), 0);
    item->setPos(c.position);
    scene.addItem(item);
    // A view with no frame and no scroll bars makes its viewport fill the whole 64 x 64 window.
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.scale(c.scale, c.scale);
    view.resize(64, 64);
    view.show();
    // At scale 1 the view can centre no further right or down than 96, so the scrolled case,
    // placed at 100, stops at the end of the scene.
    view.centerOn(item);
    // Lets the view lay out and paint before the window is grabbed.
    QCoreApplication::processEvents();
    // 2.6 from the centre lands inside the item's 8 x 8 in every case. The corner also lies within
    // the smaller frame, which spans the 4 x 4 top-left part; the far corner lies beyond it.
    QPointF const corner = c.position - QPointF(2.6, 2.6), far_corner = c.position + QPointF(2.6, 2.6);
    // The first frame must show red at the far corner first, or the white seen later would prove
    // nothing.
    ASSERT_EQ(shown_at(view, far_corner), QColor(Qt::red));

    item->set_frame(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown_at(view, corner), QColor(Qt::green));
    // White is the scene background. It shows only if the repaint after the change covered the
    // item's whole rectangle and not just the new 4 x 4 picture.
    EXPECT_EQ(shown_at(view, far_corner), QColor(Qt::white));

    item->set_frame(0);
    QCoreApplication::processEvents();
    // Going back to the larger frame must also repaint its full area.
    EXPECT_EQ(shown_at(view, far_corner), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Views, Shown_frame,
                         testing::Values(Shown_frame_case{"unscrolled", 1, QPointF(20, 20)},
                                         Shown_frame_case{"scrolled", 1, QPointF(100, 100)},
                                         Shown_frame_case{"zoomed_in", 2, QPointF(100, 100)},
                                         Shown_frame_case{"zoomed_out", 0.5, QPointF(100, 100)}));

TEST(GraphicsItemAnimation, null_animation_draws_nothing_and_has_no_shape)
{
    // A null animation is accepted at construction.
    GraphicsItemAnimation item(QSize(4, 4), boost::shared_ptr<Korvane::Animation_base>(), 0);
    EXPECT_TRUE(item.shape().isEmpty());
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    // Compares against a fresh transparent image, so painting must leave every pixel untouched.
    EXPECT_EQ(image, [] { QImage i(8, 8, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }());

    auto const animation = two_frames();
    // set_animation sets the animation and the frame together, and the shape comes from the new
    // animation.
    item.set_animation(animation, 1);
    EXPECT_EQ(item.animation(), animation);
    EXPECT_EQ(item.frame(), 1);
    EXPECT_FALSE(item.shape().isEmpty());
}

TEST(GraphicsItemAnimation, press_is_accepted_and_release_reaches_the_same_item)
{
    QGraphicsScene scene;
    auto* item = new GraphicsItemAnimation(QSize(4, 4), two_frames(), 0);
    scene.addItem(item);
    std::vector<std::pair<char, Qt::MouseButton>> calls;
    QPointF press_pos;
    GraphicsItemAnimation::Callbacks callbacks;
    // Records the scene position and button of the press and checks that the callback gets the
    // item itself.
    callbacks.on_press = [&](GraphicsItemAnimation const& pressed, QPointF const& scene_pos, QPoint const&,
                             Qt::MouseButton button) {
        EXPECT_EQ(&pressed, item);
        press_pos = scene_pos;
        calls.emplace_back('p', button);
    };
    callbacks.on_release = [&](GraphicsItemAnimation const& released, QPointF const&, QPoint const&,
                               Qt::MouseButton button) {
        EXPECT_EQ(&released, item);
        calls.emplace_back('r', button);
    };
    // The item holds the callbacks by address, so callbacks must outlive the item.
    item->set_callbacks(&callbacks);

    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    // (-1, -1) lies inside the item's rectangle, which spans -2 to 2 around the scene origin.
    press.setScenePos(QPointF(-1, -1));
    press.setButton(Qt::RightButton);
    press.setButtons(Qt::RightButton);
    // The event is marked unaccepted before sending, so an accepted event afterwards shows that
    // the item accepted it.
    press.setAccepted(false);
    QCoreApplication::sendEvent(&scene, &press);
    EXPECT_TRUE(press.isAccepted());
    // Accepting the press makes the item the mouse grabber, which is how the release below reaches
    // it.
    EXPECT_EQ(scene.mouseGrabberItem(), item);

    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // The release is far outside the item, yet the scene still delivers it to the grabber.
    release.setScenePos(QPointF(50, 50));
    release.setButton(Qt::RightButton);
    QCoreApplication::sendEvent(&scene, &release);

    EXPECT_EQ(press_pos, QPointF(-1, -1));
    EXPECT_EQ(calls, (std::vector<std::pair<char, Qt::MouseButton>>{{'p', Qt::RightButton}, {'r', Qt::RightButton}}));
}

TEST(GraphicsItemGrid, outlines_only_exposed_tiles_within_the_limit)
{
    struct Case {
        char const* name;
        QRect limit;
        QRectF exposed;
        QRect tiles;
    };
    // Each case pairs a limit and an exposed rectangle with the tiles expected. A null limit means
    // the whole 10 x 10 map. For the exposed part, x 9 to 15 falls in tiles 2 to 3 and y 13 to 15
    // in tile 3, giving QRect(2, 3, 2, 1).
    std::vector<Case> const cases = {
        {"whole map", QRect(), QRectF(0, 0, 40, 40), QRect(0, 0, 10, 10)},
        {"limit", QRect(2, 3, 4, 5), QRectF(0, 0, 40, 40), QRect(2, 3, 4, 5)},
        {"exposed part", QRect(), QRectF(9, 13, 6, 2), QRect(2, 3, 2, 1)},
        {"exposed before the map", QRect(), QRectF(-30, -30, 35, 31), QRect(0, 0, 2, 1)},
        {"exposed past the map", QRect(), QRectF(33, 37, 100, 100), QRect(8, 9, 2, 1)},
        {"exposed outside", QRect(), QRectF(200, 0, 8, 8), QRect()},
    };
    for (Case const& c : cases) {
        GraphicsItemGrid grid;
        // Tiles of 4 x 4 pixels on a 10 x 10 map, so the grid covers 40 x 40.
        grid.init(QSizeF(4, 4), QSize(10, 10));
        grid.show(true, c.limit);
        EXPECT_TRUE(grid.isVisible());
        EXPECT_EQ(grid.boundingRect(), QRectF(0, 0, 40, 40));
        QImage const image = painted(grid, QSize(48, 48), c.exposed);
        EXPECT_EQ(painted_tiles(image), tiles_of(c.tiles)) << c.name;
        // One pixel narrower: the outline's right edge is the tile's third column.
        if (!c.tiles.isEmpty()) {
            QPoint const corner = c.tiles.topLeft() * 4;
            EXPECT_NE(qAlpha(image.pixel(corner + QPoint(3, 0))), 0) << c.name;
            // A pixel inside the tile stays transparent, so the grid draws outlines and does not
            // fill tiles.
            EXPECT_EQ(qAlpha(image.pixel(corner + QPoint(1, 1))), 0) << c.name;
        }
    }
    GraphicsItemGrid uninitialised;
    // A grid that was never initialised paints nothing.
    EXPECT_TRUE(painted_tiles(painted(uninitialised, QSize(8, 8), QRectF(0, 0, 8, 8))).empty());
}

TEST(GraphicsItemPassability, tints_blocked_and_trigger_tiles)
{
    GraphicsItemPassability item;
    // A 3 x 2 map of 4 x 4 tiles covers 12 x 8 pixels. Tile (2, 1) spans pixels 8 to 11 across and
    // 4 to 7 down.
    item.init(QSizeF(4, 4), QSize(3, 2));
    item.set_passability(QPoint(0, 0), Korvane::no);
    item.set_passability(QPoint(2, 1), Korvane::trigger);
    // A tile outside the map; only the two tiles inside it show up as painted.
    item.set_passability(QPoint(5, 5), Korvane::no);
    QImage const image = painted(item, QSize(12, 8), QRectF(0, 0, 12, 8));

    EXPECT_EQ(painted_tiles(image), (std::vector<QPoint>{{0, 0}, {2, 1}}));
    // A blocked tile is drawn in opaque red at its top-left pixel.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    QColor const inside_trigger = image.pixelColor(9, 5);
    // Inside a trigger tile the yellow is drawn at alpha 64. Its outline at (8, 4) is opaque.
    EXPECT_EQ(inside_trigger.alpha(), 64);
    EXPECT_EQ(inside_trigger.rgb(), QColor(255, 255, 0).rgb());
    EXPECT_EQ(image.pixelColor(8, 4), QColor(255, 255, 0));
    // The outline, one pixel narrower than the tile, ends on the tile's last pixel.
    EXPECT_EQ(image.pixelColor(11, 7), QColor(255, 255, 0));
}

TEST(GraphicsItemPassability, paints_only_exposed_tiles)
{
    GraphicsItemPassability item;
    item.init(QSizeF(4, 4), QSize(3, 2));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            item.set_passability(QPoint(x, y), Korvane::no);
    // x 5 to 7 falls only in tile column 1, and y -10 to 3 only in row 0 once the part above the
    // map is dropped.
    QImage const image = painted(item, QSize(12, 8), QRectF(5, -10, 2, 13));
    EXPECT_EQ(painted_tiles(image), (std::vector<QPoint>{{1, 0}}));
}

TEST(GraphicsItemPassability, does_nothing_after_clear)
{
    GraphicsItemPassability item;
    item.init(QSizeF(4, 4), QSize(3, 2));
    item.set_passability(QPoint(1, 1), Korvane::no);
    // After clear, set_passability has no effect until init is called again.
    item.clear();
    item.set_passability(QPoint(1, 1), Korvane::no);
    EXPECT_TRUE(painted_tiles(painted(item, QSize(12, 8), QRectF(0, 0, 12, 8))).empty());

    // A new init starts with no marked tiles; the mark made before clear is not kept.
    item.init(QSizeF(4, 4), QSize(3, 2));
    EXPECT_TRUE(painted_tiles(painted(item, QSize(12, 8), QRectF(0, 0, 12, 8))).empty());
}

namespace {

// Opens the event handlers, which the scene otherwise calls.
class Open_item : public GraphicsItemAnimation {
public:
    using GraphicsItemAnimation::GraphicsItemAnimation;
    using GraphicsItemAnimation::contextMenuEvent;
    using GraphicsItemAnimation::hoverEnterEvent;
    using GraphicsItemAnimation::hoverLeaveEvent;
    using GraphicsItemAnimation::mouseDoubleClickEvent;
};

} // namespace

TEST(GraphicsItemAnimation, forwards_hover_double_click_and_context_menu)
{
    Open_item item(QSize(4, 4), two_frames(), 0);
    std::vector<std::string> calls;
    // The events carry positions and a button that differ from one another, so each callback's
    // checks can tell which values it was passed.
    QGraphicsSceneHoverEvent hover;
    QGraphicsSceneMouseEvent double_click(QEvent::GraphicsSceneMouseDoubleClick);
    double_click.setScenePos(QPointF(1, 2));
    double_click.setScreenPos(QPoint(3, 4));
    double_click.setButton(Qt::LeftButton);
    QGraphicsSceneContextMenuEvent menu;
    menu.setScenePos(QPointF(5, 6));
    menu.setScreenPos(QPoint(7, 8));

    // Without callbacks nothing is called and nothing fails.
    item.hoverEnterEvent(&hover);
    item.mouseDoubleClickEvent(&double_click);
    item.contextMenuEvent(&menu);

    // Callbacks without a function for an event are as none for it.
    GraphicsItemAnimation::Callbacks callbacks;
    // The callbacks are filled in after set_callbacks and still reach the item, so the item reads
    // them through the pointer at each event.
    item.set_callbacks(&callbacks);
    item.hoverEnterEvent(&hover);
    item.contextMenuEvent(&menu);

    // Checks that each callback receives the item itself and records which event came.
    auto const named = [&](GraphicsItemAnimation const& called, char const* what) {
        EXPECT_EQ(&called, &item) << what;
        calls.push_back(what);
    };
    callbacks.on_hover_enter = [&](GraphicsItemAnimation const& called) { named(called, "enter"); };
    callbacks.on_hover_leave = [&](GraphicsItemAnimation const& called) { named(called, "leave"); };
    callbacks.on_double_click = [&](GraphicsItemAnimation const& called, QPointF const& scene_pos,
                                    QPoint const& screen_pos, Qt::MouseButton button) {
        EXPECT_EQ(scene_pos, QPointF(1, 2));
        EXPECT_EQ(screen_pos, QPoint(3, 4));
        EXPECT_EQ(button, Qt::LeftButton);
        named(called, "double");
    };
    callbacks.on_context_menu = [&](GraphicsItemAnimation const& called, QPointF const& scene_pos,
                                    QPoint const& screen_pos) {
        EXPECT_EQ(scene_pos, QPointF(5, 6));
        EXPECT_EQ(screen_pos, QPoint(7, 8));
        named(called, "menu");
    };
    item.hoverEnterEvent(&hover);
    item.hoverLeaveEvent(&hover);
    item.mouseDoubleClickEvent(&double_click);
    item.contextMenuEvent(&menu);
    // Each handler ran exactly once, in the order it was called.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "leave", "double", "menu"}));
}

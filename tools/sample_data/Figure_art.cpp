/*
 * Paints sample figure art with QPainter: a mounted-hero sheet, a keyed creature sheet and single
 * portrait busts. Each sheet loops over 32 x 32 cells. For each cell it saves the painter, clips
 * and translates to the cell, and calls a routine that draws in cell-local coordinates. Heroes and
 * portraits share the rider_styles colour table, indexed by style or race. The creature sheet is
 * painted first, then finished pixel by pixel once its painter has ended.
 */
#include "Figure_art.h"

#include "Drawing.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

#include <array>

namespace Sample_data {

namespace {

using Drawing::ellipse_path;
using Drawing::line_path;
using Drawing::polygon_path;
using Drawing::rect_path;
using Drawing::solid;


// The entry order of rider_styles is the style number for heroes_sheet and the race number for
// draw_portrait; there are five entries and no bounds check.
struct Rider_style
{
    QColor armour;
    QColor horse;
    QColor head;
};

std::array<Rider_style, 5> const rider_styles = {{
    {QColor(64, 104, 188), QColor(124, 84, 52), QColor(226, 190, 150)},   // human
    {QColor(64, 146, 76), QColor(214, 212, 200), QColor(236, 206, 160)},  // elf
    {QColor(122, 84, 156), QColor(204, 198, 172), QColor(216, 214, 196)}, // undead
    {QColor(206, 146, 46), QColor(64, 54, 48), QColor(200, 150, 110)},    // lord
    {QColor(180, 60, 50), QColor(150, 150, 154), QColor(170, 176, 186)},  // knight
}};

// An ellipse along direction angle (degrees, 0 = north, clockwise).
QPainterPath oriented_ellipse(QPointF centre, qreal length, qreal width, qreal angle)
{
    // The width is the x radius and the length the y radius, so the long axis starts pointing
    // north; the transform rotates it clockwise about the origin first and only then moves it to
    // centre.
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), width / 2, length / 2);
    return QTransform().translate(centre.x(), centre.y()).rotate(angle).map(path);
}

// Draws from the ground up (shadow, legs, horse, rider, shield, lance), so each later part covers
// the earlier ones.
void rider(QPainter& p, int style, int pose, int facing)
{
    Rider_style const& s = rider_styles[static_cast<std::size_t>(style)];
    // Facing 0-4 gives 0, 45, 90, 135 or 180 degrees; turn poses 6 and 7 lean 22 degrees either
    // way, so facing 2 in pose 7 heads 112 degrees.
    qreal angle = 45.0 * facing;
    if (pose == 6)
        angle -= 22;
    if (pose == 7)
        angle += 22;
    qreal const bob = (pose == 1 || pose == 3 || pose == 5) ? 1 : 0;
    qreal const a = qDegreesToRadians(angle);
    // d is the unit heading in y-down coordinates: angle 0 gives (0, -1), straight up. right is d
    // turned a quarter clockwise, which is (1, 0) when facing north.
    QPointF const d(qSin(a), -qCos(a));
    QPointF const right(-d.y(), d.x());
    QPointF const centre(17, 20);
    Drawing::soft_shadow(p, QRectF(centre.x() - 8, centre.y() + 3, 18, 7));
    // Legs: walking poses swing them.
    qreal const swing = pose >= 2 && pose <= 5 ? (pose % 2 ? 2.0 : -2.0) : 0.0;
    // swing is -2 in poses 2 and 4 and 2 in poses 3 and 5. Multiplying by side * end moves the
    // diagonal leg pairs together and opposite each other; every other pose keeps the feet
    // straight below.
    for (int side : {-1, 1})
        for (int end : {-1, 1}) {
            QPointF const base = centre + d * (end * 5.0) + right * (side * 3.0);
            QPointF const foot = base + QPointF(0, 5) + d * (side * end * swing);
            solid(p, line_path(base, foot, 2), Palette::dark(s.horse), false);
        }
    solid(p, oriented_ellipse(centre, 16, 9, angle), s.horse);
    solid(p, oriented_ellipse(centre + d * 8.5 + QPointF(0, -1), 6, 5, angle), Palette::dark(s.horse));
    QPointF const body = centre + QPointF(0, -4 - bob);
    solid(p, ellipse_path(body.x() - 4, body.y() - 3, 8, 8), s.armour);
    solid(p, ellipse_path(body.x() - 2.5, body.y() - 7, 5, 5), s.head);
    // The shield on the left arm, the lance in the right hand pointing ahead.
    QPointF const shield = body - right * 4.5;
    solid(p, ellipse_path(shield.x() - 2.5, shield.y() - 2, 5, 6), Palette::light(s.armour));
    QPointF const hand = body + right * 4.0;
    // The lance runs from 5 pixels behind the hand to 12 ahead, and the next line caps that front
    // end.
    solid(p, line_path(hand - d * 5.0, hand + d * 12.0, 2.2), QColor(176, 124, 70));
    solid(p, ellipse_path(hand.x() + d.x() * 12 - 2, hand.y() + d.y() * 12 - 2, 4, 4), QColor(226, 230, 238));
}

struct Creature
{
    int shape; // 0 walker, 1 beast, 2 flyer, 3 floater, 4 many legs, 5 great beast
    QColor body;
    QColor detail;
    int size; // 0 small, 1 medium, 2 large
};

// Colour families: human steel and blue, elf greens and browns, undead bone and
// violet, lord amber and stone.
std::array<Creature, 24> const creatures = {{
    {0, QColor(150, 120, 80), QColor(120, 90, 60), 0},     // peasant
    {0, QColor(70, 110, 180), QColor(140, 100, 60), 0},    // archer
    {0, QColor(90, 120, 190), QColor(190, 196, 206), 1},   // swordsman
    {0, QColor(170, 150, 110), QColor(90, 120, 190), 1},   // monk
    {1, QColor(160, 170, 186), QColor(60, 90, 170), 1},    // knight
    {1, QColor(200, 204, 214), QColor(230, 190, 70), 2},   // paladin
    {0, QColor(80, 150, 80), QColor(120, 90, 50), 0},      // scout elf
    {2, QColor(150, 120, 80), QColor(240, 200, 90), 0},    // owl
    {0, QColor(60, 130, 70), QColor(150, 110, 60), 1},     // elf archer
    {5, QColor(110, 80, 50), QColor(70, 140, 60), 2},      // ent
    {0, QColor(110, 90, 50), QColor(90, 160, 80), 1},      // druid
    {1, QColor(236, 236, 240), QColor(230, 200, 90), 1},   // unicorn
    {0, QColor(222, 216, 196), QColor(150, 140, 120), 0},  // skeleton
    {0, QColor(130, 150, 110), QColor(110, 80, 130), 0},   // zombie
    {3, QColor(200, 200, 226), QColor(120, 100, 170), 1},  // ghost
    {0, QColor(90, 50, 110), QColor(200, 200, 210), 1},    // vampire
    {1, QColor(70, 60, 90), QColor(150, 60, 150), 1},      // dark knight
    {0, QColor(140, 90, 170), QColor(226, 218, 190), 2},   // lich
    {0, QColor(170, 130, 60), QColor(130, 120, 110), 0},   // kobold
    {2, QColor(130, 126, 118), QColor(200, 150, 60), 1},   // gargoyle
    {4, QColor(90, 80, 70), QColor(210, 150, 40), 1},      // giant spider
    {3, QColor(220, 170, 70), QColor(120, 110, 100), 1},   // floating eye
    {5, QColor(150, 100, 50), QColor(200, 180, 140), 2},   // minotaur
    {5, QColor(200, 120, 30), QColor(150, 140, 130), 2},   // dragon
}};

void creature(QPainter& p, Creature const& c, int frame)
{
    // Sizes 0, 1 and 2 scale by 0.8, 0.95 and 1.1; frame 1 lifts the upper parts by one pixel.
    qreal const s = 0.8 + 0.15 * c.size;
    qreal const lift = frame ? -1 : 0;
    p.save();
    // The origin is the middle of the ground line and shapes are drawn upward in negative y, so
    // scaling grows each figure about its feet.
    p.translate(15, 27);
    p.scale(s, s);
    switch (c.shape) {
    case 0: // walker: legs, body, head, a held tool
        solid(p, rect_path(-4, -8, 3, 8), Palette::dark(c.body));
        solid(p, rect_path(1, -8, 3, 8), Palette::dark(c.body));
        solid(p, ellipse_path(-6, -19 + lift, 12, 13), c.body);
        solid(p, ellipse_path(-4, -25 + lift, 8, 8), c.detail);
        solid(p, line_path({7, -22 + lift - frame}, {9, -4}, 2), c.detail, false);
        break;
    case 1: // beast or mount
        solid(p, ellipse_path(-11, -15, 22, 10), c.body);
        // In C++ -9 % 2 is -1, so only the leg at x = -9 shortens in frame 1; the other three stay
        // 7 high.
        for (int x : {-9, -4, 4, 8})
            solid(p, rect_path(x, -7, 2, 7 - (x % 2 ? frame : 0)), Palette::dark(c.body), false);
        solid(p, ellipse_path(8, -21 + lift, 8, 8), c.body);
        solid(p, ellipse_path(-5, -22 + lift, 8, 9), c.detail);
        break;
    case 2: // winged
        solid(p, polygon_path({{-3, -16}, {-14, -22 - 3.0 * frame}, {-10, -10}}), c.detail);
        solid(p, polygon_path({{3, -16}, {14, -22 - 3.0 * frame}, {10, -10}}), c.detail);
        solid(p, ellipse_path(-5, -18, 10, 14), c.body);
        solid(p, ellipse_path(-4, -24, 8, 8), c.body);
        break;
    case 3: // floating
        solid(p, ellipse_path(-8, -24 + lift, 16, 18), c.body);
        solid(p, polygon_path({{-8, -14 + lift}, {-6, -6}, {-2, -10}, {2, -6}, {6, -10}, {8, -14 + lift}}), c.body);
        solid(p, ellipse_path(-3, -19 + lift, 6, 6), c.detail);
        break;
    case 4: // many legs
        for (int i = 0; i < 4; ++i) {
            qreal const y = -14 + 3 * i;
            solid(p, line_path({-4, y}, {-13, y + 4 + frame}, 1.5), Palette::dark(c.body), false);
            solid(p, line_path({4, y}, {13, y + 4 - frame}, 1.5), Palette::dark(c.body), false);
        }
        solid(p, ellipse_path(-6, -18, 12, 14), c.body);
        solid(p, ellipse_path(-2, -13, 4, 4), c.detail, false);
        break;
    default: // great beast
        solid(p, ellipse_path(-12, -18, 24, 16), c.body);
        solid(p, rect_path(-9, -5, 4, 5), Palette::dark(c.body));
        solid(p, rect_path(5, -5, 4, 5), Palette::dark(c.body));
        solid(p, ellipse_path(-5, -26 + lift, 10, 10), c.body);
        solid(p, polygon_path({{-5, -23}, {-9, -29}, {-3, -25}}), c.detail);
        solid(p, polygon_path({{5, -23}, {9, -29}, {3, -25}}), c.detail);
        break;
    }
    p.restore();
}

// Placeholder figure: a grey shape rising by frame, plus level dots 4 pixels apart from x = 6.
// Level 5 ends at x = 25 and level 0 draws none.
void random_creature(QPainter& p, int level, int frame)
{
    QColor const grey(120, 120, 124);
    solid(p, polygon_path({{15, 4.0 - frame}, {23, 12}, {24, 27}, {6, 27}, {7, 12}}), grey);
    solid(p, ellipse_path(11, 8 - frame, 8, 7), QColor(40, 40, 44), false);
    for (int i = 0; i < level; ++i)
        solid(p, ellipse_path(6 + 4 * i, 22, 3, 3), QColor(230, 190, 60), false);
}

}

QImage heroes_sheet()
{
    // Five facings across, and 5 styles x 8 poses = 40 rows down, at 32 pixels each, give 160 x
    // 1280.
    QImage image = Drawing::canvas(160, 1280);
    QPainter p;
    Drawing::begin(p, image, true);
    for (int style = 0; style < 5; ++style)
        for (int pose = 0; pose < 8; ++pose)
            for (int facing = 0; facing < 5; ++facing) {
                p.save();
                // Style 2, pose 3, facing 4, for example, lands in the cell at (128, 608); the
                // clip keeps lances out of neighbouring cells.
                p.setClipRect(32 * facing, 32 * (8 * style + pose), 32, 32);
                p.translate(32 * facing, 32 * (8 * style + pose));
                rider(p, style, pose, facing);
                p.restore();
            }
    return image;
}

QImage creatures_sheet()
{
    QImage image = Drawing::canvas(64, 960, Palette::key);
    QPainter p;
    Drawing::begin(p, image, false);
    // Rows 0-23 take the creatures table in order; rows 24-29 are placeholders with levels 0-5.
    for (int row = 0; row < 30; ++row)
        for (int frame = 0; frame < 2; ++frame) {
            p.save();
            // The clip is 31 x 29, so no figure touches column 31 or rows 29-31, which the fixed
            // pixels below own.
            p.setClipRect(32 * frame, 32 * row, 31, 29);
            p.translate(32 * frame, 32 * row);
            if (row < 24)
                creature(p, creatures[static_cast<std::size_t>(row)], frame);
            else
                random_creature(p, row - 24, frame);
            p.restore();
        }
    // Painting is ended before the setPixel writes, so they act on the finished image and not
    // under an active painter.
    p.end();
    // Fixed pixels: the clear key down the right edge and the shadow rings on row 30.
    for (int row = 0; row < 30; ++row)
        for (int frame = 0; frame < 2; ++frame) {
            int const x0 = 32 * frame;
            int const y0 = 32 * row;
            image.setPixel(x0, y0, Palette::key);
            for (int y = 0; y < 32; ++y)
                image.setPixel(x0 + 31, y0 + y, Palette::key_clear);
            for (int x = 10; x <= 21; ++x) {
                // The shade index follows the distance from the middle of 10-21: x 10-11 give 0,
                // 12-13 and 18-19 give 1, and 14-17 give 2.
                int const ring = x <= 11 || x >= 20 ? 0 : x <= 13 || x >= 18 ? 1 : 2;
                image.setPixel(x0 + x, y0 + 30, Palette::key_shadow[static_cast<std::size_t>(ring)]);
            }
        }
    return image;
}

// Paints one 32 x 32 bust at the painter's current origin; race selects the armour and face
// colours from rider_styles.
void draw_portrait(QPainter& p, int race, int index)
{
    Rider_style const& s = rider_styles[static_cast<std::size_t>(race)];
    p.fillRect(QRectF(0, 0, 32, 32), Palette::dark(Palette::dark(s.armour)));
    // Every face differs: hair colour, hair shape and a mark cycle with the index.
    QColor const hair[4] = {QColor(60, 40, 24), QColor(200, 160, 70), QColor(140, 60, 30), QColor(210, 210, 210)};
    solid(p, ellipse_path(4, 22, 24, 16), s.armour);
    solid(p, ellipse_path(9, 6, 14, 17), s.head);
    // Indices 0-3 use the first cut, 4-7 the second and anything from 8 up the third. Index 7, for
    // example, gets hair[3] with the second cut.
    QColor const h = hair[index % 4];
    int const cut = index / 4;
    if (cut == 0)
        solid(p, ellipse_path(8, 3, 16, 8), h, false);
    else if (cut == 1)
        solid(p, polygon_path({{8, 12}, {9, 4}, {23, 4}, {24, 12}, {21, 8}, {11, 8}}), h, false);
    else
        solid(p, rect_path(8, 4, 16, 5).united(rect_path(7, 8, 3, 14)).united(rect_path(22, 8, 3, 14)), h, false);
    solid(p, rect_path(12, 13, 2, 2), QColor(30, 26, 22), false);
    solid(p, rect_path(18, 13, 2, 2), QColor(30, 26, 22), false);
    solid(p, rect_path(14, 19, 4, 1), Palette::dark(s.head), false);
}

}

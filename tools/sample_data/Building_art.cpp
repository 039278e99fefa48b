/*
 * Paints building pictures with QPainter through the Drawing helpers. Small shape routines such as
 * house, tower, battlements, sails, portal, altar, mine_entrance and heap draw at fixed pixel
 * coordinates relative to the painter's current origin, and the public functions compose them.
 * towns_sheet draws each town style as one row (walled body, castle keep, hall) and then clears
 * the keep area of the body. draw_building picks a picture by id and uses frame to animate it.
 * draw_building_icon builds an icon from a race's style and a list position.
 */
#include "Building_art.h"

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

// These colours are shared by several pictures; town walls and roofs come from town_styles
// instead.
QColor const stone(172, 164, 150);
QColor const dark_stone(104, 98, 96);
QColor const timber(146, 100, 58);
QColor const plaster(222, 206, 170);
QColor const red_tile(176, 60, 44);
QColor const door(58, 40, 28);
QColor const glow(250, 214, 110);


// A house seen from the south: front wall, a gable roof above it and a door.
void house(QPainter& p, QRectF const& wall, QColor const& wall_colour, QColor const& roof, qreal roof_height)
{
    // The roof overhangs the wall by 3 px on each side and dips 1 px into it; its ridge is inset
    // by 20% of the wall width at each end.
    solid(p, rect_path(wall.x(), wall.y(), wall.width(), wall.height()), wall_colour);
    solid(p, polygon_path({{wall.left() - 3, wall.top() + 1},
                           {wall.left() + wall.width() * 0.2, wall.top() - roof_height},
                           {wall.right() - wall.width() * 0.2, wall.top() - roof_height},
                           {wall.right() + 3, wall.top() + 1}}),
          roof);
    // The door is at most 8 px wide and at most a third of the wall, and 1.4 times as tall as
    // wide: a 40 px wall gets 8 x 11.2, an 18 px wall gets 6 x 8.4.
    qreal const dw = std::min<qreal>(8, wall.width() / 3);
    solid(p, rect_path(wall.center().x() - dw / 2, wall.bottom() - dw * 1.4, dw, dw * 1.4), door, false);
}

void tower(QPainter& p, QRectF const& body, QColor const& wall, QColor const& roof)
{
    solid(p, rect_path(body.x(), body.y(), body.width(), body.height()), wall);
    // The pointed roof is 1.1 times the body width tall and overhangs by 2 px on each side.
    solid(p, polygon_path({{body.left() - 2, body.top() + 1},
                           {body.center().x(), body.top() - body.width() * 1.1},
                           {body.right() + 2, body.top() + 1}}),
          roof);
    solid(p, rect_path(body.center().x() - 1.5, body.top() + 5, 3, 5), door, false);
}

void battlements(QPainter& p, QRectF const& wall, QColor const& colour)
{
    solid(p, rect_path(wall.x(), wall.y(), wall.width(), wall.height()), colour);
    // Merlons of 5 x 4 stand on the wall top every 8 px while x + 4 fits; a 16 px wall from x = 0
    // gets merlons at 0 and 8.
    for (qreal x = wall.left(); x + 4 <= wall.right(); x += 8)
        solid(p, rect_path(x, wall.top() - 4, 5, 4), colour);
}

void shadow_under(QPainter& p, qreal width, qreal height)
{
    // The shadow band is 11 px tall, ends 1 px above the canvas bottom and runs from x = 6 to the
    // right edge.
    Drawing::soft_shadow(p, QRectF(6, height - 12, width - 6, 11));
}

struct Town_style
{
    QColor wall;
    QColor roof;
};

// Human red tiles, elf green thatch, undead violet slate, lord amber stone, random grey.
std::array<Town_style, 11> const town_styles = {{
    {QColor(196, 186, 166), QColor(182, 56, 42)},
    {QColor(150, 112, 70), QColor(84, 150, 54)},
    {QColor(96, 90, 102), QColor(108, 72, 140)},
    {QColor(206, 176, 124), QColor(214, 150, 50)},
    {QColor(150, 150, 150), QColor(120, 120, 124)},
    {QColor(186, 186, 190), QColor(56, 84, 170)},
    {QColor(150, 110, 80), QColor(130, 84, 44)},
    {QColor(196, 214, 206), QColor(54, 152, 150)},
    {QColor(90, 70, 70), QColor(130, 30, 44)},
    {QColor(210, 206, 226), QColor(110, 150, 216)},
    {QColor(80, 90, 80), QColor(60, 96, 66)},
}};

void town_body(QPainter& p, Town_style const& s)
{
    // The shadow comes first so walls and towers paint over it.
    Drawing::soft_shadow(p, QRectF(4, 84, 92, 11));
    // The front wall spans the full 96 px from y = 64, and the corner columns with their towers at
    // x = 0 and x = 80 rise above it.
    battlements(p, QRectF(0, 64, 96, 28), s.wall);
    for (qreal x : {0.0, 80.0}) {
        battlements(p, QRectF(x, 30, 16, 62), s.wall);
        tower(p, QRectF(x + 1, 26, 14, 40), s.wall, s.roof);
    }
    // The gate faces the trigger cell in the middle of the front.
    QPainterPath gate = rect_path(38, 74, 20, 18).united(ellipse_path(38, 66, 20, 18));
    // The rectangle plus the ellipse on top form an arch 20 px wide, from y = 66 down to the wall
    // bottom at 92.
    solid(p, gate, door, false);
}

void keep(QPainter& p, Town_style const& s, bool castle, int style)
{
    if (castle) {
        // The central tower is drawn after the roof so it overlaps it.
        solid(p, rect_path(10, 26, 44, 34), s.wall);
        solid(p, polygon_path({{8, 27}, {20, 12}, {44, 12}, {56, 27}}), s.roof);
        tower(p, QRectF(2, 20, 13, 40), s.wall, s.roof);
        tower(p, QRectF(49, 20, 13, 40), s.wall, s.roof);
        tower(p, QRectF(25, 8, 14, 30), s.wall, s.roof);
        solid(p, rect_path(28, 46, 8, 14), door, false);
    } else {
        house(p, QRectF(12, 34, 40, 26), s.wall, s.roof, 14);
    }
    if (style == 4) { // the random town flies a banner of four colours
        // The pole occupies x 31-33; four 3 px stripes start just right of it, making a 12 x 7
        // flag.
        solid(p, rect_path(31, 0, 2, 14), door, false);
        QColor const colours[4] = {QColor(200, 50, 40), QColor(50, 90, 200), QColor(60, 150, 60), QColor(230, 200, 60)};
        for (int i = 0; i < 4; ++i)
            solid(p, rect_path(33 + 3 * i, 1, 3, 7), colours[i], false);
    }
}

// Site pictures --------------------------------------------------------------

void sails(QPainter& p, QPointF hub, qreal length, qreal turn)
{
    // Blades are 90 degrees apart and frames turn them by 22.5 degrees, so every fourth frame puts
    // them back in the same places.
    for (int i = 0; i < 4; ++i) {
        qreal const a = qDegreesToRadians(turn + 90.0 * i);
        QPointF const dir(qCos(a), qSin(a));
        // side is dir turned a quarter turn, so each blade is a 4 px strip from 3 px out to length
        // along dir.
        QPointF const side(-dir.y(), dir.x());
        solid(p, polygon_path({hub + dir * 3.0, hub + dir * length, hub + dir * length + side * 4.0,
                               hub + dir * 3.0 + side * 4.0}),
              plaster);
    }
    solid(p, ellipse_path(hub.x() - 2, hub.y() - 2, 4, 4), timber);
}

void portal(QPainter& p, QColor const& swirl, int frame)
{
    solid(p, ellipse_path(8, 6, 48, 52), dark_stone);
    solid(p, ellipse_path(14, 12, 36, 40), swirl);
    // Each arc sweeps 120 degrees and is shrunk by 6 px and shifted by 3 px so they stay
    // concentric; drawArc takes sixteenths of a degree, and each frame turns the set by 90
    // degrees.
    for (int i = 0; i < 3; ++i) {
        qreal const a = 90.0 * frame + 120.0 * i;
        p.save();
        p.setPen(QPen(Palette::light(swirl), 2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(18 + 3 * i, 16 + 3 * i, 28 - 6 * i, 32 - 6 * i), int(a * 16), 120 * 16);
        p.restore();
    }
}

void altar(QPainter& p, QColor const& element, int shape, int frame)
{
    solid(p, rect_path(12, 36, 40, 22), stone);
    solid(p, rect_path(8, 30, 48, 8), Palette::light(stone));
    // Odd frames lift or swell the element by 2 px, so the flicker has two states.
    qreal const flicker = frame % 2 ? 2 : 0;
    switch (shape) {
    case 0: // air: a spiral of wind
        p.save();
        p.setPen(QPen(element, 2.5));
        // The start angle turns 30 degrees per frame, and each arc sweeps 270 degrees.
        p.drawArc(QRectF(20, 6 - flicker, 24, 20), 30 * 16 * frame, 270 * 16);
        p.drawArc(QRectF(26, 10 - flicker, 12, 10), 30 * 16 * frame, 270 * 16);
        p.restore();
        break;
    case 1: // earth: a crystal
        solid(p, polygon_path({{32, 4}, {42, 16}, {38, 30}, {26, 30}, {22, 16}}), element);
        break;
    case 2: // fire: a flame
        solid(p, polygon_path({{32, 2 + flicker}, {42, 18}, {40, 30}, {24, 30}, {22, 18}, {28, 12}}), element);
        solid(p, polygon_path({{32, 14}, {37, 24}, {35, 30}, {29, 30}, {27, 24}}), glow, false);
        break;
    case 3: // water: a rising drop
        solid(p, polygon_path({{32, 4 + 2.0 * frame}, {40, 20}, {36, 29}, {28, 29}, {24, 20}}), element);
        break;
    case 4: // light: rays around a disc
        for (int i = 0; i < 8; ++i) {
            // Eight rays 45 degrees apart run from radius 8 to 14 around (32, 17) and turn 22.5
            // degrees per frame.
            qreal const a = qDegreesToRadians(45.0 * i + 22.5 * frame);
            solid(p, line_path({32 + 8 * qCos(a), 17 + 8 * qSin(a)}, {32 + 14 * qCos(a), 17 + 14 * qSin(a)}, 2, Qt::FlatCap),
                  element, false);
        }
        solid(p, ellipse_path(26, 11, 12, 12), element);
        break;
    case 5: // darkness: a dark orb with a violet rim
        // The orb grows with flicker while its centre stays at (32, 17), the centre of the inner
        // disc.
        solid(p, ellipse_path(23 - flicker / 2, 8 - flicker / 2, 18 + flicker, 18 + flicker), element);
        solid(p, ellipse_path(27, 12, 10, 10), QColor(24, 16, 34), false);
        break;
    default: // random altar
        // Shape 6, and any other value not listed, draws a question mark.
        solid(p, Drawing::question_mark(QRectF(26, 4 - flicker, 12, 24)), element);
        break;
    }
}

void mine_entrance(QPainter& p, qreal width, QColor const& rock)
{
    // The rock's right edge is width - 2, so the outline follows the footprint width.
    solid(p, polygon_path({{2, 60}, {10, 22}, {30, 6}, {60, 4}, {82, 18}, {width - 2, 60}}), rock);
    // The timber posts and lintel drawn next overlap the edges of this dark arched opening.
    solid(p, rect_path(36, 36, 24, 24).united(ellipse_path(36, 26, 24, 20)), QColor(30, 26, 22), false);
    solid(p, rect_path(34, 34, 4, 26), timber, false);
    solid(p, rect_path(58, 34, 4, 26), timber, false);
    solid(p, rect_path(34, 30, 28, 4), timber, false);
}

void heap(QPainter& p, QPointF c, QColor const& colour)
{
    solid(p, ellipse_path(c.x() - 10, c.y() - 6, 20, 12), colour);
    solid(p, ellipse_path(c.x() - 5, c.y() - 10, 10, 8), Palette::light(colour));
}

}

QImage towns_sheet()
{
    // There are eleven rows of 96 px, one per style: the body in x 0-96, the keep in 96-160 and
    // the hall in 160-224.
    QImage image = Drawing::canvas(224, 1056);
    QPainter p;
    Drawing::begin(p, image, true);
    for (int style = 0; style < 11; ++style) {
        Town_style const& s = town_styles[static_cast<std::size_t>(style)];
        p.save();
        p.translate(0, 96 * style);
        // Clip rectangles are given in the row's translated coordinates. The second clip is set
        // before the shift by 96, so it covers both 64 px cells of the keep and the hall.
        p.setClipRect(0, 0, 96, 96);
        town_body(p, s);
        p.setClipRect(96, 0, 128, 96);
        p.translate(96, 0);
        keep(p, s, true, style);
        p.translate(64, 0);
        keep(p, s, false, style);
        // restore drops this row's translation and clip before the next row.
        p.restore();
    }
    // The painter is ended before the pixel loop, which then zeroes x 16-79, y 0-59 of each row,
    // the space between the towers above the front wall.
    p.end();
    // The keep stands inside the walls: nothing of the body may hide it.
    for (int style = 0; style < 11; ++style)
        for (int y = 0; y < 60; ++y)
            for (int x = 16; x < 80; ++x)
                image.setPixel(x, 96 * style + y, 0);
    return image;
}

QImage town_grounds_sheet()
{
    QColor const grounds[5] = {QColor(86, 132, 60), QColor(58, 96, 70), QColor(128, 100, 62),
                               QColor(226, 230, 236), QColor(84, 78, 74)};
    QImage image = Drawing::canvas(480, 96);
    QPainter p;
    Drawing::begin(p, image, true);
    for (int g = 0; g < 5; ++g) {
        QPainterPath ground;
        // Each ground is a 92 x 64 rounded rectangle of radius 18, inset 2 px in its 96 px cell
        // and reaching y = 94.
        ground.addRoundedRect(96 * g + 2, 30, 92, 64, 18, 18);
        solid(p, ground, grounds[g], false);
    }
    return image;
}

bool draw_building(QPainter& p, QString const& id, int frame, int width, int height)
{
    // The footprint is in 32 px cells. Only the shadow, the mine outlines and the windmill use
    // these sizes; every other picture uses fixed coordinates.
    qreal const w = 32.0 * width;
    qreal const h = 32.0 * height;
    // The shadow is drawn before the id is matched, so it is already on the canvas when false is
    // returned.
    shadow_under(p, w, h);
    // Ids are compared exactly, except the portal suffix and altar prefix branches; the branches
    // are tested in this order.
    if (id == "object_quarry") {
        mine_entrance(p, w, QColor(150, 146, 138));
        for (int i = 0; i < 3; ++i)
            solid(p, rect_path(66 + 8 * (i % 2), 44 - 7 * i, 12, 7), QColor(196, 192, 182));
    } else if (id == "object_sawmill") {
        house(p, QRectF(8, 24, 46, 30), timber, red_tile, 14);
        for (int i = 0; i < 3; ++i)
            solid(p, rect_path(58, 40 + 6 * i, 30, 6), QColor(168, 120, 70));
        solid(p, ellipse_path(60, 16, 20, 20).subtracted(ellipse_path(66, 22, 8, 8)), QColor(190, 196, 206));
    } else if (id == "object_laboratory") {
        house(p, QRectF(8, 26, 44, 30), plaster, QColor(70, 120, 90), 16);
        solid(p, polygon_path({{48, 4}, {54, 4}, {54, 12}, {60, 26}, {42, 26}, {48, 12}}), QColor(120, 200, 160));
    } else if (id == "object_sulphur_field") {
        solid(p, ellipse_path(4, 14, 88, 46), QColor(120, 110, 60));
        for (QPointF const c : {QPointF(24, 30), QPointF(50, 24), QPointF(70, 40), QPointF(40, 46)})
            heap(p, c, QColor(230, 208, 60));
    } else if (id == "object_crystal_mine") {
        mine_entrance(p, w, QColor(120, 110, 140));
        for (int i = 0; i < 3; ++i)
            solid(p, polygon_path({{66.0 + 8 * i, 58}, {70.0 + 8 * i, 34.0 + 4 * i}, {74.0 + 8 * i, 58}}),
                  QColor(226, 110, 214));
    } else if (id == "object_gold_mine") {
        mine_entrance(p, w, QColor(140, 120, 96));
        heap(p, {76, 50}, QColor(230, 182, 50));
    } else if (id == "lighthouse") {
        solid(p, ellipse_path(2, 66, 60, 28), QColor(120, 116, 108));
        solid(p, polygon_path({{20, 76}, {24, 24}, {40, 24}, {44, 76}}), QColor(236, 232, 222));
        for (qreal y : {36.0, 56.0})
            solid(p, polygon_path({{22.5, y}, {41.5, y}, {42.3, y + 8}, {21.7, y + 8}}), red_tile, false);
        solid(p, rect_path(22, 12, 20, 12), QColor(70, 70, 76));
        solid(p, polygon_path({{20, 13}, {32, 2}, {44, 13}}), red_tile);
    } else if (id == "object_tavern") {
        house(p, QRectF(8, 24, 46, 32), plaster, red_tile, 16);
        solid(p, rect_path(50, 30, 10, 9), QColor(232, 180, 60));
    } else if (id == "object_tavern_2") {
        solid(p, rect_path(0, 44, 34, 10), timber);
        house(p, QRectF(26, 22, 34, 34), plaster, QColor(60, 100, 170), 14);
    } else if (id == "object_marketplace") {
        QColor const awnings[3] = {QColor(200, 60, 50), QColor(60, 110, 190), QColor(220, 180, 60)};
        for (int i = 0; i < 3; ++i) {
            qreal const x = 6 + 30 * i;
            solid(p, rect_path(x + 2, 30, 22, 18), timber);
            for (int k = 0; k < 3; ++k)
                solid(p, polygon_path({{x + 8.0 * k, 22}, {x + 8.0 * k + 8, 22}, {x + 8.0 * k + 9, 32}, {x + 8.0 * k - 1, 32}}),
                      k % 2 ? plaster : awnings[i]);
        }
    } else if (id == "object_fort") {
        battlements(p, QRectF(6, 20, 84, 64), stone);
        for (QPointF const c : {QPointF(4, 18), QPointF(78, 18), QPointF(4, 62), QPointF(78, 62)})
            tower(p, QRectF(c.x(), c.y(), 14, 26), stone, QColor(90, 90, 110));
        solid(p, rect_path(38, 66, 20, 18), door, false);
    } else if (id == "object_watermill") {
        house(p, QRectF(4, 24, 36, 32), plaster, red_tile, 14);
        solid(p, rect_path(40, 46, 24, 12), QColor(70, 130, 190), false);
        solid(p, ellipse_path(42, 22, 20, 30), timber);
        for (int i = 0; i < 4; ++i) {
            // Four spokes 45 degrees apart pass through the wheel centre (52, 37), scaled to its 9
            // x 13 half-axes; at 30 degrees per frame, frame 3 looks the same as frame 0.
            qreal const a = qDegreesToRadians(30.0 * frame + 45.0 * i);
            solid(p, line_path({52 - 9 * qCos(a), 37 - 13 * qSin(a)}, {52 + 9 * qCos(a), 37 + 13 * qSin(a)}, 2, Qt::FlatCap),
                  Palette::dark(timber), false);
        }
    } else if (id == "object_windmill" || id == "object_windmill_2") {
        qreal const cx = w / 2;
        // The body spans the canvas height: its base is 6 px above the bottom, its top at 35% of
        // h, and the sail hub at 36%.
        solid(p, polygon_path({{cx - 10, h - 6}, {cx - 6, h * 0.35}, {cx + 6, h * 0.35}, {cx + 10, h - 6}}), plaster);
        solid(p, polygon_path({{cx - 8, h * 0.37}, {cx, h * 0.22}, {cx + 8, h * 0.37}}), timber);
        solid(p, rect_path(cx - 3, h - 16, 6, 10), door, false);
        // Sail length is half the width less 1, capped at 22: one cell gives 15, three cells give
        // 22.
        sails(p, QPointF(cx, h * 0.36), std::min(w / 2 - 1, 22.0), 22.5 * frame);
    } else if (id == "object_ruins") {
        for (int i = 0; i < 4; ++i)
            solid(p, rect_path(10 + 20 * i, 20 + 8 * (i % 2), 9, 30 - 8 * (i % 2)), stone);
        solid(p, polygon_path({{6, 56}, {40, 46}, {84, 52}, {90, 60}, {4, 60}}), dark_stone);
    } else if (id == "object_war_academy") {
        house(p, QRectF(10, 22, 76, 34), stone, QColor(120, 40, 40), 16);
        solid(p, line_path({36, 10}, {60, 30}, 3, Qt::FlatCap).united(line_path({60, 10}, {36, 30}, 3, Qt::FlatCap)), QColor(200, 206, 216));
    } else if (id == "object_outpost") {
        for (qreal x = 4; x < 60; x += 6)
            solid(p, polygon_path({{x, 58}, {x, 36}, {x + 2.5, 32}, {x + 5, 36}, {x + 5, 58}}), timber);
        solid(p, polygon_path({{16, 40}, {32, 10}, {48, 40}}), QColor(200, 180, 130));
    } else if (id == "object_undefined_01") {
        solid(p, ellipse_path(4, 8, 24, 22), stone);
        solid(p, Drawing::question_mark(QRectF(11, 9, 10, 18)), QColor(60, 60, 70));
    } else if (id == "object_guard_tower") {
        tower(p, QRectF(8, 18, 16, 42), stone, red_tile);
    } else if (id == "object_watch_tower") {
        for (qreal x : {8.0, 22.0})
            solid(p, rect_path(x, 24, 3, 36), timber);
        solid(p, rect_path(5, 14, 22, 12), timber);
        solid(p, polygon_path({{3, 15}, {16, 4}, {29, 15}}), QColor(110, 80, 50));
    } else if (id == "object_graveyard") {
        p.save();
        p.setPen(QPen(QColor(60, 56, 60), 1.5));
        p.drawRect(QRectF(4, 14, 88, 44));
        p.restore();
        for (int i = 0; i < 6; ++i) {
            qreal const x = 12 + 14 * i;
            qreal const y = 22 + 12 * (i % 2);
            solid(p, rect_path(x, y + 4, 9, 10).united(ellipse_path(x, y, 9, 9)), QColor(150, 150, 160));
        }
    } else if (id == "object_shacks") {
        house(p, QRectF(4, 30, 24, 20), timber, QColor(140, 120, 80), 10);
        house(p, QRectF(34, 36, 24, 20), timber, QColor(120, 100, 70), 10);
    } else if (id == "object_crypt") {
        solid(p, rect_path(6, 22, 44, 34), dark_stone);
        solid(p, polygon_path({{2, 23}, {28, 8}, {54, 23}}), QColor(80, 76, 90));
        solid(p, rect_path(10, 40, 12, 16), QColor(20, 16, 24), false);
    } else if (id == "object_mage_tower") {
        solid(p, polygon_path({{18, 92}, {22, 26}, {42, 26}, {46, 92}}), QColor(110, 90, 160));
        solid(p, polygon_path({{18, 28}, {32, 4}, {46, 28}}), QColor(70, 50, 120));
        // Frame 0 draws a small dim orb; any other frame draws a larger, brighter one.
        qreal const r = frame ? 7 : 5;
        solid(p, ellipse_path(32 - r, 14 - r, 2 * r, 2 * r), frame ? QColor(180, 230, 255) : QColor(120, 190, 240));
        solid(p, rect_path(28, 76, 8, 16), door, false);
    } else if (id.endsWith("_portal")) {
        // The tests run in order, so an id containing both red and fire is red, and one containing
        // none of the three words is green.
        QColor const swirl = id.contains("blue")  ? QColor(60, 110, 220)
            : id.contains("red")                  ? QColor(200, 40, 50)
            : id.contains("fire")                 ? QColor(240, 140, 30)
                                                  : QColor(60, 180, 80);
        portal(p, swirl, frame);
    } else if (id == "object_runic_gate") {
        solid(p, rect_path(6, 14, 12, 46).united(rect_path(46, 14, 12, 46)).united(rect_path(4, 8, 56, 10)), stone);
        QColor const rune = frame ? QColor(120, 220, 255) : QColor(60, 140, 200);
        for (qreal y : {24.0, 38.0})
            for (qreal x : {10.0, 50.0})
                solid(p, polygon_path({{x, y}, {x + 2, y - 4}, {x + 4, y}, {x + 2, y + 4}}), rune, false);
    } else if (id.startsWith("object_altar_")) {
        struct Element { char const* suffix; QColor colour; int shape; };
        Element const elements[] = {{"air", QColor(200, 230, 250), 0}, {"earth", QColor(110, 160, 70), 1},
                                    {"fire", QColor(236, 90, 30), 2},  {"water", QColor(60, 130, 220), 3},
                                    {"light", QColor(250, 220, 110), 4}, {"darkness", QColor(110, 60, 150), 5},
                                    {"random", QColor(150, 150, 156), 6}};
        // Each element whose suffix ends the id draws an altar; an id ending in none of them draws
        // only the shadow but still returns true.
        for (Element const& e : elements)
            if (id.endsWith(QLatin1String(e.suffix)))
                altar(p, e.colour, e.shape, frame);
    } else if (id == "object_well" || id == "object_well_2") {
        // The _2 well has a square rim and no roof; the other has a round rim, two posts and a
        // roof.
        bool const stone_well = id.endsWith("_2");
        if (stone_well)
            solid(p, rect_path(6, 14, 20, 14), stone);
        else
            solid(p, ellipse_path(6, 14, 20, 14), stone);
        solid(p, ellipse_path(10, 16, 12, 7), QColor(40, 70, 110), false);
        if (!stone_well) {
            solid(p, rect_path(7, 4, 2, 14).united(rect_path(23, 4, 2, 14)), timber);
            solid(p, polygon_path({{4, 6}, {16, 0}, {28, 6}}), red_tile);
        }
    } else if (id == "object_sign") {
        solid(p, rect_path(15, 12, 3, 16), timber);
        solid(p, rect_path(6, 6, 21, 10), QColor(190, 150, 96));
    } else if (id == "object_sign_2") {
        solid(p, rect_path(8, 6, 16, 22).united(ellipse_path(8, 2, 16, 10)), QColor(150, 150, 156));
        for (qreal y : {11.0, 15.0, 19.0})
            solid(p, rect_path(11, y, 10, 1), dark_stone, false);
    } else if (id == "object_event") {
        for (int i = 0; i < 8; ++i) {
            qreal const a = qDegreesToRadians(45.0 * i);
            // Eight rays start at radius 5 around (16, 16): long ones of 13 px on even i, short
            // ones of 9 px on odd i.
            solid(p, line_path({16 + 5 * qCos(a), 16 + 5 * qSin(a)}, {16 + (i % 2 ? 9 : 13) * qCos(a), 16 + (i % 2 ? 9 : 13) * qSin(a)}, 2, Qt::FlatCap),
                  QColor(240, 210, 90), false);
        }
        solid(p, ellipse_path(11, 11, 10, 10), QColor(250, 230, 140));
    } else {
        return false;
    }
    return true;
}

void draw_building_icon(QPainter& p, int race, int position)
{
    // race indexes town_styles directly; the header gives the range 0-3.
    Town_style const& s = town_styles[static_cast<std::size_t>(race)];
    p.fillRect(QRectF(0, 0, 64, 64), Palette::dark(s.wall));
    solid(p, rect_path(0, 50, 64, 14), QColor(96, 130, 70), false);
    // Common buildings first (castle, tavern, marketplace, mage guild), then the race's eight.
    int const height = 18 + 3 * (position % 5);
    int const width = 22 + 4 * (position % 4);
    QRectF const wall(32 - width / 2.0, 56 - height, width, height);
    switch (position) {
    case 0:
        // keep draws its banner only for style 4.
        keep(p, s, true, race);
        break;
    case 1:
        house(p, wall, plaster, s.roof, 12);
        solid(p, rect_path(wall.right() - 6, wall.top() + 4, 8, 7), QColor(232, 180, 60));
        break;
    case 2:
        house(p, wall, plaster, QColor(60, 110, 190), 10);
        break;
    case 3:
        tower(p, QRectF(24, 22, 16, 34), s.wall, QColor(90, 60, 150));
        break;
    default:
        // Later positions get a roof 6 + 2 * position tall and position - 3 lit windows 5 px
        // apart: position 6 has an 18 px roof and 3 windows.
        house(p, wall, s.wall, s.roof, 6 + 2 * position);
        for (int i = 0; i < position - 3; ++i)
            solid(p, rect_path(wall.left() + 3 + 5 * i, wall.top() + 3, 3, 4), glow, false);
        break;
    }
}

}

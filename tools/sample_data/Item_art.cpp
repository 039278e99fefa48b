/*
 * Draws the item pictures of the object sheets: the eight player pennants, twenty-five artifacts
 * and nine resources, each in a 32-pixel cell. artifact() and resource() paint one numbered
 * picture in cell-local coordinates on top of a soft shadow, and the local sheet() lays the
 * numbers out row by row, translating the painter for each. The pennant sheet is painted directly
 * and then has single pixels overwritten once the painter has ended. The catalogue cuts cells by
 * index, so reordering cases moves pictures under other views.
 */
#include "Item_art.h"

#include "Drawing.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

namespace Sample_data {

namespace {

using Drawing::ellipse_path;
using Drawing::polygon_path;
using Drawing::rect_path;
using Drawing::solid;

QColor const steel(150, 162, 178);
QColor const gold(228, 180, 48);
QColor const wood(150, 100, 56);
QColor const leather(120, 78, 44);
QColor const ruby(200, 40, 56);
QColor const sapphire(50, 100, 210);
QColor const emerald(40, 160, 90);
QColor const bone(226, 216, 190);
QColor const violet(130, 70, 170);

// Round caps and joins soften the ends; simplified() merges the overlapping parts of the outline
// into one fillable path.
QPainterPath stroke(QPainterPath const& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A file-local line helper built on stroke(), so its lines get round caps; Drawing's line_path is
// not imported in this file.
QPainterPath line_path(QPointF a, QPointF b, qreal width)
{
    QPainterPath line(a);
    line.lineTo(b);
    return stroke(line, width);
}

void shadow(QPainter& p)
{
    // The same shadow sits under every item, near the bottom of the cell.
    Drawing::soft_shadow(p, QRectF(8, 24, 20, 6));
}

QPainterPath star_path(QPointF c, qreal outer, qreal inner, int points)
{
    QPolygonF polygon;
    // 2 * points corners alternate outer and inner radius, 180 / points degrees apart from
    // straight up: 36 degrees for 5 points, 45 for 4.
    for (int i = 0; i < 2 * points; ++i) {
        qreal const r = i % 2 ? inner : outer;
        qreal const a = qDegreesToRadians(-90.0 + 180.0 * i / points);
        polygon << c + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

void pips(QPainter& p, int count)
{
    // Dots 4 pixels wide, 5 apart from x 7 along the bottom: a count of 4 ends at x 26, inside the
    // 32-pixel cell.
    for (int i = 0; i < count; ++i)
        solid(p, ellipse_path(7 + 5 * i, 26, 4, 4), gold);
}

void artifact(QPainter& p, int i)
{
    shadow(p);
    // Indices 0 to 19 are the fixed artifacts; any other index falls to the random bag.
    switch (i) {
    case 0: // sword
        solid(p, polygon_path({{15, 3}, {18, 3}, {18, 20}, {16.5, 23}, {15, 20}}), steel);
        solid(p, rect_path(10, 19, 13, 3), gold);
        solid(p, rect_path(15, 22, 3, 6), leather);
        break;
    case 1: // shield
        solid(p, polygon_path({{7, 5}, {25, 5}, {25, 15}, {16, 27}, {7, 15}}), sapphire);
        solid(p, polygon_path({{14, 8}, {18, 8}, {18, 20}, {16, 22}, {14, 20}}), gold);
        break;
    case 2: // helm
        solid(p, ellipse_path(7, 5, 18, 20).intersected(rect_path(0, 0, 32, 22)), steel);
        solid(p, rect_path(12, 13, 8, 3), QColor(40, 40, 48));
        solid(p, rect_path(15, 2, 2, 5), ruby);
        break;
    case 3: // boots
        solid(p, polygon_path({{6, 6}, {12, 6}, {12, 21}, {16, 24}, {16, 27}, {6, 27}}), leather);
        solid(p, polygon_path({{17, 4}, {23, 4}, {23, 19}, {27, 22}, {27, 25}, {17, 25}}), leather);
        break;
    case 4: // ring
        solid(p, ellipse_path(8, 10, 16, 16).subtracted(ellipse_path(12, 14, 8, 8)), gold);
        solid(p, ellipse_path(13, 5, 7, 7), ruby);
        break;
    case 5: // amulet
        p.save();
        p.setPen(QPen(gold, 1.5));
        p.setBrush(Qt::NoBrush);
        // QPainter arc angles are in sixteenths of a degree: a 140-degree chain starting at 200
        // degrees, above the gem drawn next.
        p.drawArc(QRectF(7, 2, 18, 18), 200 * 16, 140 * 16);
        p.restore();
        solid(p, ellipse_path(11, 14, 11, 13), sapphire);
        break;
    case 6: // cloak
        solid(p, polygon_path({{12, 4}, {20, 4}, {27, 27}, {16, 24}, {5, 27}}), QColor(60, 56, 70));
        solid(p, rect_path(12, 4, 8, 3), gold);
        break;
    case 7: // gauntlets
        solid(p, polygon_path({{5, 10}, {14, 8}, {15, 26}, {6, 26}}), steel);
        solid(p, polygon_path({{18, 8}, {27, 10}, {26, 26}, {17, 26}}), steel);
        break;
    case 8: // staff
        solid(p, line_path({10, 28}, {21, 8}, 3), wood);
        solid(p, star_path({22, 7}, 6, 2.5, 5), gold);
        break;
    case 9: // orb
        solid(p, ellipse_path(7, 5, 18, 18), QColor(90, 130, 200));
        // The two strokes meet at (17, 15), forming a bent line inside the orb.
        solid(p, line_path({12, 10}, {17, 15}, 1.5).united(line_path({17, 15}, {14, 19}, 1.5)), QColor(240, 236, 160), false);
        solid(p, rect_path(10, 22, 12, 4), gold);
        break;
    case 10: // tome
        solid(p, rect_path(6, 6, 20, 20), ruby);
        solid(p, rect_path(9, 8, 15, 16), QColor(236, 228, 206));
        solid(p, star_path({16, 16}, 5, 2, 4), gold);
        break;
    case 11: // horn
        solid(p, polygon_path({{5, 22}, {9, 14}, {18, 9}, {27, 5}, {26, 12}, {18, 16}, {11, 25}}), bone);
        solid(p, rect_path(14, 11, 3, 8), gold);
        break;
    case 12: // lantern
        solid(p, rect_path(10, 9, 12, 16), QColor(70, 66, 60));
        solid(p, rect_path(12, 11, 8, 12), QColor(250, 200, 90));
        solid(p, ellipse_path(13, 3, 6, 6).subtracted(ellipse_path(15, 5, 2, 2)), QColor(70, 66, 60));
        break;
    case 13: // crown
        solid(p, polygon_path({{5, 24}, {5, 10}, {10, 16}, {16, 7}, {22, 16}, {27, 10}, {27, 24}}), gold);
        solid(p, ellipse_path(14, 17, 5, 5), ruby);
        break;
    case 14: { // bow
        QPainterPath bow(QPointF(9, 4));
        bow.quadTo(30, 16, 9, 28);
        solid(p, stroke(bow, 3), wood);
        solid(p, line_path({9, 4}, {9, 28}, 1), bone, false);
        break;
    }
    case 15: // scale armour
        solid(p, polygon_path({{8, 5}, {24, 5}, {27, 12}, {24, 27}, {8, 27}, {5, 12}}), QColor(70, 140, 130));
        // Rows at y 10, 15, 20 and 25 and columns at x 10, 14, 18 and 22 give sixteen scales.
        for (int y = 10; y < 26; y += 5)
            for (int x = 10; x < 24; x += 4)
                solid(p, ellipse_path(x, y, 4, 4), QColor(100, 170, 150), false);
        break;
    case 16: // chalice
        solid(p, polygon_path({{7, 5}, {25, 5}, {20, 16}, {12, 16}}), gold);
        solid(p, rect_path(14, 16, 4, 7), gold);
        solid(p, rect_path(10, 23, 12, 4), gold);
        solid(p, rect_path(9, 6, 14, 3), ruby, false);
        break;
    case 17: // compass
        solid(p, ellipse_path(5, 5, 22, 22), gold);
        solid(p, ellipse_path(8, 8, 16, 16), QColor(236, 228, 206));
        solid(p, polygon_path({{16, 9}, {18, 16}, {16, 23}, {14, 16}}), ruby);
        break;
    case 18: // mask
        solid(p, ellipse_path(6, 6, 20, 22), bone);
        solid(p, ellipse_path(10, 12, 5, 4), QColor(30, 26, 22), false);
        solid(p, ellipse_path(17, 12, 5, 4), QColor(30, 26, 22), false);
        solid(p, rect_path(13, 21, 6, 2), QColor(30, 26, 22), false);
        break;
    case 19: // gem
        solid(p, polygon_path({{9, 8}, {23, 8}, {28, 14}, {16, 28}, {4, 14}}), emerald);
        solid(p, polygon_path({{9, 8}, {23, 8}, {20, 14}, {12, 14}}), QColor(120, 220, 160), false);
        break;
    default: { // random artifacts: a bag with a question mark and as many pips as its class
        solid(p, polygon_path({{12, 4}, {20, 4}, {18, 8}, {26, 16}, {25, 25}, {7, 25}, {6, 16}, {14, 8}}), violet);
        solid(p, Drawing::question_mark(QRectF(12, 9, 8, 14)), gold);
        // The random artifacts are indices 20 to 24, so they get 0 to 4 pips: index 22 shows two.
        pips(p, i - 20);
        break;
    }
    }
}

void resource(QPainter& p, int j)
{
    shadow(p);
    switch (j) {
    case 0: // treasure chest
        solid(p, rect_path(5, 13, 22, 13), wood);
        solid(p, ellipse_path(5, 6, 22, 14).intersected(rect_path(0, 0, 32, 14)), Palette::light(wood));
        solid(p, rect_path(14, 12, 4, 6), gold);
        break;
    case 1: // stone
        solid(p, polygon_path({{4, 24}, {7, 14}, {14, 10}, {18, 16}, {16, 25}}), QColor(140, 136, 128));
        solid(p, polygon_path({{14, 25}, {17, 15}, {24, 12}, {28, 19}, {27, 26}}), QColor(120, 116, 110));
        break;
    case 2: // wood
        // Three logs stacked 5 pixels apart, the middle one shifted 2 pixels right, each with a
        // light end disc.
        for (int k = 0; k < 3; ++k) {
            qreal const y = 10 + 5 * k;
            solid(p, rect_path(5 + (k % 2) * 2, y, 20, 5), wood);
            solid(p, ellipse_path(23 + (k % 2) * 2, y, 5, 5), QColor(214, 180, 120));
        }
        break;
    case 3: // mercury
        solid(p, polygon_path({{12, 5}, {20, 5}, {20, 11}, {26, 22}, {22, 27}, {10, 27}, {6, 22}, {12, 11}}), QColor(210, 214, 224));
        solid(p, ellipse_path(9, 18, 14, 8), QColor(170, 176, 190), false);
        break;
    case 4: // sulfur
        for (QPointF const c : {QPointF(11, 20), QPointF(20, 20), QPointF(15, 13)})
            solid(p, ellipse_path(c.x() - 6, c.y() - 5, 12, 10), QColor(232, 210, 60));
        break;
    case 5: // crystal
        solid(p, polygon_path({{8, 26}, {6, 14}, {10, 8}, {13, 26}}), QColor(220, 100, 200));
        solid(p, polygon_path({{12, 26}, {13, 8}, {17, 3}, {21, 8}, {20, 26}}), QColor(230, 120, 220));
        solid(p, polygon_path({{19, 26}, {22, 11}, {26, 15}, {25, 26}}), QColor(200, 90, 190));
        break;
    case 6: // gold
        for (QPointF const c : {QPointF(10, 22), QPointF(21, 22), QPointF(15, 16)})
            solid(p, ellipse_path(c.x() - 6, c.y() - 4, 12, 8), gold);
        break;
    case 7: // gold heap
        solid(p, polygon_path({{3, 27}, {9, 14}, {16, 8}, {23, 14}, {29, 27}}), gold);
        // Lighter ovals on the heap, drawn after it so they sit on top.
        for (QPointF const c : {QPointF(10, 20), QPointF(17, 14), QPointF(21, 22)})
            solid(p, ellipse_path(c.x() - 3, c.y() - 2, 6, 4), Palette::light(gold), false);
        break;
    default: // random resource
        solid(p, ellipse_path(5, 12, 22, 14), QColor(150, 150, 150));
        solid(p, Drawing::question_mark(QRectF(12, 3, 8, 17)), gold);
        break;
    }
}

QImage sheet(int columns, int count, void (*draw)(QPainter&, int))
{
    // Rows round up: 25 artifacts in 5 columns give 5 rows, and 9 resources in 9 columns give 1.
    // There is no clip, so a drawing can reach into the next cell.
    int const rows = (count + columns - 1) / columns;
    QImage image = Drawing::canvas(32 * columns, 32 * rows);
    QPainter p;
    Drawing::begin(p, image, true);
    for (int i = 0; i < count; ++i) {
        p.save();
        // Index i sits at column i % columns and row i / columns: artifact 23 lands at (96, 128).
        p.translate(32 * (i % columns), 32 * (i / columns));
        draw(p, i);
        p.restore();
    }
    return image;
}

}

QImage flags_sheet()
{
    // 8 players 32 pixels wide across, and two 16-pixel frames down.
    QImage image = Drawing::canvas(256, 32);
    QPainter p;
    Drawing::begin(p, image, false);
    for (int player = 0; player < 8; ++player)
        for (int frame = 0; frame < 2; ++frame) {
            p.save();
            p.translate(32 * player, 16 * frame);
            // The packed player colour, read with its alpha.
            QColor const cloth = QColor::fromRgba(Palette::player[static_cast<std::size_t>(player)]);
            solid(p, rect_path(6, 1, 2, 14), QColor(110, 84, 52), false);
            // The cloth waves between frames; (12, 4) lies on it in both.
            qreal const tip = frame ? 23 : 24;
            // In frame 1 the cloth's middle edge drops by one pixel and the tip moves in by one,
            // which makes the wave.
            solid(p, polygon_path({{8, 1}, {16, frame ? 2.0 : 1.0}, {tip, 3}, {16, 7}, {8, 8}}), cloth);
            // Column 5 gets a grey question mark clipped to the cloth's area; index 5 is Random in
            // the catalogue's player list.
            if (player == 5)
                Drawing::flat(p, Drawing::question_mark(QRectF(16, 1, 6, 6)).intersected(rect_path(16, 1, 7, 7)),
                              QColor(90, 90, 90));
            p.restore();
        }
    // The painter has to end before setPixel writes into the image it was painting.
    p.end();
    // The owner colour is exact at the cloth pixels the minimap agrees with.
    for (int player = 0; player < 8; ++player)
        for (int y : {4, 20})
            image.setPixel(32 * player + 12, y, Palette::player[static_cast<std::size_t>(player)]);
    return image;
}

QImage artifacts_sheet()
{
    // 5 columns match the catalogue's artifact rects, 32 * (i % 5) and 32 * (i / 5).
    return sheet(5, 25, artifact);
}

QImage resources_sheet()
{
    // One row of nine, in the order of the catalogue's resource ids.
    return sheet(9, 9, resource);
}

}

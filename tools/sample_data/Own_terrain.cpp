/*
 * Paints the own terrain set: an 8 x 8 grid of 32-pixel land cells and a 512 x 32 strip of 16
 * corner outlines. The Own_terrain constructor builds both once, and write saves them as BMP
 * files. Each land cell gets its row's base texture. Row 7 then gets ember cracks, variants 4 to 7
 * get a feature for their row, and the snow row gets one fixed white pixel per cell. One random
 * source, seeded from land.bmp's path, is shared by the textures, cracks and features, so changing
 * how many numbers one step draws shifts every later cell. The outlines use no randomness.
 */
#include "Own_terrain.h"

#include "Drawing.h"
#include "Output_folder.h"
#include "Palette.h"
#include "Picture_random.h"
#include "Terrain_texture.h"

#include <QPainter>
#include <QTransform>

#include <array>

namespace Sample_data {

namespace {

QString const land_path = QStringLiteral("Ovyx/land.bmp");
QString const outlines_path = QStringLiteral("Ovyx/landsplit.bmp");

constexpr QRgb ember = 0xFFB04A1A;
// The two outline shades. Self_checks rejects any colour in landsplit.bmp other than these and
// white.
constexpr QRgb outline_dark = 0xFF3C3228;
constexpr QRgb outline_light = 0xFF8C7A64;

using Drawing::ellipse_path;
using Drawing::flat;
using Drawing::polygon_path;
using Drawing::rect_path;

// A feature at a random spot that keeps it inside the cell.
QPointF spot(Picture_random& random, int margin)
{
    // With margin m each coordinate lies in [m, 31 - m]; margin 4 gives 4 to 27, margin 8 gives 8
    // to 23.
    return QPointF(random.between(margin, 31 - margin), random.between(margin, 31 - margin));
}

// Each crack is a walk of four segments, moving up to 4 pixels per axis per step. The walk may
// leave the cell, and draw_land's clip cuts it there. save and restore keep the pen change from
// reaching later drawing.
void draw_cracks(QPainter& painter, Picture_random& random, QColor const& colour, int count)
{
    painter.save();
    painter.setPen(QPen(colour, 1));
    for (int i = 0; i < count; ++i) {
        QPointF p = spot(random, 4);
        for (int step = 0; step < 4; ++step) {
            QPointF const q = p + QPointF(random.between(-4, 4), random.between(-4, 4));
            painter.drawLine(p, q);
            p = q;
        }
    }
    painter.restore();
}

// Picks a decoration by row, with a different shape for even and odd variants. Each call takes the
// centre from random first, and the number of further draws differs by case, which fixes the
// sequence seen by later cells.
void draw_feature(QPainter& painter, int row, int variant, Picture_random& random)
{
    bool const first = variant % 2 == 0;
    QPointF const c = spot(random, 8);
    switch (row) {
    case 0:
        if (first)
            for (int i = 0; i < 5; ++i) {
                QPointF const f = c + QPointF(random.between(-5, 5), random.between(-5, 5));
                flat(painter, rect_path(f.x(), f.y(), 2, 2), i % 2 ? QColor(232, 200, 64) : QColor(216, 96, 120));
            }
        else {
            flat(painter, ellipse_path(c.x() - 5, c.y() - 3, 11, 8), QColor(36, 62, 22));
            flat(painter, ellipse_path(c.x() - 4, c.y() - 4, 8, 6), QColor(70, 110, 40));
        }
        break;
    case 1:
        for (int i = 0; i < (first ? 4 : 7); ++i) {
            QPointF const f = c + QPointF(random.between(-6, 6), random.between(-6, 6));
            flat(painter, ellipse_path(f.x(), f.y(), 3, 2), QColor(140, 132, 118));
        }
        break;
    case 2:
        if (first) {
            flat(painter, ellipse_path(c.x() - 5, c.y() - 2, 11, 7), QColor(64, 46, 30));
            flat(painter, ellipse_path(c.x() - 5, c.y() - 4, 10, 7), QColor(134, 118, 100));
        } else
            for (int i = 0; i < 8; ++i) {
                QPointF const f = c + QPointF(random.between(-7, 7), random.between(-3, 6));
                flat(painter, rect_path(f.x(), f.y(), 2, 1), QColor(150, 128, 100));
            }
        break;
    case 3:
        flat(painter, ellipse_path(c.x() - 6, c.y() - 3, 12, 7), QColor(30, 58, 62));
        if (!first)
            for (int i = 0; i < 3; ++i) {
                QPointF const f = c + QPointF(random.between(-4, 3), random.between(-2, 2));
                flat(painter, ellipse_path(f.x(), f.y(), 3, 2), QColor(96, 150, 64));
            }
        break;
    case 4: {
        painter.save();
        painter.setPen(QPen(QColor(176, 208, 232), 1));
        painter.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
        painter.drawLine(c + QPointF(-2, -3), c + QPointF(2, 3));
        painter.drawLine(c + QPointF(-2, 3), c + QPointF(2, -3));
        painter.restore();
        break;
    }
    case 5:
        if (first) {
            painter.save();
            painter.setPen(QPen(QColor(214, 232, 240), 1));
            painter.drawLine(c + QPointF(-4, 0), c + QPointF(-1, -1));
            painter.drawLine(c + QPointF(-1, -1), c + QPointF(3, 0));
            painter.restore();
        } else
            flat(painter, polygon_path({c + QPointF(-5, 0), c + QPointF(2, -2), c + QPointF(5, 0),
                                        c + QPointF(2, 2)}), QColor(50, 96, 112));
        break;
    case 6:
        if (first) {
            painter.save();
            painter.setPen(QPen(QColor(120, 104, 80), 1));
            painter.drawLine(c, c + QPointF(-1, -6));
            painter.drawLine(c + QPointF(0, -3), c + QPointF(3, -5));
            painter.restore();
        } else {
            flat(painter, ellipse_path(c.x() - 3, c.y() - 3, 6, 5), QColor(220, 212, 192));
            flat(painter, rect_path(c.x() - 2, c.y() - 1, 1, 1), QColor(40, 36, 32));
            flat(painter, rect_path(c.x() + 1, c.y() - 1, 1, 1), QColor(40, 36, 32));
        }
        break;
    // Row 7 and any higher row land here: a dark red ellipse with an orange core.
    default:
        flat(painter, ellipse_path(c.x() - 4, c.y() - 3, 8, 6), QColor(110, 40, 16));
        flat(painter, ellipse_path(c.x() - 2, c.y() - 2, 4, 3), QColor(240, 140, 40));
        break;
    }
}

QImage draw_land()
{
    Picture_random random(land_path);
    // All 64 textures are drawn first, in row-major order, so they take their random numbers
    // before any crack or feature.
    QImage sheet = Drawing::canvas(32 * Own_terrain::variants, 32 * Own_terrain::rows);
    for (int row = 0; row < Own_terrain::rows; ++row)
        for (int v = 0; v < Own_terrain::variants; ++v)
            terrain_texture(sheet, QRect(32 * v, 32 * row, 32, 32), Own_terrain::base(row), random);
    QPainter painter;
    Drawing::begin(painter, sheet, false);
    for (int row = 0; row < Own_terrain::rows; ++row)
        for (int v = 0; v < Own_terrain::variants; ++v) {
            painter.save();
            // The clip keeps cracks and features that stray past the cell edge out of neighbouring
            // cells. The translation lets them use cell-local coordinates 0 to 31.
            painter.setClipRect(32 * v, 32 * row, 32, 32);
            painter.translate(32 * v, 32 * row);
            // Every volcanic rock cell gets two ember cracks, drawn before its feature.
            if (row == 7)
                draw_cracks(painter, random, QColor::fromRgba(ember), 2);
            // Only variants 4 to 7 carry a feature; variants 0 to 3 stay plain texture.
            if (v >= 4)
                draw_feature(painter, row, v, random);
            painter.restore();
        }
    // Painting ends before the direct setPixel writes below.
    painter.end();
    // Snow sparkles in pure white at one fixed pixel of every cell.
    for (int v = 0; v < Own_terrain::variants; ++v)
        sheet.setPixel(32 * v + 5, 4 * 32 + 5, 0xFFFFFFFF);
    return sheet;
}

// The corner-0 picture (south-west quadrant) of outline kind k.
void draw_outline(QImage& picture, int kind)
{
    auto put = [&](int x, int y, QRgb c) { picture.setPixel(x, y, c); };
    // Kind 1 is a rounded dot in the bottom-left corner, measured by squared distance from (0,
    // 31): up to 9 is dark, up to 20 is light. Example: (2, 29) gives 8 and is dark; (4, 29) gives
    // 20 and is light.
    if (kind == 1) {
        for (int y = 16; y < 32; ++y)
            for (int x = 0; x < 16; ++x) {
                int const d2 = x * x + (31 - y) * (31 - y);
                if (d2 <= 9)
                    put(x, y, outline_dark);
                else if (d2 <= 20)
                    put(x, y, outline_light);
            }
        return;
    }
    // Kind 3 draws the bottom edge, kind 4 the left edge, and kind 2 both plus a dark 4 x 4 corner
    // block. Each edge is two dark pixels with a light line inside.
    if (kind == 3 || kind == 2) {
        for (int x = 0; x < 16; ++x) {
            put(x, 30, outline_dark);
            put(x, 31, outline_dark);
        }
        for (int x = 2; x < 16; ++x)
            put(x, 29, outline_light);
    }
    if (kind == 4 || kind == 2) {
        for (int y = 16; y < 32; ++y) {
            put(0, y, outline_dark);
            put(1, y, outline_dark);
        }
        for (int y = 16; y < 30; ++y)
            put(2, y, outline_light);
    }
    if (kind == 2)
        for (int y = 28; y < 32; ++y)
            for (int x = 0; x < 4; ++x)
                put(x, y, outline_dark);
}

QImage turned(QImage const& picture, int quarter_turns)
{
    // A quarter turn clockwise maps (x, y) to (31 - y, x).
    return picture.transformed(QTransform().rotate(90 * quarter_turns));
}

QImage draw_outlines()
{
    // Cell (kind - 1) * 4 + corner of 32 pixels each; kind 3, corner 2 sits at x = 320.
    QImage sheet = Drawing::canvas(512, 32, 0xFFFFFFFF);
    QPainter painter(&sheet);
    for (int kind = 1; kind <= 4; ++kind) {
        // Each kind is drawn once for corner 0, then turned by corner quarter turns to make the
        // other three.
        QImage corner0 = Drawing::canvas(32, 32, 0xFFFFFFFF);
        draw_outline(corner0, kind);
        for (int corner = 0; corner < 4; ++corner)
            painter.drawImage(32 * ((kind - 1) * 4 + corner), 0, turned(corner0, corner));
    }
    return sheet;
}

}

QColor Own_terrain::base(int row)
{
    // Built once on first call. row must be 0 to 7, since the index is not checked.
    static std::array<QColor, rows> const bases = {
        QColor(57, 85, 34), QColor(98, 95, 40), QColor(111, 80, 49), QColor(38, 88, 65),
        QColor(241, 241, 244), QColor(74, 131, 149), QColor(66, 60, 53), QColor(55, 55, 55)};
    return bases[static_cast<std::size_t>(row)];
}

// Both sheets are drawn in full here. Because the seeds are fixed, every construction gives the
// same pixels.
Own_terrain::Own_terrain()
    : land_(draw_land())
    , outlines_(draw_outlines())
{
}

QImage Own_terrain::cell(int row, int variant) const
{
    // Cell (row, variant) is the 32 x 32 block at x = 32 * variant, y = 32 * row, returned as a
    // separate image.
    return land_.copy(32 * variant, 32 * row, 32, 32);
}

void Own_terrain::write(Output_folder& graphic) const
{
    graphic.write_image(land_path, land_, "BMP");
    graphic.write_image(outlines_path, outlines_, "BMP");
}

}

/*
 * Draws the game data's icon sheets with QPainter and writes them through the output folder. Each
 * sheet is a grid of equal cells: sheet() clips and shifts the painter to one cell at a time and
 * hands the lambda its column and row, so every drawing works in cell-local coordinates. Portraits
 * and building icons come from the figure and building art; the parameter, spell and skill cells
 * are made here from a rounded dark ground, a colour and one of nine glyphs.
 */
#include "Icon_sheets.h"

#include "Building_art.h"
#include "Drawing.h"
#include "Figure_art.h"
#include "Output_folder.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

#include <functional>

namespace Sample_data {

namespace {

using Drawing::ellipse_path;
using Drawing::line_path;
using Drawing::polygon_path;
using Drawing::rect_path;
using Drawing::solid;

// The six schools of magic: air, earth, fire, water, light, dark.
QColor const schools[6] = {QColor(150, 200, 236), QColor(120, 150, 70), QColor(226, 90, 36),
                           QColor(50, 110, 200),  QColor(236, 206, 96), QColor(100, 60, 140)};


// Nine glyphs that tell the cells of one row apart.
QPainterPath glyph(int n)
{
    // The centre of the 32-pixel cell, used only by the star.
    QPointF const c(16, 16);
    // Only n modulo 9 counts, so glyph 9 is drawn like glyph 0; the skill sheet marks such repeats
    // with a gold dot.
    switch (n % 9) {
    case 0: return ellipse_path(9, 9, 14, 14);
    case 1: return polygon_path({{16, 5}, {27, 25}, {5, 25}});
    case 2: return rect_path(8, 8, 16, 16);
    case 3: return polygon_path({{16, 4}, {28, 16}, {16, 28}, {4, 16}});
    case 4: return line_path({7, 7}, {25, 25}, 4).united(line_path({25, 7}, {7, 25}, 4));
    case 5: return rect_path(13, 5, 6, 22).united(rect_path(5, 13, 22, 6));
    case 6: {
        QPolygonF star;
        // Ten corners alternate between radius 12 and 5, 36 degrees apart starting straight up,
        // which gives a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            qreal const r = i % 2 ? 5 : 12;
            qreal const a = qDegreesToRadians(-90.0 + 36 * i);
            star << c + QPointF(r * qCos(a), r * qSin(a));
        }
        QPainterPath path;
        path.addPolygon(star);
        path.closeSubpath();
        return path;
    }
    case 7: return ellipse_path(5, 10, 22, 12).subtracted(ellipse_path(11, 12, 10, 8));
    default: return polygon_path({{6, 26}, {16, 4}, {26, 26}, {16, 19}});
    }
}

QImage sheet(int columns, int rows, int cell, std::function<void(QPainter&, int, int)> const& draw)
{
    QImage image = Drawing::canvas(cell * columns, cell * rows);
    QPainter p;
    Drawing::begin(p, image, true);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            p.save();
            // The clip keeps a drawing from spilling into its neighbours; save and restore undo
            // the clip and translation before the next cell.
            p.setClipRect(cell * column, cell * row, cell, cell);
            p.translate(cell * column, cell * row);
            draw(p, column, row);
            p.restore();
        }
    return image;
}

void icon_ground(QPainter& p, QColor const& colour)
{
    QPainterPath frame;
    frame.addRoundedRect(1, 1, 30, 30, 5, 5);
    // The frame is the colour darkened twice, so a glyph filled with the plain colour stands out
    // on it.
    solid(p, frame, Palette::dark(Palette::dark(colour)));
}

}

void write_icon_sheets(Output_folder& graphic)
{
    graphic.write_image("Ovyx/heroes_faces.bmp",
                        sheet(12, 4, 32, [](QPainter& p, int index, int race) { draw_portrait(p, race, index); }),
                        "BMP");
    char const* const building_sheets[4] = {"human", "elven", "undead", "lord"};
    for (int race = 0; race < 4; ++race)
        graphic.write_image(QStringLiteral("Ovyx/%1_buildings.bmp").arg(QLatin1String(building_sheets[race])),
                            sheet(4, 3, 64, [race](QPainter& p, int column, int row) {
                                // Four columns by three rows of 64-pixel cells give building
                                // indices 0 to 11 in row-major order: row 2, column 1 is index 9.
                                draw_building_icon(p, race, 4 * row + column);
                            }),
                            "BMP");
    graphic.write_image("Ovyx/hero_parameters.png", sheet(8, 1, 32, [](QPainter& p, int v, int) {
                            if (v == 0) {
                                icon_ground(p, QColor(190, 60, 50));
                                solid(p, line_path({8, 24}, {24, 8}, 4), QColor(200, 206, 216));
                                solid(p, line_path({8, 16}, {16, 24}, 3), QColor(150, 100, 56));
                            } else if (v == 1) {
                                icon_ground(p, QColor(60, 100, 190));
                                solid(p, polygon_path({{7, 6}, {25, 6}, {25, 16}, {16, 27}, {7, 16}}), QColor(200, 206, 216));
                            } else {
                                // Cells 2 to 7 map to the six schools 0 to 5, after the two fixed
                                // icons in cells 0 and 1.
                                icon_ground(p, schools[v - 2]);
                                solid(p, ellipse_path(7, 7, 18, 18), schools[v - 2]);
                            }
                        }),
                        "PNG");
    graphic.write_image("Ovyx/magic.png", sheet(9, 6, 32, [](QPainter& p, int column, int school) {
                            // Each row takes one school's colour and each of the nine columns a
                            // different glyph.
                            icon_ground(p, schools[school]);
                            solid(p, glyph(column), schools[school]);
                        }),
                        "PNG");
    graphic.write_image("Ovyx/hero_abils.png", sheet(12, 1, 32, [](QPainter& p, int v, int) {
                            // Hue steps of 30 degrees give twelve distinct hues, 0 to 330.
                            QColor const colour = QColor::fromHsv(30 * v, 120, 200);
                            icon_ground(p, colour);
                            solid(p, glyph(v), colour);
                            // Cells 9 to 11 reuse glyphs 0 to 2, so the gold dot tells them apart
                            // from cells 0 to 2 by more than colour.
                            if (v >= 9)
                                solid(p, ellipse_path(22, 4, 6, 6), QColor(236, 206, 96));
                        }),
                        "PNG");
}

}

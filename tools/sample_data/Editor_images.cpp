/*
 * Writes the editor's resource pictures and the resources.qrc that lists them. Tool glyphs are
 * painted in a 32-unit coordinate space and scaled to their pixel size. The other icons come from
 * object views, the resource sheet, the own terrain rows, the classic stream pieces and the flags.
 * Every picture goes through put, which writes it under Images/ and records its name, so the
 * resource list written last names the pictures in writing order.
 */
#include "Editor_images.h"

#include "Classic_streams.h"
#include "Drawing.h"
#include "Flags.h"
#include "Object_catalogue.h"
#include "Output_folder.h"
#include "Own_terrain.h"
#include "Palette.h"
#include "Picture_random.h"
#include "Terrain_texture.h"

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

// Glyph colours: one coherent set for the whole tool bar.
QColor const paper(236, 228, 206);
QColor const wood(168, 118, 64);
QColor const steel(120, 136, 156);
QColor const leaf(82, 150, 70);
QColor const alarm(196, 60, 48);
QColor const sky(70, 120, 196);
QColor const gold(226, 176, 52);

using Glyph = std::function<void(QPainter&)>;

QImage draw(int size, Glyph const& glyph)
{
    QImage image = Drawing::canvas(size, size);
    QPainter painter;
    Drawing::begin(painter, image, true);
    // Glyph coordinates always span 0-32, whatever the pixel size: size 16 halves them and size 48
    // multiplies them by 1.5.
    painter.scale(size / 32.0, size / 32.0);
    glyph(painter);
    return image;
}


// Two bars of the given width, each reaching arm units either side of c.
QPainterPath plus_shape(QPointF c, qreal arm, qreal width)
{
    return rect_path(c.x() - arm, c.y() - width / 2, 2 * arm, width)
        .united(rect_path(c.x() - width / 2, c.y() - arm, width, 2 * arm));
}

QPainterPath cross_shape(QPointF c, qreal arm, qreal width)
{
    // Two diagonal strokes through c, each reaching arm units along both axes.
    return line_path(c + QPointF(-arm, -arm), c + QPointF(arm, arm), width)
        .united(line_path(c + QPointF(arm, -arm), c + QPointF(-arm, arm), width));
}

QPainterPath curved_arrow(bool to_left)
{
    QPainterPath arc;
    arc.moveTo(to_left ? 24 : 8, 24);
    // The curve rises from the bottom and ends at the upper side where the arrowhead sits; to_left
    // mirrors it about x = 16, with the head on the left.
    arc.cubicTo(to_left ? 28 : 4, 10, to_left ? 16 : 16, 6, to_left ? 9 : 23, 12);
    QPainterPathStroker stroker;
    stroker.setWidth(4);
    QPainterPath shape = stroker.createStroke(arc);
    shape.addPolygon(to_left ? QPolygonF({QPointF(3, 8), QPointF(13, 8), QPointF(6, 18)})
                             : QPolygonF({QPointF(29, 8), QPointF(19, 8), QPointF(26, 18)}));
    return shape.simplified();
}

QPainterPath folder_shape()
{
    return polygon_path({{3, 9}, {12, 9}, {14, 11}, {29, 11}, {29, 26}, {3, 26}});
}

QPainterPath arrow_shape(QPointF from, QPointF to)
{
    QLineF const line(from, to);
    QLineF back = QLineF(to, from);
    back.setLength(7);
    QPainterPath shape = line_path(from, back.p2(), 4);
    QLineF left = back;
    left.setAngle(back.angle() + 35);
    QLineF right = back;
    right.setAngle(back.angle() - 35);
    shape.addPolygon(QPolygonF({to, left.p2(), right.p2()}));
    return shape.simplified();
}

void grid(QPainter& p, int cells, int filled)
{
    // The cells span 26 units from 3. Each is shrunk by one unit and moved half a unit in, leaving
    // 1-unit gaps. The top-left filled x filled block is drawn in leaf.
    qreal const step = 26.0 / cells;
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            QPainterPath cell = rect_path(3 + x * step + 0.5, 3 + y * step + 0.5, step - 1, step - 1);
            solid(p, cell, x < filled && y < filled ? leaf : paper);
        }
}

QPainterPath gear_shape(QPointF c, qreal outer, qreal inner, int teeth)
{
    QPolygonF points;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points per tooth: two at the outer radius, then two at the inner radius, evenly
        // spaced. With 8 teeth that is 32 points 11.25° apart.
        qreal const r = (i % 4 < 2) ? outer : inner;
        qreal const a = qDegreesToRadians(360.0 * i / (teeth * 4));
        points << c + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath shape;
    shape.addPolygon(points);
    shape.closeSubpath();
    // The hole in the middle has diameter inner / 1.25, e.g. 7.2 for inner 9.
    return shape.subtracted(ellipse_path(c.x() - inner / 2.5, c.y() - inner / 2.5, inner / 1.25, inner / 1.25));
}

QPainterPath bust_shape()
{
    // A head ellipse joined to shoulders, cut off at y = 30.
    return ellipse_path(10, 4, 12, 13).united(ellipse_path(4, 18, 24, 20)).intersected(rect_path(0, 0, 32, 30));
}

QPainterPath tick_shape(qreal s)
{
    QPainterPath line(QPointF(6 * s, 17 * s));
    line.lineTo(13 * s, 24 * s);
    line.lineTo(26 * s, 8 * s);
    QPainterPathStroker stroker;
    stroker.setWidth(5 * s);
    return stroker.createStroke(line).simplified();
}

QImage terrain_icon(QColor const& base, QString const& seed_path)
{
    QImage image = Drawing::canvas(32, 32);
    Picture_random random(seed_path);
    terrain_texture(image, QRect(0, 0, 32, 32), base, random);
    return image;
}

QImage crossed_out(QImage picture)
{
    // The picture is taken by value, so the cross is painted on this copy only.
    QPainter painter;
    Drawing::begin(painter, picture, true);
    solid(painter, cross_shape(QPointF(16, 16), 10, 4), alarm);
    return picture;
}

// The compass rose over a map sheet, for the program icon.
void compass(QPainter& p)
{
    solid(p, polygon_path({{3, 6}, {12, 3}, {20, 6}, {29, 3}, {29, 26}, {20, 29}, {12, 26}, {3, 29}}), paper);
    QPointF const c(16, 16);
    solid(p, polygon_path({c + QPointF(0, -12), c + QPointF(3, 0), c + QPointF(0, 12), c + QPointF(-3, 0)}), alarm);
    solid(p, polygon_path({c + QPointF(-12, 0), c + QPointF(0, -3), c + QPointF(12, 0), c + QPointF(0, 3)}), steel);
}

struct Named_glyph
{
    char const* name;
    int size;
    Glyph glyph;
};

std::vector<Named_glyph> glyphs()
{
    // Each entry is a file name, a pixel size (16 or 24 for the localization and vs_ icons, 32
    // otherwise) and the glyph in 32-unit coordinates.
    return {
        {"new.png", 32, [](QPainter& p) {
             solid(p, polygon_path({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}), paper);
             solid(p, polygon_path({{20, 3}, {26, 9}, {20, 9}}), Palette::dark(paper));
         }},
        {"open.png", 32, [](QPainter& p) {
             solid(p, folder_shape(), wood);
             solid(p, polygon_path({{7, 15}, {31, 15}, {27, 26}, {3, 26}}), gold);
         }},
        {"save.png", 32, [](QPainter& p) {
             solid(p, rect_path(4, 4, 24, 24), sky);
             solid(p, rect_path(9, 4, 14, 9), paper);
             solid(p, rect_path(8, 17, 16, 11), paper);
         }},
        {"undo.png", 32, [](QPainter& p) { solid(p, curved_arrow(true), leaf); }},
        {"redo.png", 32, [](QPainter& p) { solid(p, curved_arrow(false), leaf); }},
        {"zoom_in.png", 32, [](QPainter& p) {
             solid(p, line_path({20, 20}, {28, 28}, 5), wood);
             solid(p, ellipse_path(3, 3, 20, 20), paper);
             solid(p, plus_shape({13, 13}, 6, 3), leaf);
         }},
        {"zoom_out.png", 32, [](QPainter& p) {
             solid(p, line_path({20, 20}, {28, 28}, 5), wood);
             solid(p, ellipse_path(3, 3, 20, 20), paper);
             solid(p, rect_path(7, 11.5, 12, 3), alarm);
         }},
        {"grid.png", 32, [](QPainter& p) { grid(p, 3, 0); }},
        {"passability.png", 32, [](QPainter& p) {
             solid(p, rect_path(3, 3, 13, 13), leaf);
             solid(p, rect_path(16, 3, 13, 13), alarm);
             solid(p, rect_path(3, 16, 13, 13), alarm);
             solid(p, rect_path(16, 16, 13, 13), gold);
         }},
        {"delete.png", 32, [](QPainter& p) { solid(p, cross_shape({16, 16}, 10, 6), alarm); }},
        {"open_folder.png", 32, [](QPainter& p) { solid(p, folder_shape(), gold); }},
        {"winzip.png", 32, [](QPainter& p) {
             solid(p, rect_path(4, 10, 24, 18), wood);
             solid(p, rect_path(3, 6, 26, 6), Palette::light(wood));
             solid(p, rect_path(14, 6, 4, 22), steel);
         }},
        {"cellphone.png", 32, [](QPainter& p) {
             QPainterPath body;
             body.addRoundedRect(9, 2, 14, 28, 3, 3);
             solid(p, body, steel);
             solid(p, rect_path(11, 5, 10, 16), sky);
             solid(p, ellipse_path(14, 23, 4, 4), paper);
         }},
        {"about.png", 32, [](QPainter& p) {
             solid(p, ellipse_path(3, 3, 26, 26), sky);
             solid(p, ellipse_path(14, 7, 4, 4), paper);
             solid(p, rect_path(14, 13, 4, 12), paper);
         }},
        {"tool_terrain.png", 32, [](QPainter& p) {
             solid(p, rect_path(3, 3, 13, 13), QColor(57, 85, 34));
             solid(p, rect_path(16, 3, 13, 13), QColor(74, 131, 149));
             solid(p, rect_path(3, 16, 13, 13), QColor(111, 80, 49));
             solid(p, rect_path(16, 16, 13, 13), QColor(241, 241, 244));
         }},
        {"tool_river.png", 32, [](QPainter& p) {
             QPainterPath wave(QPointF(2, 8));
             wave.cubicTo(12, 2, 20, 30, 30, 24);
             QPainterPathStroker stroker;
             stroker.setWidth(7);
             solid(p, stroker.createStroke(wave).simplified(), sky);
         }},
        {"tool_road.png", 32, [](QPainter& p) {
             solid(p, polygon_path({{12, 2}, {20, 2}, {28, 30}, {4, 30}}), QColor(154, 112, 70));
             solid(p, rect_path(15, 8, 2, 4), paper, false);
             solid(p, rect_path(15, 18, 2, 5), paper, false);
         }},
        {"tool_eraser.png", 32, [](QPainter& p) {
             solid(p, polygon_path({{4, 20}, {16, 8}, {28, 20}, {20, 28}, {12, 28}}), QColor(226, 140, 150));
             solid(p, polygon_path({{4, 20}, {10, 14}, {18, 22}, {12, 28}}), paper);
         }},
        {"tool_obstacle.png", 32, [](QPainter& p) {
             solid(p, polygon_path({{3, 27}, {9, 12}, {15, 6}, {23, 10}, {29, 27}}), QColor(134, 124, 110));
         }},
        {"brush_1x1.png", 32, [](QPainter& p) { grid(p, 4, 1); }},
        {"brush_2x2.png", 32, [](QPainter& p) { grid(p, 4, 2); }},
        {"brush_4x4.png", 32, [](QPainter& p) { grid(p, 4, 4); }},
        {"brush_area.png", 32, [](QPainter& p) {
             grid(p, 4, 0);
             QPen dashed(QColor::fromRgba(Palette::outline), 2, Qt::DashLine);
             p.setPen(dashed);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(6, 6, 20, 20));
         }},
        {"hero_portrait.png", 32, [](QPainter& p) { solid(p, bust_shape(), steel); }},
        {"random_hero_portrait.png", 32, [](QPainter& p) {
             solid(p, bust_shape(), steel);
             solid(p, Drawing::question_mark(QRectF(11, 6, 10, 18)), gold);
         }},
        {"plus-32.png", 32, [](QPainter& p) { solid(p, plus_shape({16, 16}, 12, 6), leaf); }},
        {"minus-32.png", 32, [](QPainter& p) { solid(p, rect_path(4, 13, 24, 6), alarm); }},
        {"google-32.png", 32, [](QPainter& p) {
             QPainterPath left;
             left.addRoundedRect(2, 3, 17, 13, 3, 3);
             left.addPolygon(QPolygonF({QPointF(5, 15), QPointF(9, 15), QPointF(4, 20)}));
             solid(p, left.simplified(), sky);
             QPainterPath right;
             right.addRoundedRect(13, 14, 17, 13, 3, 3);
             right.addPolygon(QPolygonF({QPointF(26, 26), QPointF(22, 26), QPointF(28, 31)}));
             solid(p, right.simplified(), leaf);
             solid(p, arrow_shape({8, 26}, {11, 19}), gold);
         }},
        {"export-32.png", 32, [](QPainter& p) {
             solid(p, rect_path(4, 8, 16, 20), paper);
             solid(p, arrow_shape({12, 18}, {30, 18}), leaf);
         }},
        {"import-32.png", 32, [](QPainter& p) {
             solid(p, rect_path(12, 8, 16, 20), paper);
             solid(p, arrow_shape({2, 18}, {20, 18}), sky);
         }},
        {"localization_empty.png", 16, [](QPainter& p) {
             solid(p, ellipse_path(6, 6, 20, 20).subtracted(ellipse_path(12, 12, 8, 8)), steel);
         }},
        {"localization_obsolete.png", 16, [](QPainter& p) { solid(p, ellipse_path(6, 6, 20, 20), QColor(150, 150, 150)); }},
        {"localization_on.png", 16, [](QPainter& p) { solid(p, ellipse_path(6, 6, 20, 20), leaf); }},
        {"vs_gear-24.png", 24, [](QPainter& p) { solid(p, gear_shape({16, 16}, 13, 9, 8), steel); }},
        {"vs_success-24.png", 24, [](QPainter& p) { solid(p, tick_shape(1), leaf); }},
        {"vs_fail-24.png", 24, [](QPainter& p) { solid(p, cross_shape({16, 16}, 10, 5), alarm); }},
    };
}

QString image_path(QString const& name)
{
    return QStringLiteral("Images/") + name;
}

QByteArray resource_collection(QStringList const& names)
{
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/Images\">\n";
    for (QString const& name : names)
        text += "    <file>" + image_path(name).toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    return text;
}

}

std::vector<std::pair<QString, QImage>> group_icons(Object_catalogue const& objects)
{
    struct Icon { char const* name; char const* view; };
    Icon const icons[] = {
        {"group_heroes.png", "minihero_human"}, {"group_towns.png", "town_human"},
        {"group_monsters.png", "creature_22"},  {"group_artifacts.png", "artefact_00"},
        {"group_resources.png", "resource_06"}, {"group_mines.png", "object_gold_mine"},
        {"group_sites.png", "object_windmill"}, {"group_events.png", "object_event"},
        {"group_decorations.png", "campfire_01"}, {"group_obstacles.png", "obstacle_boulders_04"},
    };
    // Every group icon is the static frame of the named view, shown as Red with a castle and
    // fitted to 32 pixels.
    QHash<QString, QString> const values = {{"Player", "Red"}, {"TownHasCastle", "Yes"}};
    std::vector<std::pair<QString, QImage>> result;
    for (Icon const& icon : icons)
        result.emplace_back(QString::fromLatin1(icon.name),
                            Drawing::fit(objects.static_frame(objects.view(QString::fromLatin1(icon.view)), values), 32));
    return result;
}

void write_editor_images(Output_folder& resources, Own_terrain const& terrain, Object_catalogue const& objects)
{
    QStringList names;
    auto put = [&](QString const& name, QImage const& image, char const* format = "PNG") {
        resources.write_image(image_path(name), image, format);
        names.append(name);
    };
    for (Named_glyph const& g : glyphs())
        put(QString::fromLatin1(g.name), draw(g.size, g.glyph));
    for (auto const& [name, icon] : group_icons(objects))
        put(name, icon);
    QImage const& resource_sheet = objects.pictures().at(QStringLiteral("objects/resources.png"));
    char const* const resource_icons[] = {"resource_ore.png", "resource_wood.png", "resource_mercury.png",
                                          "resource_sulfur.png", "resource_crystal.png", "resource_gold.png"};
    // The icons are cut from the 32-pixel cells 1-6 of the sheet's top row; cell 0 is skipped.
    for (int j = 1; j <= 6; ++j)
        put(QString::fromLatin1(resource_icons[j - 1]), resource_sheet.copy(32 * j, 0, 32, 32));

    struct Terrain_icon { char const* name; int row; };
    // The first cell of own-terrain rows 0-7, in the same terrain order as the Terrain dependency.
    for (Terrain_icon const& t : {Terrain_icon{"terrain_grass.png", 0}, {"terrain_dirt.png", 1},
                                  {"terrain_wasteland.png", 2}, {"terrain_swamp.png", 3},
                                  {"terrain_snow.png", 4}, {"terrain_ocean.png", 5},
                                  {"terrain_desert.png", 6}, {"terrain_lava.png", 7}})
        put(QString::fromLatin1(t.name), terrain.cell(t.row, 0));
    // The own set has no beach row: the classic beach sand stands for it.
    put(QStringLiteral("terrain_beach.png"), terrain_icon(QColor(216, 184, 152), image_path("terrain_beach.png")));

    char const* const stream_names[] = {"river_clear.png", "river_icy.png", "river_muddy.png", "river_lava.png",
                                        "road_dirt.png", "road_gravel.png", "road_cobblestone.png"};
    auto const& sets = classic_stream_sets();
    // stream_names follow the order of classic_stream_sets, one name for each of the seven sets.
    for (std::size_t i = 0; i < sets.size(); ++i)
        put(QString::fromLatin1(stream_names[i]),
            classic_straight_piece(sets[i], image_path(QString::fromLatin1(stream_names[i]))));
    // The erasers use CLRRVR and COBBRD under a red cross. Each is seeded by its own path, so its
    // texture differs from river_clear.png and road_cobblestone.png.
    put(QStringLiteral("eraser_river.png"), crossed_out(classic_straight_piece(sets[0], image_path("eraser_river.png"))));
    put(QStringLiteral("eraser_road.png"), crossed_out(classic_straight_piece(sets[6], image_path("eraser_road.png"))));

    // Both .ico pictures are drawn at 48 pixels.
    put(QStringLiteral("app.ico"), draw(48, compass), "ICO");
    put(QStringLiteral("help.ico"), draw(48, [](QPainter& p) {
            solid(p, ellipse_path(2, 2, 28, 28), sky);
            solid(p, Drawing::question_mark(QRectF(10, 6, 12, 21)), paper);
        }), "ICO");

    QImage logo = Drawing::canvas(64, 32);
    {
        QPainter painter(&logo);
        char const* const codes[] = {"GB", "RU", "DE", "FR"};
        // Four flags, drawn 16 pixels apart starting at x = 0, y = 8.
        for (int i = 0; i < 4; ++i)
            painter.drawImage(16 * i, 8, flag_picture(QString::fromLatin1(codes[i]), 16));
    }
    put(QStringLiteral("flags_logo.png"), logo);

    // Written last so that it lists every picture that put has written.
    resources.write(QStringLiteral("resources.qrc"), resource_collection(names));
}

}

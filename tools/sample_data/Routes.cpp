/*
 * Draws the adventure-map cursors and the route arrows as PNG files. Each arrow is one vector
 * path: a thick tail from the incoming direction to the centre, a shaft toward the outgoing
 * direction, a triangular head, and 0 to 5 slot dots. route_picture then fills it in layers with
 * antialiasing off, so only the fixed colours appear. The end cross is ROUTE_0000. The 24
 * direction pairs then repeat for six slots, making ROUTE_0001 to ROUTE_0144.
 */
#include "Routes.h"

#include "Drawing.h"
#include "Output_folder.h"

#include <QPainter>
#include <QtMath>

namespace Sample_data {

namespace {

// Outline, fill, highlight and shade are the four colours Self_checks requires in every route
// file. The shadow is the only translucent colour.
QColor const outline = QColor::fromRgba(0xFF040404);
QColor const fill = QColor::fromRgba(0xFF509C44);
QColor const highlight = QColor::fromRgba(0xFFACE09C);
QColor const shade = QColor::fromRgba(0xFF2C7424);
QColor const glint = QColor::fromRgba(0xFFF8F8F0);
QColor const shadow = QColor::fromRgba(0x60000000);

// Direction step d (0-15, even ones used) as a unit vector: 0 north, 4 east.
QPointF heading(int d)
{
    // Step d points d * 22.5 degrees clockwise from north, with y growing downward. d = 4 gives
    // (1, 0), east; d = 8 gives (0, 1), south.
    qreal const a = qDegreesToRadians(22.5 * d);
    return QPointF(qSin(a), -qCos(a));
}

// Turns a centre line into a filled band of the given width, with flat ends and mitred joins.
// simplified merges overlaps at the joins into one area.
QPainterPath thick(QPainterPath const& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(line).simplified();
}

// Shadow first (exact alpha), then the body, its lit and shaded rims, the outline
// and the glint.
QImage route_picture(QPainterPath const& shape, QPointF glint_at)
{
    QImage image = Drawing::canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Source composition writes the shadow's alpha as it is, without blending. The opaque layers
    // drawn later replace it wherever they overlap.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setBrush(shadow);
    p.drawPath(shape.translated(2, 2));
    p.setBrush(fill);
    p.drawPath(shape);
    p.setBrush(highlight);
    // Removing a copy shifted 1.5 down-right leaves the top-left rim, which is lit. The mirror
    // subtraction below leaves the bottom-right rim, which is shaded.
    p.drawPath(shape.subtracted(shape.translated(1.5, 1.5)));
    p.setBrush(shade);
    p.drawPath(shape.subtracted(shape.translated(-1.5, -1.5)));
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.end();
    // Set after painting ends, so the glint pixel replaces whatever colour lies under it.
    image.setPixel(glint_at.toPoint(), glint.rgba());
    return image;
}

QImage route_piece(int from, int to, int slot)
{
    // Centre of the 32-pixel cell. The tail starts 14 back along the incoming heading, and the tip
    // is 11 out along the outgoing one.
    QPointF const c(15.5, 15.5);
    QPointF const tail_start = c - heading(from) * 14.0;
    QPointF const tip = c + heading(to) * 11.0;
    QPainterPath line(tail_start);
    line.lineTo(c);
    // The shaft stops 5 short of the tip, while the head is 6 long, so the two overlap by 1 and
    // the union has no gap.
    line.lineTo(tip - heading(to) * 5.0);
    QPainterPath shape = thick(line, 4);
    // Perpendicular to the outgoing heading; the head's base spans 10 pixels.
    QPointF const side(-heading(to).y(), heading(to).x());
    QPainterPath head;
    head.addPolygon(QPolygonF({tip, tip - heading(to) * 6.0 + side * 5.0, tip - heading(to) * 6.0 - side * 5.0}));
    shape = shape.united(head).simplified();
    // Slots 1-5: that many dots beside the tail.
    QPointF const across(-heading(from).y(), heading(from).x());
    for (int i = 0; i < slot; ++i) {
        // Dot i sits 4 + 2.5i back along the tail and 5 to its side. Slot 3 puts dots at 4, 6.5
        // and 9.
        QPointF const dot = c - heading(from) * (4.0 + 2.5 * i) + across * 5.0;
        shape.addRect(QRectF(dot.x() - 1, dot.y() - 1, 2, 2));
    }
    return route_picture(shape, c + heading(to) * 4.0);
}

QImage end_piece()
{
    QPainterPath cross = thick([] {
        QPainterPath lines(QPointF(8, 8));
        lines.lineTo(24, 24);
        lines.moveTo(24, 8);
        lines.lineTo(8, 24);
        return lines;
    }(), 5);
    return route_picture(cross, QPointF(12, 12));
}

// The direction pairs of the route table, in file order.
std::vector<std::pair<int, int>> direction_pairs()
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 8; ++i)
        pairs.push_back({(2 * i + 2) % 16, 2 * i});
    for (int i = 0; i < 8; ++i)
        pairs.push_back({2 * i, 2 * i});
    for (int i = 0; i < 8; ++i)
        pairs.push_back({(2 * i + 14) % 16, 2 * i});
    return pairs;
}

QImage pointer()
{
    QImage image = Drawing::canvas(20, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor::fromRgba(0xFF101010));
    p.setBrush(QColor::fromRgba(0xFFF0E6C8));
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 18), QPoint(5, 14), QPoint(9, 22), QPoint(12, 21),
                            QPoint(8, 13), QPoint(14, 13)}));
    p.end();
    // The tip pixel is set outright, whatever the polygon edge rasterises to.
    image.setPixel(0, 0, 0xFF101010);
    return image;
}

// Shared set-up for the cursor glyphs: no antialiasing and a dark 1-pixel pen, then draw adds the
// shapes. Captureless lambdas convert to the function pointer.
QImage cursor_glyph(int width, int height, void (*draw)(QPainter&))
{
    QImage image = Drawing::canvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor::fromRgba(0xFF101010));
    draw(p);
    return image;
}

}

void write_routes(Output_folder& graphic)
{
    graphic.write_image("Korvane2/ADVMCO.ICN/ADVMCO_0000.PNG", pointer(), "PNG");
    graphic.write_image("Korvane2/ADVMCO.ICN/ADVMCO_0002.PNG", cursor_glyph(32, 32, [](QPainter& p) {
                            p.setBrush(QColor(170, 180, 196));
                            p.drawChord(QRect(6, 4, 20, 24), 0, 180 * 16);
                            p.drawRect(6, 16, 20, 8);
                            p.setBrush(QColor(30, 30, 36));
                            p.drawRect(10, 18, 12, 3);
                        }), "PNG");
    graphic.write_image("Korvane2/ADVMCO.ICN/ADVMCO_0003.PNG", cursor_glyph(32, 32, [](QPainter& p) {
                            p.setBrush(QColor(200, 190, 170));
                            p.drawRect(4, 12, 24, 16);
                            p.drawRect(4, 6, 6, 6);
                            p.drawRect(13, 6, 6, 6);
                            p.drawRect(22, 6, 6, 6);
                            p.setBrush(QColor(60, 40, 28));
                            p.drawRect(13, 20, 6, 8);
                        }), "PNG");
    graphic.write_image("Korvane2/ADVMCO.ICN/ADVMCO_0004.PNG", cursor_glyph(26, 22, [](QPainter& p) {
                            p.setBrush(QColor(240, 200, 80));
                            p.drawPolygon(QPolygon({QPoint(2, 2), QPoint(12, 10), QPoint(2, 18), QPoint(6, 10)}));
                            p.drawPolygon(QPolygon({QPoint(12, 2), QPoint(22, 10), QPoint(12, 18), QPoint(16, 10)}));
                        }), "PNG");
    graphic.write_image("Korvane2/ROUTE.ICN/ROUTE_0000.PNG", end_piece(), "PNG");
    auto const pairs = direction_pairs();
    // The file number is 24 * slot + i + 1; slot 2, pair 5 gives ROUTE_0054.
    for (int slot = 0; slot < 6; ++slot)
        for (int i = 0; i < 24; ++i)
            graphic.write_image(QStringLiteral("Korvane2/ROUTE.ICN/ROUTE_%1.PNG").arg(24 * slot + i + 1, 4, 10, QLatin1Char('0')),
                                route_piece(pairs[static_cast<std::size_t>(i)].first,
                                            pairs[static_cast<std::size_t>(i)].second, slot),
                                "PNG");
}

}

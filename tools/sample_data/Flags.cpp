/*
 * Draws flag pictures from a table of codes and painters, each painting a 3 x 2 unit field.
 * draw_flag scales that field into the vertical middle of a square image and outlines it.
 * flag_picture looks up one code; write_flags writes every flag at four sizes as PNG under
 * Flags/<code>/<size>.png.
 */
#include "Flags.h"

#include "Drawing.h"
#include "Output_folder.h"

#include <QPainter>
#include <QtMath>

#include <functional>

namespace Sample_data {

namespace {

// Each flag is drawn on a 3 x 2 field.
using Flag_painter = std::function<void(QPainter&)>;

void band(QPainter& p, qreal x, qreal y, qreal w, qreal h, QRgb colour)
{
    p.fillRect(QRectF(x, y, w, h), QColor::fromRgba(colour));
}

// The colours are copied into a vector captured by value, since the initializer_list's storage
// ends with the call. Each band is 2 / n high, so three colours give bands at y 0, 2/3 and 4/3.
Flag_painter horizontal(std::initializer_list<QRgb> colours)
{
    std::vector<QRgb> const bands(colours);
    return [bands](QPainter& p) {
        qreal const h = 2.0 / bands.size();
        for (std::size_t i = 0; i < bands.size(); ++i)
            band(p, 0, h * i, 3, h, bands[i]);
    };
}

Flag_painter vertical(std::initializer_list<QRgb> colours)
{
    std::vector<QRgb> const bands(colours);
    return [bands](QPainter& p) {
        qreal const w = 3.0 / bands.size();
        for (std::size_t i = 0; i < bands.size(); ++i)
            band(p, w * i, 0, w, 2, bands[i]);
    };
}

// Points alternate between the full radius and 0.4 of it, 36 degrees apart. The -90 puts the first
// tip straight up in y-down coordinates.
QPolygonF star(QPointF centre, qreal radius, qreal turn_degrees)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        qreal const r = i % 2 ? radius * 0.4 : radius;
        qreal const a = qDegreesToRadians(turn_degrees - 90 + 36 * i);
        points << centre + QPointF(r * qCos(a), r * qSin(a));
    }
    return points;
}

void united_kingdom(QPainter& p)
{
    band(p, 0, 0, 3, 2, 0xFF012169);
    p.setPen(QPen(QColor(255, 255, 255), 0.4));
    p.drawLine(QPointF(0, 0), QPointF(3, 2));
    p.drawLine(QPointF(3, 0), QPointF(0, 2));
    p.setPen(QPen(QColor(200, 16, 46), 0.13));
    p.drawLine(QPointF(0, 0), QPointF(3, 2));
    p.drawLine(QPointF(3, 0), QPointF(0, 2));
    p.setPen(Qt::NoPen);
    band(p, 1.25, 0, 0.5, 2, 0xFFFFFFFF);
    band(p, 0, 0.75, 3, 0.5, 0xFFFFFFFF);
    band(p, 1.35, 0, 0.3, 2, 0xFFC8102E);
    band(p, 0, 0.85, 3, 0.3, 0xFFC8102E);
}

void spain(QPainter& p)
{
    band(p, 0, 0, 3, 2, 0xFFAA151B);
    band(p, 0, 0.5, 3, 1, 0xFFF1BF00);
}

void czechia(QPainter& p)
{
    horizontal({0xFFFFFFFF, 0xFFD7141A})(p);
    p.setBrush(QColor(17, 69, 126));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(1.5, 1), QPointF(0, 2)}));
}

void sweden(QPainter& p)
{
    band(p, 0, 0, 3, 2, 0xFF006AA7);
    band(p, 0.85, 0, 0.35, 2, 0xFFFECC00);
    band(p, 0, 0.82, 3, 0.36, 0xFFFECC00);
}

void japan(QPainter& p)
{
    band(p, 0, 0, 3, 2, 0xFFFFFFFF);
    p.setBrush(QColor(188, 0, 45));
    p.drawEllipse(QPointF(1.5, 1), 0.6, 0.6);
}

void china(QPainter& p)
{
    band(p, 0, 0, 3, 2, 0xFFEE1C25);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(star(QPointF(0.5, 0.5), 0.3, 0));
    QPointF const small[] = {{1.0, 0.2}, {1.2, 0.4}, {1.2, 0.7}, {1.0, 0.9}};
    for (QPointF const& c : small)
        p.drawPolygon(star(c, 0.1, 20));
}

void mixed(QPainter& p)
{
    band(p, 0, 0, 1.5, 1, 0xFF2B5DC8);
    band(p, 1.5, 0, 1.5, 1, 0xFFD23C32);
    band(p, 0, 1, 1.5, 1, 0xFF3CA03C);
    band(p, 1.5, 1, 1.5, 1, 0xFFF0C828);
}

struct Flag
{
    char const* code;
    Flag_painter paint;
};

// Rebuilt on every call; this order is the order write_flags writes in.
std::vector<Flag> flags()
{
    return {
        {"GB", united_kingdom},
        {"RU", horizontal({0xFFFFFFFF, 0xFF0039A6, 0xFFD52B1E})},
        {"DE", horizontal({0xFF000000, 0xFFDD0000, 0xFFFFCE00})},
        {"FR", vertical({0xFF0055A4, 0xFFFFFFFF, 0xFFEF4135})},
        {"ES", spain},
        {"IT", vertical({0xFF009246, 0xFFFFFFFF, 0xFFCE2B37})},
        {"PL", horizontal({0xFFFFFFFF, 0xFFDC143C})},
        {"UA", horizontal({0xFF0057B7, 0xFFFFD700})},
        {"CZ", czechia},
        {"NL", horizontal({0xFFAE1C28, 0xFFFFFFFF, 0xFF21468B})},
        {"SE", sweden},
        {"JP", japan},
        {"CN", china},
        {"MIX", mixed},
    };
}

QImage draw_flag(Flag_painter const& paint, int size)
{
    QImage image = Drawing::canvas(size, size);
    // Two thirds of size, rounded to nearest: size 16 gives 34 / 3 = 11, and the integer (16 - 11)
    // / 2 = 2 puts the field on rows 2-12.
    int const height = (size * 2 + 2) / 3;
    QRectF const field(0, (size - height) / 2, size, height);
    QPainter painter;
    Drawing::begin(painter, image, true);
    // The save and restore bracket the clip and scale, so the outline below is drawn in plain
    // pixels.
    painter.save();
    painter.setClipRect(field);
    painter.translate(field.topLeft());
    painter.scale(field.width() / 3.0, field.height() / 2.0);
    paint(painter);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.setBrush(Qt::NoBrush);
    // With antialiasing off and the rect shrunk by one, the one-pixel outline lands on the field's
    // own edge pixels.
    painter.drawRect(field.adjusted(0, 0, -1, -1));
    return image;
}

}

QImage flag_picture(QString const& code, int size)
{
    // An unknown code falls through to an empty canvas of the requested size.
    for (Flag const& flag : flags())
        if (code == QLatin1String(flag.code))
            return draw_flag(flag.paint, size);
    return Drawing::canvas(size, size);
}

void write_flags(Output_folder& graphic)
{
    for (Flag const& flag : flags())
        for (int size : {16, 24, 32, 48})
            graphic.write_image(QStringLiteral("Flags/%1/%2.png").arg(QLatin1String(flag.code)).arg(size),
                                draw_flag(flag.paint, size), "PNG");
}

}

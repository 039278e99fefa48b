/*
 * Painting helpers: canvases, painter setup, filled paths with bevel shading, shadows and path
 * builders. solid and both shadows paint through flat, which saves and restores the painter, so
 * the caller's pen and brush stay as they were after each call.
 */
#include "Drawing.h"

#include "Palette.h"

#include <QPainter>

namespace Sample_data::Drawing {

QImage canvas(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

void begin(QPainter& painter, QImage& image, bool antialiased)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(Qt::NoPen);
}

void flat(QPainter& painter, QPainterPath const& shape, QColor const& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(shape);
    painter.restore();
}

void solid(QPainter& painter, QPainterPath const& shape, QColor const& base, bool outlined)
{
    flat(painter, shape, base);
    // The light rim is the part of the shape not covered by a copy moved 2 right and 2 down, i.e.
    // a 2-pixel strip along its upper-left side. The dark rim is the mirror case. Both are painted
    // over the base fill.
    flat(painter, shape.subtracted(shape.translated(2, 2)), Palette::light(base));
    flat(painter, shape.subtracted(shape.translated(-2, -2)), Palette::dark(base));
    if (!outlined)
        return;
    painter.save();
    QPen pen{QColor::fromRgba(Palette::outline)};
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The outline goes on last so that it lies on top of both rims.
    painter.drawPath(shape);
    painter.restore();
}

void soft_shadow(QPainter& painter, QRectF const& ellipse)
{
    flat(painter, ellipse_path(ellipse.x(), ellipse.y(), ellipse.width(), ellipse.height()),
         QColor(0, 0, 0, 0x50));
}

void keyed_shadow(QPainter& painter, QRectF const& ellipse)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Three nested ellipses, each inset by height/6 vertically and twice that horizontally. For
    // example, a 24 x 12 ellipse gives rings of 24 x 12, 16 x 8 and 8 x 4. Antialiasing is off so
    // that ring pixels keep the exact key colours.
    for (int ring = 0; ring < 3; ++ring) {
        qreal const inset = ring * ellipse.height() / 6.0;
        QRectF const r = ellipse.adjusted(inset * 2, inset, -inset * 2, -inset);
        flat(painter, ellipse_path(r.x(), r.y(), r.width(), r.height()),
             QColor::fromRgba(Palette::key_shadow[static_cast<std::size_t>(ring)]));
    }
    painter.restore();
}

QPainterPath rect_path(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath ellipse_path(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    return path;
}

QPainterPath polygon_path(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    // Closed so that the last point joins the first.
    path.closeSubpath();
    return path;
}

QPainterPath line_path(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap)
{
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    // The stroke is turned into one simplified filled outline, so that solid can fill it and shade
    // its rims.
    return stroker.createStroke(line).simplified();
}

QPainterPath question_mark(QRectF const& box)
{
    qreal const w = box.width();
    qreal const h = box.height();
    QPainterPath hook;
    hook.moveTo(box.x() + 0.15 * w, box.y() + 0.3 * h);
    // The hook arcs over the upper 55% of the box, then drops to 70% of its height; it is stroked
    // at 22% of the width.
    hook.arcTo(box.x() + 0.1 * w, box.y(), 0.8 * w, 0.55 * h, 180, -270);
    hook.lineTo(box.x() + 0.5 * w, box.y() + 0.7 * h);
    QPainterPathStroker stroker;
    stroker.setWidth(0.22 * w);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath mark = stroker.createStroke(hook);
    // The dot fills the bottom 20% of the box, with the stroke's width, centred (0.39 + 0.11 =
    // 0.5).
    mark.addRect(box.x() + 0.39 * w, box.y() + 0.8 * h, 0.22 * w, 0.2 * h);
    return mark.simplified();
}

QImage fit(QImage const& picture, int size)
{
    QImage result = canvas(size, size);
    // Pictures are only ever shrunk. A smaller one is copied unscaled and centred, e.g. 20 x 10 in
    // a 32 square is drawn at (6, 11).
    QImage const scaled = picture.width() <= size && picture.height() <= size
        ? picture
        : picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&result);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return result;
}

}

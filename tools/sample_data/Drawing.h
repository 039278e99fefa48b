#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRgb>

class QPainter;

namespace Sample_data::Drawing {

// A 32-bit ARGB picture filled with one colour and without a colour space, so that
// PNG files carry no gamma chunk.
QImage canvas(int width, int height, QRgb fill = 0);

// A painter on the image; antialiasing only for pictures with real alpha, never for
// keyed silhouettes, whose edge pixels must not blend with the key.
void begin(QPainter& painter, QImage& image, bool antialiased);

// A solid lit from the north-west: the base fill, a lighter rim on its upper-left
// side, a darker one on its lower-right side and the object outline.
void solid(QPainter& painter, QPainterPath const& shape, QColor const& base, bool outlined = true);
// The same without the outline, for terrain and for details inside an object.
void flat(QPainter& painter, QPainterPath const& shape, QColor const& colour);

// Drop shadows to the south-east: black at alpha 0x50 in pictures with alpha, the
// three shadow key rings in keyed pictures.
void soft_shadow(QPainter& painter, QRectF const& ellipse);
void keyed_shadow(QPainter& painter, QRectF const& ellipse);

QPainterPath rect_path(qreal x, qreal y, qreal w, qreal h);
QPainterPath ellipse_path(qreal x, qreal y, qreal w, qreal h);
QPainterPath polygon_path(std::initializer_list<QPointF> points);
// A straight stroke from a to b, as a filled outline.
QPainterPath line_path(QPointF a, QPointF b, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);

// The question-mark shape of random objects, in the given box.
QPainterPath question_mark(QRectF const& box);

// A copy scaled to fit a square of side size, centred, with smooth filtering.
QImage fit(QImage const& picture, int size);

}

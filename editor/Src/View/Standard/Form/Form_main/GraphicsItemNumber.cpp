/*
 * Paints the ruler numbers. Each item is centred on its own origin and renders its number into a
 * pixmap cell of its current size, which column numbers draw as it is and row numbers draw turned
 * by 270 degrees. Until set_size gives a positive size, paint draws nothing, and highlighted swaps
 * the colours and drops the separating line.
 */
#include <editor/Src/View/Standard/Form/Form_main/GraphicsItemNumber.h>

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <exception>

namespace {

QFont const& number_font()
{
    // Made once, on first use, and shared by every number.
    static QFont const font(QStringLiteral("MS Sans Serif"), 9, QFont::Normal, false);
    return font;
}

// Painting runs inside Qt's paint event: nothing may escape it.
template <typename Paint>
void paint_safely(Paint const& paint)
{
    // A std::exception thrown while painting is swallowed, and that paint draws nothing further.
    try {
        paint();
    } catch (std::exception const&) {
    }
}

}

GraphicsItemNumber::GraphicsItemNumber(int number)
    : number(number)
{
}

GraphicsItemNumber::~GraphicsItemNumber() = default;

QRectF GraphicsItemNumber::boundingRect() const
{
    return QRectF(-width / 2, -height / 2, width, height);
}

void GraphicsItemNumber::set_size(int new_width, int new_height)
{
    prepareGeometryChange();
    width = new_width;
    height = new_height;
}

QPixmap GraphicsItemNumber::cell(QSize const& size, int line_x) const
{
    QPixmap pixmap(size);
    pixmap.fill(highlighted ? Qt::black : Qt::white);
    QPainter painter(&pixmap);
    painter.setFont(number_font());
    painter.setPen(highlighted ? Qt::white : Qt::black);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::number(number));
    if (!highlighted) {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(line_x, 0, line_x, size.height() - 1);
    }
    return pixmap;
}

void GraphicsItemHNumber::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    if (width <= 0 || height <= 0)
        return;
    // The separating line runs down the cell's right edge.
    paint_safely([&] { painter->drawPixmap(-width / 2, -height / 2, cell(QSize(width, height), width - 1)); });
}

void GraphicsItemVNumber::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    if (width <= 0 || height <= 0)
        return;
    paint_safely([&] {
        // Drawn on its side and turned back, so that the number reads upwards.
        QPixmap const pixmap = cell(QSize(height, width), 0);
        painter->save();
        painter->rotate(270);
        painter->drawPixmap(-height / 2, -width / 2, pixmap);
        painter->restore();
    });
}

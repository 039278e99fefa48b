#pragma once

#include <QGraphicsItem>

// A number of the rulers beside the map: a column or a row, drawn centred on its
// position in a tile-wide cell, black on white, or white on black while the cursor
// is over its column or row.
class GraphicsItemNumber : public QGraphicsItem
{
public:
    explicit GraphicsItemNumber(int number);
    ~GraphicsItemNumber() override;

    QRectF boundingRect() const override;
    // Announces the new extent to the scene first.
    void set_size(int new_width, int new_height);

    int number;
    int width = 0;
    int height = 0;
    bool highlighted = false;

protected:
    // The cell of the number, sized size, with the separating line at line_x.
    QPixmap cell(QSize const& size, int line_x) const;
};

// A column number.
class GraphicsItemHNumber : public GraphicsItemNumber
{
public:
    using GraphicsItemNumber::GraphicsItemNumber;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
};

// A row number, reading upwards.
class GraphicsItemVNumber : public GraphicsItemNumber
{
public:
    using GraphicsItemNumber::GraphicsItemNumber;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;
};

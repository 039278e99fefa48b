#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace Sample_data {

// One picture piece of a view cell, as its view file lists it.
struct Piece
{
    QString path;
    bool mirror = false;
    QRect rect;
    QPoint offset;
    std::vector<std::pair<QString, QStringList>> dependencies;
};

struct Cell_pieces
{
    int x = 0;
    int y = 0;
    std::vector<Piece> pieces;
};

struct View_frame
{
    std::optional<int> delay; // no value: the file gives no Delay
    std::vector<Cell_pieces> cells; // x outer, y inner
};

struct View_animation
{
    QString type; // "static", "movement" or "rotation"
    std::vector<View_frame> frames;
};

// An object view file: the picture pieces of each frame of each animation, the
// footprint and where the object may stand.
struct View_spec
{
    QString id;
    QString name;
    QString description;
    QString place;
    int width = 1;
    int height = 1;
    // Rows from y = 0 down, separated by '/': '.' yes, 'X' no, 'T' trigger.
    QString footprint;
    std::vector<View_animation> animations;

    // The passability name of a cell.
    QString passability(int x, int y) const;
};

}

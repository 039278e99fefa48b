#pragma once

#include <QImage>

namespace Sample_data {

// Mounted heroes: style s (human, elf, undead, lord, knight), pose q (2 idle, 4 walk,
// 2 turn) and facing c (N, NE, E, SE, S) at (32c, 32 (8s + q)). The lance is held
// in the right hand, so no facing is its own mirror image.
QImage heroes_sheet();

// Creatures, keyed: row k, frame f at (32f, 32k). Column 31 of every cell is the
// clear key colour and row 30 holds the shadow rings; figures stay above row 29.
QImage creatures_sheet();

// A bust for the hero portrait sheet: race 0-3, index 0-11.
void draw_portrait(class QPainter& painter, int race, int index);

}

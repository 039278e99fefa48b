#pragma once

#include <QString>

class QPainter;

namespace Sample_data {

class Picture_random;

// One frame of a decoration or an obstacle, drawn on a canvas of its footprint (32 pixels a cell).
// keyed pictures get the shadow key rings instead of a soft shadow. False when the
// id is neither.
bool draw_nature(QPainter& painter, QString const& id, int frame, bool keyed, Picture_random& random);

}

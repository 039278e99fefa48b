#pragma once

#include <QColor>
#include <QRect>

class QImage;

namespace Sample_data {

class Picture_random;

// Fills the area with 2 x 2 blocks of the base colour and its two shades, 70 : 15 : 15.
void terrain_texture(QImage& image, QRect const& area, QColor const& base, Picture_random& random);

}

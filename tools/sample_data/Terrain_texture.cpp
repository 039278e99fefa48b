/*
 * Paints a speckled terrain pattern into a rectangle of an existing image, drawing one random
 * shade per 2 x 2 block so that the grain is two pixels wide.
 */
#include "Terrain_texture.h"

#include "Palette.h"
#include "Picture_random.h"

#include <QImage>

namespace Sample_data {

void terrain_texture(QImage& image, QRect const& area, QColor const& base, Picture_random& random)
{
    QRgb const shades[3] = {base.rgba(), Palette::light(base).rgba(), Palette::dark(base).rgba()};
    for (int by = area.top(); by <= area.bottom(); by += 2)
        for (int bx = area.left(); bx <= area.right(); bx += 2) {
            int const pick = random.below(100);
            // Thresholds 70 and 85 split the pick: below 70 gives the base, 70 to 84 the light
            // shade, and 85 or more the dark one. For example, a pick of 80 gives the light shade.
            QRgb const colour = shades[pick < 70 ? 0 : pick < 85 ? 1 : 2];
            // The inner bounds clip the last block when the area has an odd width or height, so no
            // pixel outside the area is set.
            for (int y = by; y < by + 2 && y <= area.bottom(); ++y)
                for (int x = bx; x < bx + 2 && x <= area.right(); ++x)
                    image.setPixel(x, y, colour);
        }
}

}

/*
 * Derives flat-shading shades from a fill colour with integer arithmetic on each channel. light
 * and dark keep alpha.
 */
#include "Palette.h"

#include <algorithm>

namespace Sample_data::Palette {

QColor light(QColor const& base)
{
    // Moves a quarter of the way to 255: 100 becomes 100 + 155 / 4 = 138.
    auto lift = [](int c) { return c + (255 - c) / 4; };
    return QColor(lift(base.red()), lift(base.green()), lift(base.blue()), base.alpha());
}

QColor dark(QColor const& base)
{
    auto lower = [](int c) { return c * 3 / 4; };
    return QColor(lower(base.red()), lower(base.green()), lower(base.blue()), base.alpha());
}

QColor marker(QColor const& base)
{
    QColor const d = dark(base);
    // The clamp stops channels below 8 from going negative; the marker is always opaque.
    auto lower = [](int c) { return std::max(0, c - 8); };
    return QColor(lower(d.red()), lower(d.green()), lower(d.blue()));
}

}

/*
 * Draws a 32 x 32 stream tile in two passes over one boolean mask. band_mask turns the sides
 * bitmask of Band_side flags into band pixels: a half-band per side, a round cap when only one
 * side is set, and optional concave fillets where perpendicular sides meet. band_piece paints the
 * mask over the background and shades pixels near the band's edges as banks. texture then marks
 * only pixels still in the plain surface colour, so it must run after the banks are painted.
 */
#include "Band_piece.h"

#include "Palette.h"
#include "Picture_random.h"

#include <array>

namespace Sample_data {

namespace {

using Mask = std::array<std::array<bool, 32>, 32>;

Mask band_mask(unsigned sides, Band_style const& style, int corner_radius)
{
    // Value-initialised, so every pixel starts outside the band; with sides == 0 nothing is set
    // and the tile stays plain background.
    Mask mask{};
    int const lo = style.first;
    // Inclusive range across the band: first = 12 and width = 8 give columns (or rows) 12 to 19.
    int const hi = style.first + style.width - 1;
    auto fill = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    };
    // True only when exactly one flag is set; combinations such as north | south give false.
    bool const single = sides == north || sides == east || sides == south || sides == west;
    // A lone side ends in a cap reaching the centre; joined sides meet in the middle square.
    int const reach_hi = single ? 15 : hi;
    int const reach_lo = single ? 16 : lo;
    if (sides & north)
        fill(lo, 0, hi, reach_hi);
    if (sides & south)
        fill(lo, reach_lo, hi, 31);
    if (sides & west)
        fill(0, lo, reach_hi, hi);
    if (sides & east)
        fill(reach_lo, lo, 31, hi);
    if (single) {
        // Cap radius is half the band width, truncated: width 7 gives r = 3.
        int const r = style.width / 2;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // dx and dy are twice the offset of the pixel centre from the tile centre (16,
                // 16), so the test against 4 r^2 is a true circle in whole numbers; for r = 4,
                // pixel (13, 16) gives 25 + 1 <= 64 and is filled.
                int const dx = 2 * x + 1 - 32;
                int const dy = 2 * y + 1 - 32;
                if (dx * dx + dy * dy <= 4 * r * r)
                    mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
            }
    }
    // Joined perpendicular sides get a rounded fill in their inner corner.
    auto fillet = [&](bool vertical_north, bool horizontal_east) {
        // The circle centre sits at the far corner of a corner_radius square just outside the
        // band, and pixels of that square farther than the radius are filled. Example: with lo =
        // 12, hi = 19 and radius 3 for north-east, the centre is (23, 8) and the square is x
        // 20-22, y 9-11; (20, 11) is at 18 > 9 and is filled, while (22, 9) is at 2 and is not.
        int const cx = horizontal_east ? hi + 1 + corner_radius : lo - 1 - corner_radius;
        int const cy = vertical_north ? lo - 1 - corner_radius : hi + 1 + corner_radius;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                bool const in_box = (horizontal_east ? x > hi && x <= hi + corner_radius
                                                     : x < lo && x >= lo - corner_radius)
                    && (vertical_north ? y < lo && y >= lo - corner_radius
                                       : y > hi && y <= hi + corner_radius);
                int const dx = x - cx;
                int const dy = y - cy;
                if (in_box && dx * dx + dy * dy > corner_radius * corner_radius)
                    mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
            }
    };
    // A radius of zero or less leaves a square inner corner.
    if (corner_radius > 0) {
        if ((sides & north) && (sides & east))
            fillet(true, true);
        if ((sides & north) && (sides & west))
            fillet(true, false);
        if ((sides & south) && (sides & east))
            fillet(false, true);
        if ((sides & south) && (sides & west))
            fillet(false, false);
    }
    return mask;
}

void texture(QImage& image, Mask const& mask, Band_style const& style, Picture_random& random)
{
    // A mark needs a pixel at least 2 px from the border, inside the mask and still the surface
    // colour, so marks never cover banks or earlier marks.
    auto inside = [&](int x, int y) {
        return x >= 2 && y >= 2 && x < 30 && y < 30 && mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
            && image.pixel(x, y) == style.surface;
    };
    // This counts tries, not marks: a try whose first pixel fails inside() draws nothing, but
    // every try takes two values from random.
    int const count = style.texture == Band_texture::ripples ? 10 : 24;
    for (int i = 0; i < count; ++i) {
        int const x = random.below(32);
        int const y = random.below(32);
        if (!inside(x, y))
            continue;
        switch (style.texture) {
        case Band_texture::ripples:
            for (int dx = 0; dx < 3; ++dx)
                if (inside(x + dx, y))
                    image.setPixel(x + dx, y, style.light);
            break;
        case Band_texture::ruts:
            image.setPixel(x, y, style.dark);
            break;
        case Band_texture::gravel:
            image.setPixel(x, y, i % 2 ? style.light : style.dark);
            break;
        case Band_texture::stones:
            // Each stone pixel is checked on its own, so stones near a bank or an earlier mark are
            // clipped.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    if (inside(x + dx, y + dy))
                        image.setPixel(x + dx, y + dy, dy == 0 ? style.light : style.dark);
            break;
        }
    }
}

}

QImage band_piece(unsigned sides, Band_style const& style, QRgb background, Picture_random& random,
                  int corner_radius)
{
    Mask const mask = band_mask(sides, style, corner_radius);
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 32 && y < 32 && mask[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(background);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!at(x, y))
                continue;
            // Edges at the tile border continue into the neighbour: no bank there.
            auto open = [&](int nx, int ny) { return nx >= 0 && ny >= 0 && nx < 32 && ny < 32 && !at(nx, ny); };
            QRgb colour = style.surface;
            // Open ground 1 or 2 px to the east or south makes a pixel dark, and only failing that
            // does open ground to the west or north make it light. For a north-south band in
            // columns 12-19, columns 18-19 are dark, 12-13 light and 14-17 surface.
            if (open(x + 1, y) || open(x + 2, y) || open(x, y + 1) || open(x, y + 2))
                colour = style.dark;
            else if (open(x - 1, y) || open(x - 2, y) || open(x, y - 1) || open(x, y - 2))
                colour = style.light;
            image.setPixel(x, y, colour);
        }
    // Texture has to come after the banks, because it marks only pixels still equal to
    // style.surface.
    texture(image, mask, style, random);
    return image;
}

}

#pragma once

#include <QImage>
#include <QRgb>

namespace Sample_data {

class Picture_random;

// The sides a stream piece joins.
enum Band_side : unsigned { north = 1, east = 2, south = 4, west = 8 };

enum class Band_texture { ripples, ruts, gravel, stones };

struct Band_style
{
    int first;  // first column (or row) of the band
    int width;  // band width in pixels
    QRgb surface;
    QRgb light; // bank lit from the north-west
    QRgb dark;  // bank in shade, to the south-east
    Band_texture texture;
};

// A 32 x 32 stream piece: the union of the half-bands of the given sides on the
// background, with 2-pixel banks and a texture drawn from random. rounded fills the
// inner corner of two joined sides; a single side ends in a round cap at the centre.
QImage band_piece(unsigned sides, Band_style const& style, QRgb background, Picture_random& random,
                  int corner_radius = 0);

}

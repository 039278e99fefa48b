/*
 * Builds the stream and road sheet as one 2112 x 32 image on white and writes it as a PNG. Three
 * classic stream sets give the colours, and each is drawn in 11 half-band kinds and two variants.
 * One Picture_random, seeded from the sheet's path, feeds every piece in loop order, so reordering
 * the loops changes the pixels.
 */
#include "Own_streams.h"

#include "Band_piece.h"
#include "Classic_streams.h"
#include "Output_folder.h"
#include "Picture_random.h"

#include <QPainter>

namespace Sample_data {

namespace {

// This path is both the file name and the random seed, so renaming it redraws every piece.
QString const sheet_path = QStringLiteral("Ovyx/streams.png");

// Half-bands of each kind: N + S, W + E, all four, then the corners and the T pieces.
unsigned const kinds[11] = {north | south,        west | east,         north | east | south | west,
                            north | west,         north | east,        west | south,
                            east | south,         north | west | south, north | east | south,
                            north | west | east,  west | east | south};

}

QImage own_streams_sheet()
{
    // Group 0 also stands for icy and muddy rivers and dirt and gravel roads.
    Classic_stream_set const* const groups[3] = {&classic_stream_sets()[6], &classic_stream_sets()[0],
                                                 &classic_stream_sets()[3]};
    // 66 cells of 32 pixels make 2112. The white fill is the key around each piece.
    QImage sheet(2112, 32, QImage::Format_ARGB32);
    sheet.fill(0xFFFFFFFF);
    Picture_random random(sheet_path);
    QPainter painter(&sheet);
    for (int g = 0; g < 3; ++g)
        for (int kind = 0; kind < 11; ++kind)
            for (int variant = 0; variant < 2; ++variant) {
                Classic_stream_set const& set = *groups[g];
                Band_style const style{10, 12, set.surface, set.light, set.dark,
                                       set.road ? Band_texture::stones : Band_texture::ripples};
                // Example: group 1, kind 2, variant 1 gives (11 + 2) * 2 + 1 = 27, drawn at x =
                // 864.
                int const index = (g * 11 + kind) * 2 + variant;
                painter.drawImage(32 * index, 0, band_piece(kinds[kind], style, 0xFFFFFFFF, random, 3));
            }
    return sheet;
}

void write_own_streams(Output_folder& graphic, QImage const& sheet)
{
    graphic.write_image(sheet_path, sheet, "PNG");
}

}

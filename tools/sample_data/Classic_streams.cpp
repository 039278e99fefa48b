/*
 * Draws the classic river and road pieces and writes them out. A frame number picks a set of sides
 * and a corner radius (river_frame or road_frame), and band_piece draws those sides in the set's
 * Band_style. The random source is seeded with the frame's output path, so a given file comes out
 * the same on every run. write_classic_streams walks every set and every frame and writes each
 * picture under the path that classic_stream_path builds.
 */
#include "Classic_streams.h"

#include "Band_piece.h"
#include "Output_folder.h"
#include "Picture_random.h"

namespace Sample_data {

namespace {

// Rivers always get ripples and the leading numbers 10, 12; roads get 11, 10, with ruts for
// DIRTRD, gravel for GRAVRD and stones for any other road name.
Band_style style_of(Classic_stream_set const& set)
{
    Band_texture texture = Band_texture::ripples;
    if (set.road)
        texture = set.name == QLatin1String("DIRTRD")   ? Band_texture::ruts
            : set.name == QLatin1String("GRAVRD") ? Band_texture::gravel
                                                  : Band_texture::stones;
    return set.road ? Band_style{11, 10, set.surface, set.light, set.dark, texture}
                    : Band_style{10, 12, set.surface, set.light, set.dark, texture};
}

struct Frame
{
    unsigned sides;
    int corner_radius;
};

// River frames: 4 corners E+S, crossing, 2 T W+E+S, 2 T N+E+S, 2 straight N-S, 2 W-E.
Frame river_frame(int n)
{
    // The thresholds follow the frame order above: 0-3 corners, 4 crossing, 5-6 and 7-8 the two T
    // pieces, 9-10 straight north-south, and 11-12 (or any higher n) straight west-east.
    if (n <= 3)
        return {east | south, 3};
    if (n == 4)
        return {north | east | south | west, 3};
    if (n <= 6)
        return {west | east | south, 3};
    if (n <= 8)
        return {north | east | south, 3};
    if (n <= 10)
        return {north | south, 0};
    return {west | east, 0};
}

// Road frames; the odd ones and 4 are read but never shown, and repeat the straight piece.
Frame road_frame(int n)
{
    // Numbers not listed here (1, 3, 4, 5, 7 and so on) fall to the default straight north-south
    // piece.
    switch (n) {
    case 0: return {east | south, 2};
    case 2: return {east | south, 6};
    case 6: return {north | east | south, 2};
    case 8: return {west | east | south, 2};
    case 12: return {west | east, 0};
    case 14: return {south, 0};
    case 15: return {east, 0};
    case 16: return {north | east | south | west, 2};
    default: return {north | south, 0};
    }
}

}

std::array<Classic_stream_set, 7> const& classic_stream_sets()
{
    static std::array<Classic_stream_set, 7> const sets = {{
        {"CLRRVR", false, 0xFF3A78C8, 0xFF7AB0E8, 0xFF1E4684},
        {"ICYRVR", false, 0xFFB4DCEC, 0xFFE8F6FC, 0xFF7AA8C0},
        {"MUDRVR", false, 0xFF7A5A30, 0xFFA07E50, 0xFF4E3818},
        {"LAVRVR", false, 0xFFE25A1C, 0xFFF8A040, 0xFF6A2A14},
        {"DIRTRD", true, 0xFF9A7046, 0xFFB88C5E, 0xFF6A4A2A},
        {"GRAVRD", true, 0xFF9A968A, 0xFFC4C0B4, 0xFF6A665C},
        {"COBBRD", true, 0xFF7E7A72, 0xFFA8A49A, 0xFF4E4A44},
    }};
    return sets;
}

QImage classic_straight_piece(Classic_stream_set const& set, QString const& seed_path)
{
    Picture_random random(seed_path);
    return band_piece(north | south, style_of(set), 0, random);
}

int classic_stream_frames(Classic_stream_set const& set)
{
    // These counts match the frame tables: road_frame is read for 0-16, river_frame for 0-12.
    return set.road ? 17 : 13;
}

QString classic_stream_path(Classic_stream_set const& set, int n)
{
    // The frame number is zero-padded to four digits, e.g. CLRRVR frame 7 gives
    // Korvane3/CLRRVR.DEF/CLRRVR_0007.PNG.
    return QStringLiteral("Korvane3/%1.DEF/%1_%2.PNG").arg(QLatin1String(set.name)).arg(n, 4, 10, QLatin1Char('0'));
}

QImage classic_stream_frame(Classic_stream_set const& set, int n)
{
    Frame const frame = set.road ? road_frame(n) : river_frame(n);
    // Seeding with the file path ties each frame's random texture to that file, so rewriting a
    // frame reproduces it exactly.
    Picture_random random(classic_stream_path(set, n));
    return band_piece(frame.sides, style_of(set), 0, random, frame.corner_radius);
}

void write_classic_streams(Output_folder& graphic)
{
    for (Classic_stream_set const& set : classic_stream_sets())
        for (int n = 0; n < classic_stream_frames(set); ++n)
            graphic.write_image(classic_stream_path(set, n), classic_stream_frame(set, n), "PNG");
}

}

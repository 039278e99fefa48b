/*
 * Builds the numbered 32 x 32 ground frames of the classic terrain set. The terrains table gives
 * each terrain its first file number, which edge sets it has and how many full variants follow it.
 * classic_ground_files derives each terrain's file count from that table and calls ground_file for
 * every offset. ground_file textures the base colour, adds bands, quarter discs or a rare feature
 * by offset, stamps the orientation marker and, for lava, adds the cycling magma. Each picture's
 * random source is seeded by its output path, so the output repeats from run to run.
 */
#include "Classic_terrain.h"

#include "Drawing.h"
#include "Output_folder.h"
#include "Palette.h"
#include "Picture_random.h"
#include "Terrain_texture.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace Sample_data {

namespace {

// Border code 1 draws in earth colours, code 2 in sand colours.
constexpr QRgb earth_fill = 0xFF8A5A2C;
constexpr QRgb earth_edge = 0xFF5A3414;
constexpr QRgb sand_fill = 0xFFD8B898;
constexpr QRgb sand_edge = 0xFFB89870;
// Drawn one pixel beyond a code-2 band or disc, and only on ocean tiles.
constexpr QRgb foam = 0xFFE8F0F8;

// Magma colours in cycling order; the i-th magma pixel of a file takes magma[i mod 4].
constexpr std::array<QRgb, 4> magma = {0xFFFC580C, 0xFFDC3404, 0xFFC01400, 0xFFA40000};
// All four magma colours are in this list, so magma pixels count as lava for is_lava_colour.
constexpr std::array<QRgb, 10> lava_colours = {0xFFA40000, 0xFF9C1818, 0xFFC04444, 0xFF840C0C, 0xFFA82020,
                                               0xFF901010, 0xFFDC3404, 0xFFFC580C, 0xFFC01400, 0xFFB42424};

enum Terrain_index { grass, dirt, wasteland, swamp, snow, ocean, desert, lava, beach };

struct Terrain_files
{
    Terrain_index terrain;
    // The terrain's files are numbered from first up to first + count - 1, with count as
    // classic_ground_files works it out.
    int first;
    bool code1_set;  // a code-1 edge set and the mixed pieces come before the code-2 set
    bool code2_set;
    int full_variants;
    QColor base;
};

// A terrain with a code-1 set has 38 edge files (16 code-1, 16 code-2, 6 mixed), otherwise 16 per
// edge set. For example, ocean has 16 + 6 = 22 files (0-21) and grass starts at 30, so 22-29 are
// unused; beach has none, so its 17 variants run 415-431, for 424 files in all.
std::array<Terrain_files, 9> const terrains = {{
    {ocean, 0, false, true, 6, QColor(16, 32, 128)},
    {grass, 30, true, true, 24, QColor(32, 100, 24)},
    {snow, 92, true, true, 16, QColor(220, 220, 220)},
    {swamp, 146, true, true, 24, QColor(4, 48, 0)},
    {lava, 208, true, true, 16, QColor(36, 36, 36)},
    {desert, 262, true, true, 21, QColor(200, 160, 24)},
    {dirt, 321, false, true, 24, QColor(104, 52, 16)},
    {wasteland, 361, true, true, 16, QColor(224, 132, 44)},
    {beach, 415, false, false, 17, QColor(216, 184, 152)},
}};

// What a file shows: bands (by side) and quarter discs (by corner), each of code 1 or 2.
enum Side { north_side, east_side };
// Only these three corners are ever drawn; there is no south-west disc.
enum Corner { ne, se, nw };

struct Piece
{
    int band_north = 0; // border code of a band along that side, 0 for none
    int band_east = 0;
    int disc_corner = -1; // Corner, or -1
    int disc_code = 0;
};

// The band depth across the tile: 6 at both ends so neighbours join, 4-9 between.
std::array<int, 32> band_depths(Picture_random& random)
{
    // Within three pixels of either end the depth is reset to 6. Elsewhere it steps by -1, 0 or +1
    // and is clamped to 4 up to min(9, 4 + distance to the nearer end): at i = 3 the cap is 7, and
    // from i = 5 to 26 it is 9.
    std::array<int, 32> depths{};
    int depth = 6;
    for (int i = 0; i < 32; ++i) {
        int const to_end = std::min(i, 31 - i);
        if (to_end < 3)
            depth = 6;
        else
            depth = std::clamp(depth + random.between(-1, 1), 4, std::min(9, 4 + to_end));
        depths[static_cast<std::size_t>(i)] = depth;
    }
    return depths;
}

QRgb band_fill(int code)
{
    return code == 1 ? earth_fill : sand_fill;
}

QRgb band_edge(int code)
{
    return code == 1 ? earth_edge : sand_edge;
}

void draw_band(QImage& image, Side side, int code, bool foam_line, Picture_random& random)
{
    std::array<int, 32> const depths = band_depths(random);
    for (int along = 0; along < 32; ++along) {
        int const depth = depths[static_cast<std::size_t>(along)];
        // Each column gets depth - 1 fill pixels and one edge pixel, plus one foam pixel beyond
        // them when foam_line is set.
        for (int d = 0; d < depth + (foam_line ? 1 : 0); ++d) {
            QRgb colour = d < depth - 1 ? band_fill(code) : d == depth - 1 ? band_edge(code) : foam;
            // A north band grows down from y = 0; an east band grows inward from x = 31.
            int const x = side == north_side ? along : 31 - d;
            int const y = side == north_side ? d : along;
            image.setPixel(x, y, colour);
        }
    }
}

void draw_disc(QImage& image, Corner corner, int code, bool foam_line)
{
    // Centres: nw at (0, 0), ne at (31, 0), se at (31, 31).
    int const cx = corner == nw ? 0 : 31;
    int const cy = corner == se ? 31 : 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int const d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // Squared distances: fill out to radius 7, edge ring to radius 8, foam ring to radius
            // 9.
            if (d2 <= 49)
                image.setPixel(x, y, band_fill(code));
            else if (d2 <= 64)
                image.setPixel(x, y, band_edge(code));
            else if (foam_line && d2 <= 81)
                image.setPixel(x, y, foam);
        }
}

// Offsets 0-15 of an edge set: straight (rotation-0 files), two sides, straight
// (rotation-1 files), diagonal corner.
Piece edge_piece(int offset, int code)
{
    Piece piece;
    // Offsets come in groups of four: 0-3 north band, 4-7 north and east bands, 8-11 east band,
    // 12-15 north-east disc. The four files of a group differ only in their path-seeded texture.
    switch (offset / 4) {
    case 0: piece.band_north = code; break;
    case 1: piece.band_north = code; piece.band_east = code; break;
    case 2: piece.band_east = code; break;
    default: piece.disc_corner = ne; piece.disc_code = code; break;
    }
    return piece;
}

// Kinds 7-12 come from offsets 32-37 of a terrain with a code-1 set; only kind 12 reaches the
// default here.
Piece mixed_piece(int kind)
{
    switch (kind) {
    case 7: return {1, 1, se, 2};
    case 8: return {1, 1, nw, 2};
    case 9: return {1, 0, ne, 2};
    case 10: return {0, 1, ne, 2};
    case 11: return {2, 1, -1, 0};
    default: return {1, 2, -1, 0};
    }
}

// Rare full-tile features, in colours of their own.
void draw_feature(QImage& image, Terrain_index terrain, int variant, Picture_random& random)
{
    // The painter is local, so painting ends when it goes out of scope, before draw_magma reads
    // the pixels.
    QPainter p(&image);
    // Antialiasing is off so that feature pixels keep their exact colours, which draw_magma
    // compares against the bare texture.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    int const x = random.between(8, 20);
    int const y = random.between(10, 20);
    // Even variants take the first form for grass and desert. Terrains not listed (ocean, lava)
    // get no feature.
    bool const first = variant % 2 == 0;
    auto blob = [&](int bx, int by, int w, int h, QColor const& c) {
        p.setBrush(c);
        p.drawEllipse(bx, by, w, h);
    };
    switch (terrain) {
    case grass:
        if (first) {
            blob(x, y, 3, 3, QColor(240, 220, 80));
            blob(x + 5, y + 2, 3, 3, QColor(230, 120, 170));
        } else
            blob(x, y, 9, 7, QColor(20, 70, 16));
        break;
    case dirt: blob(x, y, 4, 3, QColor(150, 140, 126)); blob(x + 5, y + 3, 3, 2, QColor(150, 140, 126)); break;
    case wasteland: blob(x, y, 8, 6, QColor(150, 96, 40)); break;
    case swamp: blob(x, y, 9, 5, QColor(30, 70, 60)); break;
    case snow: p.setBrush(QColor(180, 200, 220)); p.drawRect(x, y, 8, 1); break;
    case desert:
        if (first) { p.setBrush(QColor(176, 138, 20)); p.drawRect(x, y, 9, 1); }
        else { p.setBrush(QColor(60, 120, 50)); p.drawRect(x + 3, y, 3, 9); p.drawRect(x, y + 3, 9, 2); }
        break;
    case beach: blob(x, y, 5, 4, QColor(240, 226, 214)); break;
    default: break;
    }
}

// Magma cracks of a Lava file: random walks over the crust, kept only where no band
// or marker lies, at least 16 pixels; then coloured in scan order, x outer, y inner.
// The count is cut to a multiple of 4, so that cycling the colours one place per
// frame moves every pixel on to the next colour, across the wrap as well.
void draw_magma(QImage& image, QImage const& bare, int walks, Picture_random& random)
{
    // Indexed [x][y], matching the x-outer colouring loop below.
    std::array<std::array<bool, 32>, 32> crack{};
    auto open = [&](int x, int y) {
        // A pixel is open while it still equals the bare texture, that is, it is not covered by a
        // band, disc or feature, and while it lies outside the 3-4 marker square.
        return image.pixel(x, y) == bare.pixel(x, y) && !(x >= 3 && x <= 4 && y >= 3 && y <= 4);
    };
    int count = 0;
    for (int w = 0; w < walks || count < 16; ++w) {
        // Walks start inside x 6-25, y 10-25. Each walk takes ten steps, each clamped to 1-30, so
        // the walk never reaches the outermost pixels.
        int x = random.between(6, 25);
        int y = random.between(10, 25);
        for (int step = 0; step < 10; ++step) {
            bool& cell = crack[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (!cell && open(x, y)) {
                cell = true;
                ++count;
            }
            x = std::clamp(x + random.between(-1, 1), 1, 30);
            y = std::clamp(y + random.between(-1, 1), 1, 30);
        }
    }
    // For example, 23 crack pixels keep 20; the last 3 in scan order keep their texture colour.
    int const kept = count - count % 4;
    int i = 0;
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            if (crack[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] && i < kept)
                image.setPixel(x, y, magma[static_cast<std::size_t>(i++ % 4)]);
}

QImage ground_file(Terrain_files const& t, int offset, int number)
{
    Picture_random random(classic_ground_path(number));
    QImage image = Drawing::canvas(32, 32);
    terrain_texture(image, QRect(0, 0, 32, 32), t.base, random);
    QImage const bare = image;

    // full_at is the first offset of the full variants: 38 with a code-1 set, otherwise 16 per
    // edge set (16 for ocean and dirt, 0 for beach).
    int const edge_sets = (t.code1_set ? 1 : 0) + (t.code2_set ? 1 : 0);
    int const full_at = t.code1_set ? 38 : 16 * edge_sets;
    bool const ocean_tile = t.terrain == ocean;
    Piece piece;
    // With a code-1 set, offsets 0-15 are code-1 edges, 16-31 code-2 edges and 32-37 the mixed
    // kinds 7-12. Without one, offsets 0-15 are code-2 edges.
    if (offset < full_at) {
        if (t.code1_set && offset < 16)
            piece = edge_piece(offset, 1);
        else if (t.code1_set && offset < 32)
            piece = edge_piece(offset - 16, 2);
        else if (t.code1_set)
            piece = mixed_piece(offset - 32 + 7);
        else
            piece = edge_piece(offset, 2);
        if (piece.band_north)
            draw_band(image, north_side, piece.band_north, ocean_tile && piece.band_north == 2, random);
        if (piece.band_east)
            draw_band(image, east_side, piece.band_east, ocean_tile && piece.band_east == 2, random);
        if (piece.disc_corner >= 0)
            draw_disc(image, Corner(piece.disc_corner), piece.disc_code, ocean_tile && piece.disc_code == 2);
    } else if (offset - full_at >= 8) {
        draw_feature(image, t.terrain, offset - full_at, random);
    }
    // The orientation marker, drawn after the bands so that every file carries it.
    QRgb const marker = Palette::marker(t.base).rgba();
    for (int y = 3; y <= 4; ++y)
        for (int x = 3; x <= 4; ++x)
            image.setPixel(x, y, marker);
    if (t.terrain == lava) {
        // Files with a feature get 8 magma walks, all others 4. Magma comes after the marker, but
        // open() leaves the marker square alone.
        bool const rare_full = offset >= full_at && offset - full_at >= 8;
        draw_magma(image, bare, rare_full ? 8 : 4, random);
    }
    return image;
}

}

QString classic_ground_path(int number)
{
    // Zero-padded to four digits, e.g. 7 gives Korvane2/GROUND32.TIL/GROUND32_0007.PNG.
    return QStringLiteral("Korvane2/GROUND32.TIL/GROUND32_%1.PNG").arg(number, 4, 10, QLatin1Char('0'));
}

bool is_lava_colour(QRgb colour)
{
    return std::find(lava_colours.begin(), lava_colours.end(), colour) != lava_colours.end();
}

std::vector<Ground_file> classic_ground_files()
{
    std::vector<Ground_file> files;
    for (Terrain_files const& t : terrains) {
        int const edge_sets = (t.code1_set ? 1 : 0) + (t.code2_set ? 1 : 0);
        // The same count that ground_file uses: its full_at plus the full variants.
        int const count = (t.code1_set ? 38 : 16 * edge_sets) + t.full_variants;
        for (int offset = 0; offset < count; ++offset)
            files.push_back({t.first + offset, ground_file(t, offset, t.first + offset)});
    }
    return files;
}

void write_classic_ground(Output_folder& graphic, std::vector<Ground_file> const& files)
{
    for (Ground_file const& file : files)
        graphic.write_image(classic_ground_path(file.number), file.picture, "PNG");
}

}

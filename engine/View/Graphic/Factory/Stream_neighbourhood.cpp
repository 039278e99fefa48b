/*
 * Builds and compares 3 x 3 masks of the tiles carrying a stream. Masks are written as text rows,
 * read from the map, combined with a cell-wise and, and turned in quarter turns. The cell index is
 * (dy + 1) * 3 + dx + 1, so 0 is north-west and 8 is south-east.
 */
#include <engine/View/Graphic/Factory/Stream_neighbourhood.h>

#include <engine/Model/Map.h>

#include <algorithm>

namespace Korvane {

Stream_neighbourhood::Mask9 Stream_neighbourhood::from_rows(char const* rows)
{
    Mask9 mask{};
    std::size_t cell = 0;
    // Slashes are skipped, and any character other than '#' counts as no stream. Reading stops at
    // the string's end or after nine cells; cells not reached stay false.
    for (char const* c = rows; *c != '\0' && cell < mask.size(); ++c)
        if (*c != '/')
            mask[cell++] = *c == '#';
    return mask;
}

void Stream_neighbourhood::get_mask9(Stream s, QPoint const& p, Map const& map, Mask9* out)
{
    QSize const size = map.size();
    // The vector is reused for every neighbour, and get_streams refills it each time.
    std::vector<Stream> streams;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The north-east neighbour, dx 1 and dy -1, is cell 0 * 3 + 2 = 2.
            std::size_t const cell = std::size_t((dy + 1) * 3 + dx + 1);
            QPoint const tile(p.x() + dx, p.y() + dy);
            if (cell == 4) {
                (*out)[cell] = true;
                continue;
            }
            bool carries = false;
            // A neighbour off the map counts as not carrying the stream.
            if (tile.x() >= 0 && tile.x() < size.width() && tile.y() >= 0 && tile.y() < size.height()) {
                map.get_streams(tile, &streams);
                carries = std::find(streams.begin(), streams.end(), s) != streams.end();
            }
            (*out)[cell] = carries;
        }
    }
}

Stream_neighbourhood::Mask9 Stream_neighbourhood::and_mask9(Mask9 const& a, Mask9 const& b)
{
    Mask9 result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = a[i] && b[i];
    return result;
}

Stream_neighbourhood::Mask9 Stream_neighbourhood::rotate_mask9(Mask9 const& mask, int n)
{
    // The outer ring in clockwise order; the centre stays.
    static constexpr std::size_t ring[8] = {0, 1, 2, 5, 8, 7, 6, 3};
    // Each quarter turn moves two ring places. n = -1 gives ((-1 % 4) + 4) % 4 = 3, a shift of 6;
    // n = 5 gives a shift of 2.
    int const shift = ((n % 4) + 4) % 4 * 2;
    Mask9 result = mask;
    for (int i = 0; i < 8; ++i)
        result[ring[i]] = mask[ring[(i - shift + 8) % 8]];
    return result;
}

} // namespace Korvane

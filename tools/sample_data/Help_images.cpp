/*
 * Writes the help pages' pictures: the first cell of each of the eight own-terrain rows, scaled to
 * 64 by 64 and named after its terrain, then every palette group picture under its own name.
 */
#include "Help_images.h"

#include "Editor_images.h"
#include "Output_folder.h"
#include "Own_terrain.h"

namespace Sample_data {

void write_help_images(Output_folder& help, Own_terrain const& terrain, Object_catalogue const& objects)
{
    // The names follow the terrain rows in order, so row 0 becomes terrain_grass.png.
    char const* const names[Own_terrain::rows] = {"grass", "dirt", "wasteland", "swamp",
                                                  "snow",  "ocean", "desert",   "lava"};
    for (int row = 0; row < Own_terrain::rows; ++row)
        help.write_image(QStringLiteral("terrain_%1.png").arg(QLatin1String(names[row])),
                         terrain.cell(row, 0).scaled(64, 64), "PNG");
    for (auto const& [name, icon] : group_icons(objects))
        help.write_image(name, icon, "PNG");
}

}

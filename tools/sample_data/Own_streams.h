#pragma once

#include <QImage>

namespace Sample_data {

class Output_folder;

// streams.png: 66 keyed pieces on white, cell (g 11 + kind) 2 + variant, for the
// groups cobblestone road, clear river and lava river.
QImage own_streams_sheet();
void write_own_streams(Output_folder& graphic, QImage const& sheet);

}

#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace Sample_data {

class Output_folder;

// One ground frame file of the classic set: its number and picture.
struct Ground_file
{
    int number;
    QImage picture;
};

// Korvane2/GROUND32.TIL: 424 numbered 32 x 32 frames (numbers 22-29 do not
// exist), transition pieces with an orientation marker, lava ready for colour
// cycling.
std::vector<Ground_file> classic_ground_files();
QString classic_ground_path(int number);
void write_classic_ground(Output_folder& graphic, std::vector<Ground_file> const& files);

// The ten colours that the classic terrain's lava cycling reads.
bool is_lava_colour(QRgb colour);

}

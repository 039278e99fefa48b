#pragma once

#include <QColor>
#include <QImage>

namespace Sample_data {

class Output_folder;

// The own set's terrain: the 8 x 8 cell sheet land.bmp and the 16 outline pictures
// of landsplit.bmp.
class Own_terrain
{
public:
    static constexpr int rows = 8;
    static constexpr int variants = 8;

    // Row of the sheet: 0 Grass, 1 Dirt, 2 Wasteland, 3 Swamp, 4 Snow, 5 Ocean,
    // 6 Desert, 7 volcanic rock (Lava and Beach).
    static QColor base(int row);

    Own_terrain();

    QImage const& land() const { return land_; }
    QImage const& outlines() const { return outlines_; }
    QImage cell(int row, int variant) const;

    // Writes Ovyx/land.bmp and Ovyx/landsplit.bmp into the graphics folder.
    void write(Output_folder& graphic) const;

private:
    QImage land_;
    QImage outlines_;
};

}

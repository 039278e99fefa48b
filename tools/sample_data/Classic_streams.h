#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

namespace Sample_data {

class Output_folder;

// A stream set of the classic catalogue: its folder name, whether it is a road,
// and its band colours (surface, lit bank, shaded bank).
struct Classic_stream_set
{
    char const* name;
    bool road;
    QRgb surface;
    QRgb light;
    QRgb dark;
};

// CLRRVR, ICYRVR, MUDRVR, LAVRVR, DIRTRD, GRAVRD, COBBRD.
std::array<Classic_stream_set, 7> const& classic_stream_sets();

// A straight north-south piece of the set, as the editor's tool pictures show it.
QImage classic_straight_piece(Classic_stream_set const& set, QString const& seed_path);

int classic_stream_frames(Classic_stream_set const& set);
QString classic_stream_path(Classic_stream_set const& set, int n);
QImage classic_stream_frame(Classic_stream_set const& set, int n);

// Korvane3/<SET>.DEF/<SET>_NNNN.PNG: 13 river frames or 17 road frames per set.
void write_classic_streams(Output_folder& graphic);

}

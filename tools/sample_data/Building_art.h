#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace Sample_data {

// Town styles 0-10; each has a walled body (96 x 96, open where the keep stands),
// a keep and a hall (64 x 64 each) in one row of 96 pixels.
QImage towns_sheet();
// Grounds under a town: meadow, marsh, earth, snow, ash.
QImage town_grounds_sheet();

// One frame of a building's own picture (owned sites, visited sites, lighthouse),
// drawn on a canvas of its footprint; false when the id is not a building.
bool draw_building(QPainter& painter, QString const& id, int frame, int width, int height);

// A 64 x 64 building icon of a town's building list: race 0-3, position 0-11.
void draw_building_icon(QPainter& painter, int race, int position);

}

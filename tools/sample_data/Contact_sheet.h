#pragma once

#include "Classic_terrain.h"

#include <QImage>

#include <vector>

namespace Sample_data {

class Object_catalogue;
class Own_terrain;

// One picture to judge the style by: every object view's static frame on its ground
// (once per player colour where the owner shows), the terrain sheets doubled, and
// the classic ground frames and the stream pieces of both sets. Not part of the shipped tree.
QImage contact_sheet(Own_terrain const& terrain, Object_catalogue const& objects, QImage const& own_streams,
                     std::vector<Ground_file> const& classic_ground);

}

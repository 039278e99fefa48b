#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace Sample_data {

class Output_folder;
class Own_terrain;
class Object_catalogue;

// The editor's own pictures (tool bar, tools, palette groups, dialogs) and the
// resources.qrc that compiles them into the program under ":/Images/Images/".
void write_editor_images(Output_folder& resources, Own_terrain const& terrain, Object_catalogue const& objects);

// The palette group pictures by file name, for the help pages as well: a view that
// stands for each group, scaled to fit.
std::vector<std::pair<QString, QImage>> group_icons(Object_catalogue const& objects);

}

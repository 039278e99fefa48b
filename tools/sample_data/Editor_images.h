#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace Sample_data {

class Output_folder;
class Own_terrain;

// The editor's own pictures (tool bar, tools, palette groups, dialogs) and the
// resources.qrc that compiles them into the program under ":/Images/Images/".
void write_editor_images(Output_folder& resources, Own_terrain const& terrain);

// The palette group pictures by file name, for the help pages as well.
std::vector<std::pair<QString, QImage>> group_icons();

}

#pragma once

namespace Sample_data {

class Output_folder;
class Own_terrain;

// The pictures of the help pages: each own-set terrain doubled, and the palette
// group pictures.
void write_help_images(Output_folder& help, Own_terrain const& terrain);

}

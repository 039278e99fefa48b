#pragma once

namespace Sample_data {

class Output_folder;
class Own_terrain;
class Object_catalogue;

// The pictures of the help pages: each own-set terrain doubled, and the palette
// group pictures.
void write_help_images(Output_folder& help, Own_terrain const& terrain, Object_catalogue const& objects);

}

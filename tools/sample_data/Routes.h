#pragma once

namespace Sample_data {

class Output_folder;

// Korvane2/ADVMCO.ICN (the adventure-map cursors) and Korvane2/ROUTE.ICN (the
// 144 route arrows and the end cross), drawn without antialiasing in the four
// colours that the recolouring replaces, plus a glint it keeps.
void write_routes(Output_folder& graphic);

}

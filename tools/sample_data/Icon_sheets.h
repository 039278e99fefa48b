#pragma once

namespace Sample_data {

class Output_folder;

// The game data's icon sheets: hero portraits, building icons of the four races,
// primary skills, spells and secondary skills. No two cells of a sheet are equal.
void write_icon_sheets(Output_folder& graphic);

}

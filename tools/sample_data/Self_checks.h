#pragma once

namespace Sample_data {

class Object_catalogue;
class Output_folder;

// Checks of what a run wrote, made before it reports success; the first fault
// throws a Generation_error naming the file.

// Every XML file the folder got parses again.
void check_xml_files(Output_folder const& folder);

// The graphics catalogue as written: view pieces inside their pictures, every id
// of the settings and of the obstacle groups a view, icon sheet cells pairwise
// different, lava only in Lava ground files, the recolour sources in every route
// piece and key colours only where they belong.
void check_catalogue(Output_folder const& graphic, Object_catalogue const& objects);

}

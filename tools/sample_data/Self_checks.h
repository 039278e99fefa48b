#pragma once

namespace Sample_data {

class Output_folder;

// Checks what a folder's run wrote before the run reports success; the first fault
// throws a Generation_error naming the file.
void check_xml_files(Output_folder const& folder);

}

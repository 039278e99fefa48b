#pragma once

#include <tovrik/Filesystem/Wpath.h>

// The two folders the settings are found from: the running program's own folder and the
// user's local data folder (which holds the editor's own folder). Tests hand in their own.
struct Program_folders {
    Tovrik::Filesystem::wpath program_folder;
    Tovrik::Filesystem::wpath user_data_folder;

    static Program_folders of_running_program();
};

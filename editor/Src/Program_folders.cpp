/*
 * Builds the two settings folders from the running module's path and Qt's writable generic data
 * location; the module's parent folder becomes the program folder.
 */
#include <editor/Src/Program_folders.h>

#include <tovrik/Filesystem/Paths.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <QStandardPaths>

Program_folders Program_folders::of_running_program()
{
    Program_folders folders;
    folders.program_folder = Tovrik::Filesystem::module_path().parent_path();
    folders.user_data_folder = Tovrik::Filesystem::from_qt_path(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return folders;
}

#pragma once

#include <editor/Src/Undo_command.h>

#include <QString>

#include <vector>

// One step of the undo history: the commands of one gesture, named for the menus.
struct Undo_record {
    QString description;
    // False for steps that leave the map as saved (marking the obstacle area).
    bool modifying = true;
    std::vector<Undo_command> commands;
};

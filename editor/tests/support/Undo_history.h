#pragma once

// The descriptions of a history's undo records, oldest first, to compare at once.

#include <editor/Src/Undo_stack.h>

#include <QString>

#include <vector>

namespace Editor_test {

inline std::vector<QString> undo_history(Undo_stack const& stack)
{
    std::vector<QString> descriptions;
    stack.undo_descriptions(&descriptions);
    return descriptions;
}

}

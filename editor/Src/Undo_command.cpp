/*
 * Each added batch is appended to the command's undo or redo calls.
 */
#include <editor/Src/Undo_command.h>

void Undo_command::add_undo_calls(Calls const& calls)
{
    undo_calls_.insert(undo_calls_.end(), calls.begin(), calls.end());
}

void Undo_command::add_redo_calls(Calls const& calls)
{
    redo_calls_.insert(redo_calls_.end(), calls.begin(), calls.end());
}

void Undo_command::undo() const
{
    // Reverse order takes later steps back before the earlier ones they rest on.
    for (auto call = undo_calls_.rbegin(); call != undo_calls_.rend(); ++call)
        (*call)();
}

void Undo_command::redo() const
{
    for (Call const& call : redo_calls_)
        call();
}

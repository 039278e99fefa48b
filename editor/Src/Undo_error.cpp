/*
 * Builds the exception message from a fixed prefix that says the history was cleared, followed by
 * the cause.
 */
#include <editor/Src/Undo_error.h>

Undo_error::Undo_error(std::string const& cause)
    : std::runtime_error("The undo history was cleared after a failed step: " + cause)
{
}

/*
 * Hands history steps to the undo stack; after commit, undo or redo the view refreshes its
 * actions, whether the step succeeded or threw.
 */
#include <editor/Src/Undo_controller.h>

#include <editor/Src/Undo_stack.h>
#include <editor/Src/View_base.h>

Undo_controller::Undo_controller(Undo_stack* undo_stack, View_base* view)
    : undo_stack_(undo_stack)
    , view_(view)
{
}

// Does nothing; the stack gets commands only through add_command.
void Undo_controller::begin()
{
}

void Undo_controller::add_command(Undo_command const& command)
{
    undo_stack_->add_command(command);
}

template <typename Step>
void Undo_controller::step_and_refresh(Step const& step)
{
    // The refresh runs on both paths, so the view's actions follow the stack even when the step
    // throws, and the exception still reaches the caller.
    try {
        step();
    } catch (...) {
        view_->update_actions();
        throw;
    }
    view_->update_actions();
}

void Undo_controller::commit(QString const& description, bool modifying)
{
    step_and_refresh([&] { undo_stack_->commit(description, modifying); });
}

// A discard that goes through changes nothing the view shows of the history; one that
// fails has cleared it.
void Undo_controller::discard()
{
    try {
        undo_stack_->discard();
    } catch (...) {
        view_->update_actions();
        throw;
    }
}

void Undo_controller::undo()
{
    step_and_refresh([this] { undo_stack_->undo(); });
}

void Undo_controller::redo()
{
    step_and_refresh([this] { undo_stack_->redo(); });
}

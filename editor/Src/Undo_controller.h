#pragma once

#include <QString>

class Undo_command;
class Undo_stack;
class View_base;

// Carries out the view's undo requests on the undo history and refreshes the view's
// undo actions after every change of the history.
class Undo_controller {
public:
    Undo_controller(Undo_stack* undo_stack, View_base* view);

    void begin();
    void add_command(Undo_command const& command);
    void commit(QString const& description, bool modifying);
    void discard();
    // A failed step clears the history: the view is refreshed before Undo_error leaves.
    void undo();
    void redo();

private:
    template <typename Step>
    void step_and_refresh(Step const& step);

    Undo_stack* undo_stack_;
    View_base* view_;
};

#pragma once

#include <boost/function.hpp>

#include <vector>

// One reversible change: calls that take it back and calls that make it again, with
// their arguments bound by value.
class Undo_command {
public:
    using Call = boost::function<void()>;
    using Calls = std::vector<Call>;

    void add_undo_calls(Calls const& calls);
    void add_redo_calls(Calls const& calls);
    // The undo calls run last first, the redo calls first first.
    void undo() const;
    void redo() const;

    Calls const& undo_calls() const { return undo_calls_; }
    Calls const& redo_calls() const { return redo_calls_; }

private:
    Calls undo_calls_;
    Calls redo_calls_;
};

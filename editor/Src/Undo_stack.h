#pragma once

#include <editor/Src/Undo_command.h>
#include <editor/Src/Undo_record.h>

#include <boost/optional.hpp>

#include <QString>

#include <cstddef>
#include <vector>

// The undo history of the edited map.
//
// Commands collect as pending until the gesture is committed as one record. Positions
// are indices between records: the records before current are done, the rest can be
// redone. The saved mark is where the history stood when the map was last saved; it is
// lost when that state can no longer be reached.
//
// When a call fails while undoing, redoing or discarding, the model is only partly
// changed: the history is cleared, the map counts as unsaved, and Undo_error is raised.
class Undo_stack {
public:
    Undo_stack() = default;

    // Records beyond the size are dropped oldest first; 0 or less keeps every record.
    void set_max_size(int max_size) { max_size_ = max_size; }
    int max_size() const { return max_size_; }

    void add_command(Undo_command const& command);
    // Also with nothing pending, a record is appended.
    void commit(QString const& description, bool modifying);
    // Takes the pending commands back, last first, and drops them.
    void discard();
    // Nothing happens at the start or at the end of the history.
    void undo();
    void redo();
    void mark_saved();
    bool is_saved() const;
    // Drops every record and the pending commands without running them; the empty
    // history counts as saved.
    void clear();

    bool has_pending() const { return !pending_.empty(); }
    bool can_undo() const { return current_ > 0; }
    bool can_redo() const { return current_ < records_.size(); }

    // Oldest first.
    void undo_descriptions(std::vector<QString>* out) const;
    // The next to redo first.
    void redo_descriptions(std::vector<QString>* out) const;

private:
    template <typename Step>
    void run_or_clear(Step const& step);
    void drop_oldest_records();

    int max_size_ = 0;
    std::vector<Undo_record> records_;
    std::size_t current_ = 0;
    boost::optional<std::size_t> saved_ = std::size_t(0);
    std::vector<Undo_command> pending_;
};

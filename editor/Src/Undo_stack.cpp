/*
 * Keeps the undo history as a list of records and a position between them. Commands pile up in
 * pending until commit turns them into one record. Any redoable records are dropped at that point,
 * and the oldest records go once the size limit is passed. Undo and redo move the position one
 * record at a time and run the commands through run_or_clear, which wipes the history if a command
 * throws. The saved mark is an optional position, and it follows the records as they are dropped
 * or shifted.
 */
#include <editor/Src/Undo_stack.h>

#include <editor/Src/Undo_error.h>

#include <algorithm>
#include <exception>

void Undo_stack::add_command(Undo_command const& command)
{
    pending_.push_back(command);
}

// A saved mark in a dropped part of the history is lost, unless only records that do
// not modify the map lay between it and the current state: then the current state is
// the saved one and takes the mark.
void Undo_stack::commit(QString const& description, bool modifying)
{
    bool const was_saved = is_saved();
    // Records from current to the end are the redo part; a new gesture makes them unreachable.
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(current_), records_.end());
    // A mark past current pointed into the erased part, e.g. saved 4 and current 2 after undoing
    // twice.
    if (saved_ && *saved_ > current_)
        saved_ = was_saved ? boost::make_optional(current_) : boost::none;
    Undo_record record;
    record.description = description;
    record.modifying = modifying;
    // Swapping leaves pending empty for the next gesture without copying commands.
    record.commands.swap(pending_);
    records_.push_back(std::move(record));
    current_ = records_.size();
    drop_oldest_records();
}

void Undo_stack::drop_oldest_records()
{
    // With max 3 and 5 records, 2 are dropped and current becomes 3.
    if (max_size_ < 1 || records_.size() <= static_cast<std::size_t>(max_size_))
        return;
    bool const was_saved = is_saved();
    std::size_t const dropped = records_.size() - static_cast<std::size_t>(max_size_);
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(dropped));
    current_ = records_.size();
    // In that case a mark at 1 pointed at a dropped state, while a mark at 4 shifts to 2.
    if (saved_ && *saved_ < dropped)
        saved_ = was_saved ? boost::make_optional(current_) : boost::none;
    else if (saved_)
        *saved_ -= dropped;
}

// A failed call leaves the model between two states that no record describes.
template <typename Step>
void Undo_stack::run_or_clear(Step const& step)
{
    try {
        step();
    } catch (std::exception const& error) {
        // clear sets the mark to 0, the empty history; reset then makes the map count as unsaved.
        clear();
        saved_.reset();
        throw Undo_error(error.what());
    } catch (...) {
        clear();
        saved_.reset();
        throw Undo_error("unknown error");
    }
}

void Undo_stack::discard()
{
    run_or_clear([this] {
        for (auto command = pending_.rbegin(); command != pending_.rend(); ++command)
            command->undo();
    });
    pending_.clear();
}

void Undo_stack::undo()
{
    if (!can_undo())
        return;
    // Decremented first, so current_ indexes the record being undone and stays decremented even if
    // the step throws.
    --current_;
    run_or_clear([this] {
        std::vector<Undo_command> const& commands = records_[current_].commands;
        for (auto command = commands.rbegin(); command != commands.rend(); ++command)
            command->undo();
    });
}

void Undo_stack::redo()
{
    if (!can_redo())
        return;
    run_or_clear([this] {
        for (Undo_command const& command : records_[current_].commands)
            command.redo();
    });
    // Incremented only after every command ran, because a throw leaves through run_or_clear first.
    ++current_;
}

void Undo_stack::mark_saved()
{
    std::size_t position = current_;
    // Saving before a run of non-modifying records also counts as saved after them, so the mark
    // moves past them.
    while (position < records_.size() && !records_[position].modifying)
        ++position;
    saved_ = position;
}

bool Undo_stack::is_saved() const
{
    if (!saved_)
        return false;
    // The mark may lie on either side of current; the state matches when no record between them
    // modifies the map.
    std::size_t const from = std::min(*saved_, current_);
    std::size_t const to = std::max(*saved_, current_);
    return std::none_of(records_.begin() + static_cast<std::ptrdiff_t>(from),
                        records_.begin() + static_cast<std::ptrdiff_t>(to),
                        [](Undo_record const& record) { return record.modifying; });
}

void Undo_stack::clear()
{
    records_.clear();
    pending_.clear();
    current_ = 0;
    saved_ = std::size_t(0);
}

void Undo_stack::undo_descriptions(std::vector<QString>* out) const
{
    for (std::size_t i = 0; i < current_; ++i)
        out->push_back(records_[i].description);
}

void Undo_stack::redo_descriptions(std::vector<QString>* out) const
{
    for (std::size_t i = current_; i < records_.size(); ++i)
        out->push_back(records_[i].description);
}

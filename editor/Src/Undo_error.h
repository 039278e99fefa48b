#pragma once

#include <stdexcept>
#include <string>

// A call failed while the history was undoing, redoing or discarding; the history has
// been cleared, since it no longer matches the map.
class Undo_error : public std::runtime_error {
public:
    explicit Undo_error(std::string const& cause);
};

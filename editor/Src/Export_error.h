#pragma once

#include <stdexcept>
#include <string>

// A screenshot, map archive or phone copy that could not be written; the text says what.
class Export_error : public std::runtime_error {
public:
    explicit Export_error(std::string const& what) : std::runtime_error(what) {}
};

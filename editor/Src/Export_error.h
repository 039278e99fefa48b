#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// A screenshot, map archive or phone copy that could not be written; the text says what.
class Export_error : public std::runtime_error {
public:
    explicit Export_error(std::string const& what) : std::runtime_error(what) {}
    // "path: reason", for a file that could not be read or written.
    Export_error(QString const& path, QString const& reason) : Export_error((path + ": " + reason).toStdString()) {}
};

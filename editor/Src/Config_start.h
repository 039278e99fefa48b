#pragma once

#include <editor/Src/Config.h>

#include <QString>

#include <functional>
#include <memory>

// What the start does when the editor cannot have its settings: given the message and
// the exit code of the failure.
using Config_failure = std::function<void(QString const& message, int exit_code)>;

// Reads the settings of these folders. Any reason the settings cannot be had (no file,
// not well-formed, a key missing or malformed, a file that cannot be read or copied,
// too little memory to read it) goes to fail with a message naming the file (and the
// key), and exit code 1; should fail return, the result is null.
std::unique_ptr<Config> read_config_or_fail(Program_folders const& folders,
                                            Config_failure const& fail);

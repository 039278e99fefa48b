#pragma once

#include <tovrik/Filesystem/Wpath.h>

#include <stdexcept>
#include <string>

// A settings file the editor cannot start with: it is missing, or one of its keys is
// missing or malformed. key is empty when the whole file is missing.
class Config_error : public std::runtime_error {
public:
    Config_error(Tovrik::Filesystem::wpath const& file, std::string const& key);

    Tovrik::Filesystem::wpath const& file() const { return file_; }
    std::string const& key() const { return key_; }

private:
    Tovrik::Filesystem::wpath file_;
    std::string key_;
};

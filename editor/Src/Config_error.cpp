/*
 * Builds the message of a settings error from the file and key and keeps both for later
 * inspection.
 */
#include <editor/Src/Config_error.h>

namespace {

std::string describe(Tovrik::Filesystem::wpath const& file, std::string const& key)
{
    // An empty key names the whole file as missing.
    if (key.empty())
        return "The settings file " + file.string() + " does not exist.";
    return "The settings file " + file.string() + " lacks a valid " + key + ".";
}

}

Config_error::Config_error(Tovrik::Filesystem::wpath const& file, std::string const& key)
    : std::runtime_error(describe(file, key))
    , file_(file)
    , key_(key)
{
}

/*
 * Passes the message to std::runtime_error, which returns it from what().
 */
#include <engine/Model/Format_error.h>

namespace Korvane {

Format_error::Format_error(std::string const& what)
    : std::runtime_error(what)
{
}

} // namespace Korvane

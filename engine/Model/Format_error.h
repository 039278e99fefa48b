#ifndef KORVANE_FORMAT_ERROR_H
#define KORVANE_FORMAT_ERROR_H

#include <korvaneengine_export.h>

#include <stdexcept>
#include <string>

namespace Korvane {

// Raised for bytes that do not describe a valid map or object (a value outside its
// table, an unknown class tag, a position off the map), and for a value that is too
// wide for the field it would be written to. A short read or write raises the
// archive's own stream error instead.
class KORVANE_ENGINE_EXPORT Format_error : public std::runtime_error {
public:
    explicit Format_error(std::string const& what);
};

} // namespace Korvane

#endif

#include <tovrik/String/To_str_error.h>

namespace Tovrik::String {

// Defined here so that the type information lives in the library and an error
// thrown in one module is caught by type in another.
To_str_error::~To_str_error() = default;

}

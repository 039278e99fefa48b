#include <tovrik/String/From_str_error.h>

namespace Tovrik::String {

// Defined here so that the type information lives in the library and an error
// thrown in one module is caught by type in another.
From_str_error::~From_str_error() = default;

}

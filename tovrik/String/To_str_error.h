#pragma once

#include <tovrik_export.h>

#include <exception>

namespace Tovrik::String {

// Thrown when a value cannot be formatted as text.
class TOVRIK_EXPORT To_str_error : public std::exception
{
public:
    To_str_error() = default;
    To_str_error(To_str_error const&) = default;
    To_str_error& operator=(To_str_error const&) = default;
    ~To_str_error() override;
};

}

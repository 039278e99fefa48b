#pragma once

#include <tovrik_export.h>

#include <exception>

namespace Tovrik::String {

// Thrown when text cannot be parsed as a value.
class TOVRIK_EXPORT From_str_error : public std::exception
{
public:
    From_str_error() = default;
    From_str_error(From_str_error const&) = default;
    From_str_error& operator=(From_str_error const&) = default;
    ~From_str_error() override;
};

}

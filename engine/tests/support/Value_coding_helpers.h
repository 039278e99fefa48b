#ifndef KORVANE_ENGINE_TESTS_VALUE_CODING_HELPERS_H
#define KORVANE_ENGINE_TESTS_VALUE_CODING_HELPERS_H

#include <engine/Model/MLString.h>

#include <boost/archive/archive_exception.hpp>

#include <gmock/gmock.h>

#include <map>

// Multi-language texts and archive stream errors for the value and event coding tests.
namespace korvane_test {

// ml({{0, "a"}, {2, "b"}}): a string with exactly these entries.
inline Korvane::MLString ml(std::map<int, QString> const& texts)
{
    Korvane::MLString string;
    for (auto const& entry : texts)
        string.SetString(entry.first, entry.second);
    return string;
}

// Matches a callable that raises the archive's stream error with this code.
inline auto throws_archive_error(boost::archive::archive_exception::exception_code code)
{
    return testing::Throws<boost::archive::archive_exception>(
        testing::Field(&boost::archive::archive_exception::code, code));
}

} // namespace korvane_test

#endif

/*
 * Checks that to_str pads a value to a width with a fill character, that it throws To_str_error
 * when the stream fails, and that both string error types carry the base exception's text.
 */
#include <tovrik/String/From_str_error.h>
#include <tovrik/String/To_str.h>
#include <tovrik/String/To_str_error.h>

#include <gtest/gtest.h>

#include <exception>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tovrik::String::From_str_error;
using Tovrik::String::To_str_error;
using Tovrik::String::to_str;

TEST(To_str, pads_to_a_minimum_width_before_any_sign)
{
    struct Case
    {
        int value;
        int width;
        wchar_t fill;
        std::wstring text;
    };
    // Padding goes in front of the whole text, sign included, so -7 at width 4 with '0' gives
    // "00-7"; 12345 is longer than 4 and is not cut, and width 0 adds nothing.
    std::vector<Case> const cases = {
        {7, 4, L'0', L"0007"},     {-7, 4, L'0', L"00-7"}, {12345, 4, L'0', L"12345"},
        {0, 4, L'0', L"0000"},     {42, 0, L'0', L"42"},   {3, 3, L' ', L"  3"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(to_str(c.value, std::setw(c.width), c.fill), c.text) << c.value << " width " << c.width;
}

struct Unprintable
{
};

// Writes nothing and only sets failbit, so the stream that to_str formats into reports a failure.
std::wostream& operator<<(std::wostream& stream, Unprintable)
{
    stream.setstate(std::ios::failbit);
    return stream;
}

TEST(To_str, a_failing_stream_throws_to_str_error)
{
    EXPECT_THROW(to_str(Unprintable(), std::setw(4), L'0'), To_str_error);
}

TEST(Str_errors, carry_the_plain_exception_text)
{
    std::string const plain = std::exception().what();
    EXPECT_EQ(To_str_error().what(), plain);
    EXPECT_EQ(From_str_error().what(), plain);
}

}

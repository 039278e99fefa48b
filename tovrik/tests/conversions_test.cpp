/*
 * Tests the Tovrik::String conversions through tables that pair each decoder or encoder with a
 * name, streamed into every expectation so that a failure says which conversion broke. The tests
 * cover how embedded NULs are treated, known byte and text pairs for each encoding, round trips
 * through utf8 and local8bit, and that oem hands its text back as it was.
 */
#include <tovrik/String/Conversions.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tovrik::String;
using namespace std::string_literals;

// Wrapping each from_* function in std::function lets all four decoders share one vector and one
// loop.
struct Decoder
{
    char const* name;
    std::function<std::wstring(std::string const&)> decode;
};

struct Encoder
{
    char const* name;
    std::function<std::string(std::wstring const&)> encode;
};

std::vector<Decoder> const decoders = {
    {"utf8", from_utf8}, {"latin1", from_latin1}, {"local8bit", from_local8bit}, {"ascii", from_ascii}};
std::vector<Encoder> const encoders = {
    {"utf8", to_utf8}, {"latin1", to_latin1}, {"local8bit", to_local8bit}, {"ascii", to_ascii}};

// The "s" literal keeps the NUL inside the five-byte argument. Each decoder is expected to end its
// text there, giving L"ab".
TEST(String_conversions, every_decoder_stops_at_the_first_nul)
{
    for (auto const& decoder : decoders)
        EXPECT_EQ(decoder.decode("ab\0cd"s), L"ab") << decoder.name;
}

// Encoders are expected to behave the other way from decoders: all five characters of L"ab\0cd"s
// come out, NUL included.
TEST(String_conversions, every_encoder_keeps_embedded_nuls)
{
    for (auto const& encoder : encoders)
        EXPECT_EQ(encoder.encode(L"ab\0cd"s), "ab\0cd"s) << encoder.name;
}

TEST(String_conversions, decode_known_bytes)
{
    struct Case
    {
        char const* name;
        std::function<std::wstring(std::string const&)> decode;
        std::string bytes;
        std::wstring text;
    };
    // ASCII decoding is expected to act as latin1, so byte 0xE9 becomes U+00E9 instead of failing.
    // A bad UTF-8 byte such as 0xFF turns into U+FFFD. A character outside the BMP must fit in one
    // wchar_t, which needs a 32-bit wchar_t.
    std::vector<Case> const cases = {
        {"utf8 cyrillic", from_utf8, "\xD0\x96", L"\u0416"},
        {"utf8 outside the BMP is one wchar_t", from_utf8, "\xF0\x9F\x98\x80", L"\U0001F600"},
        {"utf8 invalid byte becomes the replacement character", from_utf8, "a\xFF", L"a\uFFFD"},
        {"latin1", from_latin1, "caf\xE9", L"caf\u00E9"},
        {"ascii follows latin1", from_ascii, "caf\xE9", L"caf\u00E9"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.decode(c.bytes), c.text) << c.name;
}

TEST(String_conversions, encode_known_text)
{
    struct Case
    {
        char const* name;
        std::function<std::string(std::wstring const&)> encode;
        std::wstring text;
        std::string bytes;
    };
    std::vector<Case> const cases = {
        {"utf8 cyrillic", to_utf8, L"\u0416", "\xD0\x96"},
        {"utf8 outside the BMP", to_utf8, L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"latin1", to_latin1, L"caf\u00E9", "caf\xE9"},
        {"latin1 lacks cyrillic", to_latin1, L"a\u0416b", "a?b"},
        {"ascii follows latin1", to_ascii, L"caf\u00E9\u0416", "caf\xE9?"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.encode(c.text), c.bytes) << c.name;
}

TEST(String_conversions, utf8_and_local8bit_round_trip)
{
    // Each string, the empty one included, must come back byte for byte. On the local8bit line
    // this also expects the test's locale to carry these non-ASCII bytes unchanged.
    for (std::string const& s : {""s, "plain"s, "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0"s,
                                "\xE5\x9C\xB0\xE5\x9B\xBE \xF0\x9F\x98\x80"s}) {
        EXPECT_EQ(to_utf8(from_utf8(s)), s);
        EXPECT_EQ(to_local8bit(from_local8bit(s)), s);
    }
}

TEST(String_conversions, oem_keeps_the_text)
{
    EXPECT_EQ(oem(""), "");
    // High bytes, too, pass through oem untouched.
    EXPECT_EQ(oem("Map \xD0\x96"), "Map \xD0\x96");
}

}

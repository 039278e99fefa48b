/*
 * Checks the conversions between QString and narrow or wide standard strings. Decoders must stop
 * at the first NUL, while encoders keep embedded NULs. Each encoding must map sample text as
 * expected. str must copy a byte array byte for byte. Wide strings must hold whole characters.
 */
#include <tovrik_qt/Conversions.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tovrik::Qt;
using namespace std::string_literals;

TEST(Qt_conversions, every_decoder_stops_at_the_first_nul)
{
    std::vector<std::function<QString(std::string const&)>> const decoders = {
        from_utf8, from_latin1, from_local8bit, from_ascii};
    for (auto const& decode : decoders)
        EXPECT_EQ(decode("ab\0cd"s), QStringLiteral("ab"));
}

TEST(Qt_conversions, every_encoder_keeps_embedded_nuls)
{
    std::vector<std::function<std::string(QString const&)>> const encoders = {
        to_utf8, to_latin1, to_local8bit, to_ascii};
    // The explicit length of 5 keeps the NUL inside the QString.
    QString const text = QString::fromUtf8("ab\0cd", 5);
    for (auto const& encode : encoders)
        EXPECT_EQ(encode(text), "ab\0cd"s);
}

TEST(Qt_conversions, known_encodings)
{
    QString const cafe = QString::fromUtf8("caf\xC3\xA9 \xD0\x96");
    EXPECT_EQ(from_utf8("caf\xC3\xA9 \xD0\x96"), cafe);
    EXPECT_EQ(from_latin1("caf\xE9"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(from_ascii("caf\xE9"), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(to_utf8(cafe), "caf\xC3\xA9 \xD0\x96");
    // A character that the target encoding lacks is expected to come out as '?'.
    EXPECT_EQ(to_latin1(cafe), "caf\xE9 ?");
    EXPECT_EQ(to_ascii(cafe), "caf\xE9 ?");
    // The local 8-bit encoding depends on the system, so only the round trip is checked.
    EXPECT_EQ(from_local8bit(to_local8bit(cafe)), cafe);
}

TEST(Qt_conversions, str_keeps_every_byte)
{
    EXPECT_EQ(str(QByteArray("a\0\xFF" "b", 4)), "a\0\xFF" "b"s);
    EXPECT_EQ(str(QByteArray()), "");
}

TEST(Qt_conversions, wide_strings_keep_characters_not_utf16_units)
{
    struct Case
    {
        char const* name;
        QString text;
        std::wstring wide;
    };
    std::vector<Case> const cases = {
        {"ascii", QStringLiteral("Map 7"), L"Map 7"},
        {"cyrillic", QString::fromUtf8("\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0"), L"\u041A\u0430\u0440\u0442\u0430"},
        {"outside the BMP", QString::fromUtf8("x\xF0\x9F\x98\x80y"), L"x\U0001F600y"},
        {"embedded nul", QString::fromUtf8("a\0b", 3), L"a\0b"s},
        {"empty", QString(), L""},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(wstr(c.text), c.wide) << c.name;
        EXPECT_EQ(qstr(c.wide), c.text) << c.name;
    }
}

}

/*
 * Checks one text at version 4: "abc" writes its length 3 as two little-endian bytes, then each
 * UTF-16 unit as two bytes.
 */
#include <engine/Model/Value_coding.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

using korvane_test::from_hex;
using korvane_test::save_bytes;

TEST(Value_coding_smoke, text_abc_is_length_then_utf16_units)
{
    auto const bytes = save_bytes([](auto& ar) { Korvane::ovyx_save(ar, QString("abc"), 4u); });
    EXPECT_EQ(bytes, from_hex("03 00 61 00 62 00 63 00"));
}

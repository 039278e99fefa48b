/*
 * Tests erase_illegal, which removes forbidden characters from a wide name in place, and
 * erase_illegal_copy, which returns an edited copy.
 */
#include <tovrik/Filesystem/File_names.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tovrik::Filesystem;

TEST(Erase_illegal, removes_only_the_nine_forbidden_characters)
{
    struct Case
    {
        std::wstring name;
        std::wstring legal;
    };
    std::vector<Case> const cases = {
        {L"a/b:c*d?.map", L"abcd.map"},
        {L"my map.map", L"my map.map"},
        {L"\\/:*?\"<>|", L""},
        {L"<<x>>||y", L"xy"},
        {L"\u041A\u0430\u0440\u0442\u0430\t\U0001F600.map", L"\u041A\u0430\u0440\u0442\u0430\t\U0001F600.map"},
        {L"", L""},
    };
    for (auto const& c : cases) {
        std::wstring name = c.name;
        erase_illegal(name);
        EXPECT_EQ(name, c.legal);
    }
}

TEST(Erase_illegal, copy_leaves_the_original)
{
    std::wstring const name = L"a?b";
    EXPECT_EQ(erase_illegal_copy(name), L"ab");
    EXPECT_EQ(name, L"a?b");
}

}

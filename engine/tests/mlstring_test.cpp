/*
 * Checks MLString, a text keyed by integer language id, through its equality, entry handling and
 * copying. Absent, null and empty texts all compare alike. An empty text set by SetString still
 * counts as an entry for IsEmpty and GetString.
 */
#include <engine/Model/MLString.h>
#include <engine/tests/support/Value_coding_helpers.h>

#include <gtest/gtest.h>

using Korvane::MLString;
using korvane_test::ml;

TEST(MLString, equal_when_every_language_reads_the_same)
{
    struct Case {
        char const* name;
        MLString left;
        MLString right;
        bool equal;
    };
    // Each case is checked both ways and through != as well, so the table also fixes that equality
    // is symmetric and that != is its exact negation. Example: {1:"a"} against {1:"a", 2:""} is
    // equal because the extra text is empty.
    std::vector<Case> const cases = {
        {"both without entries", MLString(), MLString(), true},
        {"an empty text equals no entry", ml({{3, ""}}), MLString(), true},
        {"a null text equals an empty one", ml({{1, QString()}}), ml({{1, ""}}), true},
        {"an extra non-empty text", ml({{1, "a"}}), ml({{1, "a"}, {2, "b"}}), false},
        {"an extra empty text", ml({{1, "a"}}), ml({{1, "a"}, {2, ""}}), true},
        {"the same text under another id", ml({{1, "a"}}), ml({{2, "a"}}), false},
        {"different texts", ml({{1, "a"}, {2, "b"}}), ml({{1, "a"}, {2, "c"}}), false},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        EXPECT_EQ(c.right == c.left, c.equal) << c.name;
        EXPECT_EQ(c.left != c.right, !c.equal) << c.name;
    }
}

TEST(MLString, an_empty_text_is_an_entry)
{
    MLString string;
    EXPECT_TRUE(string.IsEmpty());
    // A missing id gives a null QString, unlike the empty but non-null text read back after
    // SetString.
    EXPECT_TRUE(string.GetString(3).isNull());
    string.SetString(3, "");
    EXPECT_FALSE(string.IsEmpty());
    EXPECT_TRUE(string.GetString(3).isEmpty());
    EXPECT_FALSE(string.GetString(3).isNull());
    string.RemoveString(3);
    EXPECT_TRUE(string.IsEmpty());
}

TEST(MLString, removing_what_is_absent_changes_nothing)
{
    MLString string = ml({{1, "a"}});
    string.RemoveString(2);
    EXPECT_EQ(string.GetString(1), "a");
    // Clear is called twice to show that clearing an already empty string is allowed and leaves it
    // empty.
    string.Clear();
    EXPECT_TRUE(string.IsEmpty());
    string.Clear();
    EXPECT_TRUE(string.IsEmpty());
}

TEST(MLString, set_string_copy_leaves_its_source_alone)
{
    MLString const source = ml({{1, "a"}, {2, "b"}});
    MLString const copy = Korvane::SetStringCopy(source, 1, "c");
    EXPECT_EQ(copy.GetString(1), "c");
    EXPECT_EQ(copy.GetString(2), "b");
    EXPECT_EQ(source.GetString(1), "a");

    // Assigning and then changing the target must leave copy as it was, so assignment gives an
    // independent value.
    MLString assigned;
    assigned = copy;
    assigned.SetString(2, "changed");
    EXPECT_EQ(copy.GetString(2), "b");
}

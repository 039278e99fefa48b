/*
 * Tests RichTextBuilder, which gathers pieces of text, each with its own RichTextFormat, and
 * yields QTextDocument HTML from text(). Format setters and the builder's insert and endl return
 * their object, so calls chain. Every check looks only at the body through body(). The weight
 * cases pin the mapping: values up to 99 are read on the old 0 to 99 scale, so 63 becomes 600 and
 * 99 becomes 900, while larger values such as 650 pass through unchanged as CSS weights.
 */
#include <tovrik_qt/RichTextBuilder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QRegularExpression>
#include <QTextDocument>

#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Tovrik::Qt::RichTextBuilder;
using Tovrik::Qt::RichTextFormat;

// The body's paragraphs, without the document's head.
std::string body(RichTextBuilder const& builder)
{
    QString const text = builder.text();
    // Cuts the text from the first paragraph tag, so the document head stays out of the substring
    // matches.
    return text.mid(text.indexOf("<p")).toStdString();
}

TEST(RichTextBuilder, empty_builder_gives_the_html_of_an_empty_document)
{
    RichTextBuilder const builder;
    EXPECT_EQ(builder.text(), QTextDocument().toHtml());
}

TEST(RichTextBuilder, a_format_applies_to_its_own_piece_only)
{
    RichTextBuilder builder;
    builder.insert("Bold", RichTextFormat().weight(75)).insert("Plain");
    // The span closes before "Plain", so the bold format does not carry over to the next insert.
    EXPECT_THAT(body(builder), HasSubstr("<span style=\" font-weight:700;\">Bold</span>Plain</p>"));
}

TEST(RichTextBuilder, each_named_argument_sets_its_property)
{
    struct Case
    {
        char const* name;
        RichTextFormat format;
        char const* style;
    };
    std::vector<Case> const cases = {
        {"family", RichTextFormat().family("Courier"), "font-family:'Courier';"},
        {"point size", RichTextFormat().point_size(14.5), "font-size:14.5pt;"},
        {"bold", RichTextFormat().weight(75), "font-weight:700;"},
        {"black", RichTextFormat().weight(87), "font-weight:900;"},
        {"demibold", RichTextFormat().weight(63), "font-weight:600;"},
        {"light", RichTextFormat().weight(25), "font-weight:300;"},
        {"classic 99", RichTextFormat().weight(99), "font-weight:900;"},
        {"Qt 6 thin", RichTextFormat().weight(QFont::Thin), "font-weight:100;"},
        {"Qt 6 medium", RichTextFormat().weight(QFont::Medium), "font-weight:500;"},
        {"Qt 6 bold", RichTextFormat().weight(QFont::Bold), "font-weight:700;"},
        {"Qt 6 black", RichTextFormat().weight(QFont::Black), "font-weight:900;"},
        {"Qt 6 weight between the names", RichTextFormat().weight(650), "font-weight:650;"},
        {"italic", RichTextFormat().italic(true), "font-style:italic;"},
        {"strike out", RichTextFormat().strike_out(true), "text-decoration: line-through;"},
        {"underline", RichTextFormat().underline(true), "text-decoration: underline;"},
        {"foreground", RichTextFormat().foreground(QColor(255, 0, 0)), "color:#ff0000;"},
        {"background", RichTextFormat().background(QColor(0, 0, 255)), "background-color:#0000ff;"},
    };
    for (auto const& c : cases) {
        RichTextBuilder builder;
        builder.insert("piece", c.format);
        EXPECT_THAT(body(builder), HasSubstr(c.style)) << c.name;
    }
}

TEST(RichTextBuilder, arguments_combine_in_any_order)
{
    RichTextBuilder builder;
    builder.insert("x", RichTextFormat().underline(true).family("Courier").italic(true).weight(75));
    // Properties come out in a fixed order (family, weight, style, decoration), no matter the
    // order of the setter calls.
    EXPECT_THAT(body(builder), HasSubstr("<span style=\" font-family:'Courier'; font-weight:700; "
                                         "font-style:italic; text-decoration: underline;\">x</span>"));
}

TEST(RichTextBuilder, endl_starts_a_new_paragraph)
{
    RichTextBuilder builder;
    builder.insert("first", RichTextFormat().italic(true)).endl().insert("second");
    std::string const text = body(builder);
    EXPECT_THAT(text, HasSubstr(">first</span></p>"));
    EXPECT_THAT(text, HasSubstr(">second</p>"));
    // endl closes the paragraph rather than inserting a line break inside it.
    EXPECT_THAT(text, Not(HasSubstr("<br")));
}

TEST(RichTextBuilder, markup_in_a_text_is_escaped)
{
    RichTextBuilder builder;
    builder.insert("<b>a & b</b>");
    // The text is inserted as plain text, so its markup shows as entities instead of being parsed
    // as tags.
    EXPECT_THAT(body(builder), HasSubstr("&lt;b&gt;a &amp; b&lt;/b&gt;"));
    EXPECT_THAT(body(builder), Not(HasSubstr("<b>")));
}

}

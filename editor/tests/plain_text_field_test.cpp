/*
 * Checks the pair fill_plain_text and read_plain_text on a QTextEdit. A field that has not been
 * edited gives back the exact string it was filled with, even characters its document would
 * change. After an edit, the text is read from the document instead. There, paragraph breaks come
 * back as line feeds, while no-break spaces and line separators survive. Refilling, clearing and a
 * field filled without fill_plain_text are covered as well.
 */
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace {

struct Text_case {
    char const* name;
    QString text;
};

// Includes carriage returns and a paragraph separator. The edit test below shows the document
// turning these into line feeds, so only an untouched field can give them back as they were.
std::vector<Text_case> const texts = {
    {"empty", QString()},
    {"plain", QStringLiteral("A castle by the sea")},
    {"markup stays text", QStringLiteral("<b>bold</b> &amp; <i>")},
    {"line feeds", QStringLiteral("one\ntwo\n\nfour\n")},
    {"no-break space", QStringLiteral("10\u00a0000 gold")},
    {"line separator", QStringLiteral("first\u2028second")},
    {"carriage returns", QStringLiteral("a\r\nb\rc")},
    {"paragraph separator", QStringLiteral("a\u2029b")},
    {"tabs and spaces", QStringLiteral("\t two  spaces ")},
    {"non-latin", QStringLiteral("Привет, 世界 \U0001F600")},
};

TEST(Plain_text_field, an_untouched_field_gives_back_exactly_its_text)
{
    for (Text_case const& c : texts) {
        // A new field for each case, so the text remembered from an earlier fill cannot answer for
        // this one.
        QTextEdit field;
        fill_plain_text(&field, c.text);
        EXPECT_EQ(c.text, read_plain_text(&field)) << c.name;
    }
}

TEST(Plain_text_field, is_filled_as_plain_text)
{
    QTextEdit field;
    fill_plain_text(&field, QStringLiteral("<b>bold</b>"));
    // toPlainText returns the tags as literal characters, which shows the markup was not parsed
    // into formatting.
    EXPECT_EQ(QStringLiteral("<b>bold</b>"), field.toPlainText());
}

// After an edit the document is read: no-break spaces and line separators stay,
// paragraph breaks become line feeds.
TEST(Plain_text_field, an_edited_field_keeps_no_break_spaces_and_line_separators)
{
    struct Edit_case {
        char const* name;
        QString filled;
        QString typed;
        QString expected;
    };
    std::vector<Edit_case> const cases = {
        {"typed at the end", QStringLiteral("a\nb"), QStringLiteral("c"), QStringLiteral("a\nbc")},
        {"no-break space", QStringLiteral("10\u00a0000"), QStringLiteral("!"), QStringLiteral("10\u00a0000!")},
        {"line separator", QStringLiteral("x\u2028y"), QStringLiteral("z"), QStringLiteral("x\u2028yz")},
        {"carriage return became a break", QStringLiteral("a\r\nb"), QStringLiteral("c"), QStringLiteral("a\nbc")},
        {"typed a no-break space", QString(), QStringLiteral("1\u00a02"), QStringLiteral("1\u00a02")},
        {"typed a paragraph", QStringLiteral("a"), QStringLiteral("\u2029b"), QStringLiteral("a\nb")},
    };
    // Each case fills a new field and then appends the typed text at the very end. An empty filled
    // string tests typing into a field that was filled with nothing.
    for (Edit_case const& c : cases) {
        QTextEdit field;
        fill_plain_text(&field, c.filled);
        QTextCursor cursor(field.document());
        // insertText on this cursor is a real edit of the document, as typing would be. From here
        // on, reading must take the document's text.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(c.typed);
        EXPECT_EQ(c.expected, read_plain_text(&field)) << c.name;
    }
}

TEST(Plain_text_field, a_field_refilled_or_cleared_gives_its_new_text)
{
    QTextEdit field;
    fill_plain_text(&field, QStringLiteral("a\r\nb"));
    fill_plain_text(&field, QStringLiteral("c\rd"));
    // The second fill replaces the remembered text, so its own carriage return comes back exactly
    // and the first fill's "\r\n" is gone.
    EXPECT_EQ(QStringLiteral("c\rd"), read_plain_text(&field));
    field.clear();
    // Clearing gives an empty string, not the text last filled.
    EXPECT_EQ(QString(), read_plain_text(&field));
    QTextEdit never_filled;
    // This field never went through fill_plain_text, so it is read from its document, which keeps
    // the no-break space.
    never_filled.setPlainText(QStringLiteral("p\u00a0q"));
    EXPECT_EQ(QStringLiteral("p\u00a0q"), read_plain_text(&never_filled));
}

// An edit undone gives back the document's text, which for a carriage return is
// no longer the same text: the field has been edited.
TEST(Plain_text_field, an_edit_counts_even_when_undone)
{
    QTextEdit field;
    fill_plain_text(&field, QStringLiteral("a\u00a0b"));
    QTextCursor cursor(field.document());
    // The cursor starts at position 0, so "x" goes in front. The undo removes it again, but the
    // field still counts as edited.
    cursor.insertText(QStringLiteral("x"));
    field.undo();
    // The no-break space survives the document, so the document's text after the undo equals the
    // filled text.
    EXPECT_EQ(QStringLiteral("a\u00a0b"), read_plain_text(&field));
}

}

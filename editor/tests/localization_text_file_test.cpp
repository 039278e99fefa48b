/*
 * Checks how one language's texts are written to and read from a plain text file.
 * write_localization_text writes one UTF-8 line per row. read_localization_text fills the rows in
 * order from the lines and returns an empty string on success, or a message naming the file on
 * refusal. Helpers make rows holding one text in one language, run both functions over an
 * in-memory QBuffer and read the texts back. The cases cover line breaks and their escapes,
 * carriage returns, byte-order marks, malformed UTF-8, the line length limit, devices that never
 * end, and writing then reading the same texts.
 */
#include <editor/Src/View/Standard/Form/Form_localization/Localization_text_file.h>

#include <gtest/gtest.h>

#include <QBuffer>

#include <utility>
#include <vector>

namespace {

// Two distinct language indexes. Texts are written from english and read into german, so a round
// trip cannot pass by leaving a text where it was.
constexpr int english = 0;
constexpr int german = 2;

// Makes one row per text. A null QString leaves its row with no entry, which export writes as an
// empty line, the same as an empty text.
std::vector<Localization_row> rows_with(std::vector<QString> const& texts, int language)
{
    std::vector<Localization_row> rows(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].isNull())
            rows[i].text.SetString(language, texts[i]);
    return rows;
}

// Writes into the buffer's own byte array. A failed write counts as a test failure, but the bytes
// written so far are still returned.
QByteArray exported(std::vector<Localization_row> const& rows, int language)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(write_localization_text(buffer, rows, language));
    return buffer.data();
}

// Takes the bytes by value because QBuffer needs a pointer to an array it may modify.
// "Deutsch.txt" serves only as the name shown in messages.
QString imported(QByteArray bytes, std::vector<Localization_row>& rows, int language)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return read_localization_text(buffer, QStringLiteral("Deutsch.txt"), rows, language);
}

// Returns the texts of one language in row order.
std::vector<QString> texts_of(std::vector<Localization_row> const& rows, int language)
{
    std::vector<QString> texts;
    for (Localization_row const& row : rows)
        texts.push_back(row.text.GetString(language));
    return texts;
}

struct Export_case {
    // A label shown with a failure.
    char const* name;
    QString text;
    // The exact bytes expected for the one row, line feed included.
    QByteArray line;
};

TEST(Localization_text_file, writes_one_line_per_text_byte_for_byte)
{
    // A line break becomes the two characters backslash and n. A lone carriage return is dropped,
    // so "a\r\nb\rc" gives one escaped break, then "bc". A literal backslash-n and a real break
    // are written alike.
    std::vector<Export_case> const cases = {
        {"line break", QStringLiteral("a\nb"), QByteArray("a\\nb\n")},
        {"empty", QStringLiteral(""), QByteArray("\n")},
        {"no entry", QString(), QByteArray("\n")},
        {"literal backslash-n", QStringLiteral("a\\nb"), QByteArray("a\\nb\n")},
        {"backslash alone", QStringLiteral("c:\\x"), QByteArray("c:\\x\n")},
        {"Cyrillic", QStringLiteral("Замок"), QByteArray("\xD0\x97\xD0\xB0\xD0\xBC\xD0\xBE\xD0\xBA\n")},
        {"carriage returns", QStringLiteral("a\r\nb\rc"), QByteArray("a\\nbc\n")},
        {"markup and no-break space", QStringLiteral("<b>x</b>\u00a0:"), QByteArray("<b>x</b>\xC2\xA0:\n")},
    };
    for (Export_case const& c : cases)
        EXPECT_EQ(c.line, exported(rows_with({c.text}, english), english)) << c.name;
}

TEST(Localization_text_file, writes_rows_in_order_and_nothing_for_no_rows)
{
    // A row with no entry still gives its own empty line, so the file has as many lines as there
    // are rows.
    EXPECT_EQ(QByteArray("one\n\ntwo\n"),
              exported(rows_with({QStringLiteral("one"), QString(), QStringLiteral("two")}, english), english));
    // No rows give no bytes, not even a line feed.
    EXPECT_EQ(QByteArray(), exported({}, english));
}

TEST(Localization_text_file, reports_a_refused_write)
{
    QBuffer buffer;
    // Opened read-only, the buffer refuses writes, and the function reports the refusal with
    // false.
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(write_localization_text(buffer, rows_with({QStringLiteral("x")}, english), english));
}

struct Import_case {
    char const* name;
    QByteArray bytes;
    std::vector<QString> expected; // null: the row kept its text
};

TEST(Localization_text_file, reads_lines_into_the_rows_in_order)
{
    // Every case starts from three rows holding "kept" in German, so a row the file did not reach
    // still reads "kept".
    QString const kept = QStringLiteral("kept");
    // In "more lines" only the first three lines are read, so the invalid byte on the fifth line
    // does not refuse the file. A byte-order mark is dropped only at the start of the file.
    std::vector<Import_case> const cases = {
        {"line feeds", QByteArray("a\nb\nc\n"), {"a", "b", "c"}},
        {"CR LF", QByteArray("a\r\nb\r\nc\r\n"), {"a", "b", "c"}},
        {"no final line feed", QByteArray("a\nb\nc"), {"a", "b", "c"}},
        {"fewer lines", QByteArray("a\n"), {"a", kept, kept}},
        {"more lines", QByteArray("a\nb\nc\nd\n\xFF\n"), {"a", "b", "c"}},
        {"empty file", QByteArray(), {kept, kept, kept}},
        {"empty line", QByteArray("\nb\n"), {"", "b", kept}},
        {"escaped break", QByteArray("a\\nb\n"), {"a\nb", kept, kept}},
        {"lone carriage return", QByteArray("a\rb\n"), {"ab", kept, kept}},
        {"byte-order mark", QByteArray("\xEF\xBB\xBF" "a\nb\n"), {"a", "b", kept}},
        {"Cyrillic", QByteArray("\xD0\x97\xD0\xB0\xD0\xBC\xD0\xBE\xD0\xBA\n"), {QStringLiteral("Замок"), kept, kept}},
    };
    for (Import_case const& c : cases) {
        std::vector<Localization_row> rows = rows_with({kept, kept, kept}, german);
        // An empty string means the import succeeded.
        EXPECT_EQ(QString(), imported(c.bytes, rows, german)) << c.name;
        std::vector<QString> const texts = texts_of(rows, german);
        EXPECT_EQ(c.expected, texts) << c.name;
        // An empty line stores an empty text, not a missing one.
        for (QString const& text : texts)
            EXPECT_FALSE(text.isNull()) << c.name;
    }
}

struct Refused_case {
    char const* name;
    QByteArray bytes;
    QString message;
};

TEST(Localization_text_file, refuses_a_malformed_file_whole)
{
    // One character over the 65535 limit, which is counted without the line feed.
    QByteArray const long_line = QByteArray(65536, 'x') + '\n';
    QByteArray const longest_line = QByteArray(65535, 'x') + '\n';
    // A refusal names the first bad line, counting from 1, and leaves every row as it was, even
    // rows whose lines were valid. The UTF-16 case gives an explicit length of 6 because its bytes
    // include zeros that would otherwise end the literal.
    std::vector<Refused_case> const cases = {
        {"invalid UTF-8", QByteArray("a\nb\xC3\x28\nc\n"),
         QStringLiteral("Cannot import Deutsch.txt: line 2 is not valid UTF-8.")},
        {"UTF-16 with a byte-order mark", QByteArray("\xFF\xFE" "a\0\n\0", 6),
         QStringLiteral("Cannot import Deutsch.txt: line 1 is not valid UTF-8.")},
        {"overlong encoding", QByteArray("a\nb\n\xC0\xAF\n"),
         QStringLiteral("Cannot import Deutsch.txt: line 3 is not valid UTF-8.")},
        {"sequence cut by the line end", QByteArray("a\xC3\nb\n"),
         QStringLiteral("Cannot import Deutsch.txt: line 1 is not valid UTF-8.")},
        {"too long", "a\n" + long_line,
         QStringLiteral("Cannot import Deutsch.txt: line 2 is longer than 65535 characters.")},
    };
    for (Refused_case const& c : cases) {
        std::vector<Localization_row> rows = rows_with({"one", "two", "three"}, german);
        EXPECT_EQ(c.message, imported(c.bytes, rows, german)) << c.name;
        EXPECT_EQ((std::vector<QString>{"one", "two", "three"}), texts_of(rows, german)) << c.name;
    }
    // The limit is on the text: 65,535 units pass, and escaped breaks count once.
    std::vector<Localization_row> rows = rows_with({"one"}, german);
    // Exactly 65535 characters and a line feed are accepted.
    EXPECT_EQ(QString(), imported(longest_line, rows, german));
    EXPECT_EQ(65535, rows[0].text.GetString(german).size());
    // 40000 escaped breaks make 80000 bytes on one line with no line feed. That is over the limit
    // in bytes, but the text is 40000 characters, so the check applies to the decoded text.
    QByteArray breaks;
    for (int i = 0; i < 40000; ++i)
        breaks += "\\n";
    EXPECT_EQ(QString(), imported(breaks, rows, german));
    EXPECT_EQ(40000, rows[0].text.GetString(german).size());
}

// A device that never ends, repeating its pattern, and counts what was taken from it.
class Endless_device : public QIODevice {
public:
    // Stands in for a file without end. The device is opened read-only here, so it is ready for
    // reading at once.
    explicit Endless_device(QByteArray pattern)
        : pattern(std::move(pattern))
    {
        open(QIODevice::ReadOnly);
    }

    // A sequential device has no size, so the reader cannot stop at an end it knows in advance.
    bool isSequential() const override { return true; }
    // The running total of bytes handed out so far.
    qint64 taken = 0;

protected:
    qint64 readData(char* data, qint64 size) override
    {
        for (qint64 i = 0; i < size; ++i)
            data[i] = pattern[int((taken + i) % pattern.size())];
        taken += size;
        return size;
    }
    // Writes are refused with -1.
    qint64 writeData(char const*, qint64) override { return -1; }

private:
    QByteArray pattern;
};

TEST(Localization_text_file, reads_no_further_than_the_rows_need)
{
    std::vector<Localization_row> rows = rows_with({"one", "two", "three"}, german);
    Endless_device lines(QByteArray("line\n"));
    // Three rows take three lines, and reading then stops.
    EXPECT_EQ(QString(), read_localization_text(lines, QStringLiteral("video.mkv"), rows, german));
    EXPECT_EQ((std::vector<QString>{"line", "line", "line"}), texts_of(rows, german));
    // The bound of one mebibyte leaves room for reading ahead, but fails a reader that goes on to
    // the end.
    EXPECT_LT(lines.taken, 1 << 20);

    // One endless line (a picture, a video) is refused long before its end.
    Endless_device bytes(QByteArray("\x89PNG\xC3\xA9", 6));
    EXPECT_EQ(QStringLiteral("Cannot import video.mkv: line 1 is longer than 65535 characters."),
              read_localization_text(bytes, QStringLiteral("video.mkv"), rows, german));
    EXPECT_LT(bytes.taken, 1 << 20);
    // The rows still hold the texts from the first import.
    EXPECT_EQ((std::vector<QString>{"line", "line", "line"}), texts_of(rows, german));
}

// Exported from English and imported into German, each text comes back unchanged: Cyrillic, a
// no-break space with markup, a line break, an empty text and a lone backslash.
TEST(Localization_text_file, gives_back_what_it_wrote)
{
    std::vector<QString> const texts = {QStringLiteral("Замок у моря"), QStringLiteral("Château\u00a0: <b>x</b>"),
                                        QStringLiteral("two\nlines"), QStringLiteral(""), QStringLiteral("c:\\x")};
    std::vector<Localization_row> rows = rows_with(texts, english);
    QByteArray const bytes = exported(rows, english);
    EXPECT_EQ(QString(), imported(bytes, rows, german));
    EXPECT_EQ(texts, texts_of(rows, german));
}

// The first text begins with U+FEFF, so the writer puts a mark of its own before it. The reader
// strips only that first mark, so every text keeps its own. Marks at the start of later lines are
// read as text.
TEST(Localization_text_file, a_first_text_that_begins_with_a_byte_order_mark_keeps_it)
{
    QChar const mark(0xFEFF);
    std::vector<QString> const texts = {QString(mark) + "first", QString(mark) + "second", QString(mark)};
    std::vector<Localization_row> rows = rows_with(texts, english);
    QByteArray const bytes = exported(rows, english);
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "first\n\xEF\xBB\xBF" "second\n\xEF\xBB\xBF\n"));
    EXPECT_EQ(QString(), imported(bytes, rows, german));
    EXPECT_EQ(texts, texts_of(rows, german));
    // A file that begins with its first text writes no mark of its own.
    EXPECT_EQ(exported(rows_with({"first", QString(mark)}, english), english), QByteArray("first\n\xEF\xBB\xBF\n"));
}

} // namespace

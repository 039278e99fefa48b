/*
 * Tests Object_view_codes, which turns view ids into the references stored in records. Without a
 * Codes.xml in the folder, the reference is the id itself as a length-prefixed text of 16-bit
 * units. With one, each listed id maps to a four-byte little-endian code. Also covers ids that are
 * not plain file names, short input, and malformed XML.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Value_coding.h>
#include <engine/View/Graphic/Factory/Object_view_codes.h>
#include <engine/View/Graphic/Factory/Object_view_id.h>
#include <tests/support/Archive_bytes.h>

#include <tovrik/Filesystem/Qt_path.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlParseException>

#include <boost/archive/archive_exception.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Korvane;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::save_bytes;

// Each test gets its own temporary folder. write_codes must run before codes(), because codes()
// reads the folder anew on each call.
class View_codes : public ::testing::Test {
protected:
    void write_codes(QByteArray const& text)
    {
        QFile file(folder.filePath("Codes.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Built on each call, so it always reflects the files present at that moment.
    Object_view_codes codes() const { return Object_view_codes(Tovrik::Filesystem::from_qt_path(folder.path())); }

    QTemporaryDir folder;
};

std::string saved(Object_view_codes const& codes, QString const& id)
{
    // Writes one reference at version 4 and returns the bytes.
    return save_bytes([&](auto& ar) { codes.save(ar, id, 4); });
}

QString loaded(Object_view_codes const& codes, std::string const& bytes)
{
    QString id;
    // Also checks that the reader takes the whole reference, leaving no byte unread.
    EXPECT_EQ(load_bytes(bytes, [&](auto& ar) { id = codes.load(ar, 4); }), 0u);
    return id;
}

TEST_F(View_codes, without_codes_the_reference_is_the_id_text)
{
    auto const without = codes();
    EXPECT_TRUE(without.empty());
    std::string const bytes = saved(without, "lighthouse");
    // "0a 00" is the length, 10 units, then each letter as two bytes.
    EXPECT_EQ(bytes, from_hex("0a 00  6c 00 69 00 67 00 68 00 74 00 68 00 6f 00 75 00 73 00 65 00"));
    EXPECT_EQ(loaded(without, bytes), "lighthouse");
    EXPECT_EQ(loaded(without, saved(without, QString::fromUtf8("b\xC3\xA4ume_2"))), QString::fromUtf8("b\xC3\xA4ume_2"));
}

TEST_F(View_codes, with_codes_the_reference_is_the_i32_code_and_the_first_entry_wins)
{
    // Only Code elements count, so the View element's 8 never becomes a code. A second id with
    // code 7 gets nothing, and an entry with no Code attribute writes 0.
    write_codes(R"(<Codes>
 <Code Id="lighthouse" Code="7"/>
 <View Id="lighthouse" Code="8"/>
 <Code Id="tree" Code="7"/>
 <Code Id="rock" Code="-300"/>
 <Code Id="nothing"/>
</Codes>)");
    auto const with = codes();
    EXPECT_FALSE(with.empty());
    EXPECT_EQ(saved(with, "lighthouse"), from_hex("07 00 00 00"));
    EXPECT_EQ(loaded(with, from_hex("07 00 00 00")), "lighthouse");
    // -300 as a four-byte two's-complement value, low byte first.
    EXPECT_EQ(saved(with, "rock"), from_hex("d4 fe ff ff"));
    EXPECT_EQ(loaded(with, from_hex("d4 fe ff ff")), "rock");
    EXPECT_EQ(saved(with, "nothing"), from_hex("00 00 00 00"));
    // "tree" lost its code to the earlier "lighthouse", so it has none.
    EXPECT_THROW(saved(with, "tree"), Format_error);
    EXPECT_THROW(loaded(with, from_hex("08 00 00 00")), Format_error);
}

TEST_F(View_codes, an_id_without_code_is_refused_before_anything_is_written)
{
    write_codes(R"(<Codes><Code Id="lighthouse" Code="7"/></Codes>)");
    auto const with = codes();
    std::string const written = save_bytes([&](auto& ar) {
        // The refusal must come before any byte reaches the archive.
        EXPECT_THROW(with.save(ar, "tree", 4), Format_error);
    });
    EXPECT_TRUE(written.empty());
}

TEST_F(View_codes, ids_that_are_not_file_names_are_refused_both_ways)
{
    auto const without = codes();
    // Empty, "." and "..", paths with either slash, and an embedded NUL are all refused.
    for (QString const& id : {QString(), QString("."), QString(".."), QString("../Codes"), QString("xml/tree"),
                              QString("a\\b"), QString("tree") + QChar(0)}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_FALSE(is_safe_object_view_id(id));
        EXPECT_THROW(saved(without, id), Format_error);
        // Writes the unsafe id directly, bypassing codes.save, so the reading side is checked on
        // its own.
        std::string const bytes = save_bytes([&](auto& ar) { ovyx_save(ar, id, 4); });
        EXPECT_THROW(loaded(without, bytes), Format_error);
    }
    // Dots are refused only as a whole "." or ".." name, not as part of a name.
    EXPECT_TRUE(is_safe_object_view_id("..tree"));
    EXPECT_TRUE(is_safe_object_view_id("tree.old"));
}

TEST_F(View_codes, a_short_reference_raises_the_stream_error)
{
    write_codes(R"(<Codes><Code Id="lighthouse" Code="7"/></Codes>)");
    // A code cut to two of its four bytes, and a text of length 5 with only one unit, both raise
    // the archive's own error, not Format_error.
    EXPECT_THROW(loaded(codes(), from_hex("07 00")), boost::archive::archive_exception);
    QTemporaryDir empty;
    EXPECT_THROW(loaded(Object_view_codes(Tovrik::Filesystem::from_qt_path(empty.path())), from_hex("05 00 6c 00")),
                 boost::archive::archive_exception);
}

TEST_F(View_codes, malformed_codes_raise_the_xml_error)
{
    write_codes("<Codes><Code Id=\"lighthouse\"");
    // The codes file is parsed when codes() constructs the object, so the XML error comes from
    // there.
    EXPECT_THROW(codes(), QXmlParseException);
}

} // namespace

/*
 * Tests load() and save() for QDomDocument files. load() parses a file into the document. It
 * throws a QXmlParseException for bad XML and a file error for a path it cannot read. save()
 * writes the document in UTF-8, indented by one space per level. As the failure tests check, when
 * writing fails save() leaves an existing file untouched and no temporary file behind. The helpers
 * from File_test_support provide temporary folders, byte reads and writes, and limits such as a
 * read-only folder or a file size cap.
 */
#include <tovrik_qt/Xml_documents.h>

#include <tovrik/tests/File_test_support.h>

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QXmlParseException>

#include <fstream>
#include <string>

namespace {

using namespace Tovrik::Test;
using Tovrik::Qt::load;
using Tovrik::Qt::save;

// The fixture folder comes from the KORVANE_TEST_DATA macro, so it is fixed when the tests are
// compiled.
fs::path const data_folder(KORVANE_TEST_DATA);

QDomDocument settings_document()
{
    QDomDocument document;
    QDomElement root = document.createElement("Config");
    document.appendChild(root);
    QDomElement language = document.createElement("UILanguage");
    language.setAttribute("Id", 2);
    root.appendChild(language);
    QDomElement map = document.createElement("RecentMap");
    map.setAttribute("Path", QString::fromUtf8("/maps/\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.map"));
    language.appendChild(map);
    return document;
}

// One space per level, UTF-8 text.
std::string const settings_text =
    "<Config>\n"
    " <UILanguage Id=\"2\">\n"
    "  <RecentMap Path=\"/maps/\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.map\"/>\n"
    " </UILanguage>\n"
    "</Config>\n";

TEST(Xml_document, loads_a_well_formed_file)
{
    QDomDocument document;
    load(data_folder / "settings.xml", &document);
    EXPECT_EQ(document.documentElement().tagName(), "Config");
    EXPECT_EQ(document.documentElement().firstChildElement("AppStyle").text(), "Fusion");
    EXPECT_EQ(document.documentElement().firstChildElement("UILanguage").attribute("Id"), "0");
}

TEST(Xml_document, malformed_xml_throws_the_parse_position_naming_the_file)
{
    QDomDocument document;
    fs::path const file = data_folder / "mismatched_tag.xml";
    QString const name = QString::fromStdString(file.string());
    try {
        load(file, &document);
        FAIL() << "malformed XML was accepted";
    } catch (QXmlParseException const& error) {
        EXPECT_TRUE(error.message().startsWith(name + ": ")) << error.message().toStdString();
        EXPECT_GT(error.message().size(), name.size() + 2) << "the parser's own words follow";
        EXPECT_EQ(error.lineNumber(), 4);
        EXPECT_EQ(error.columnNumber(), 32) << "just past the mismatched end tag";
        EXPECT_TRUE(error.publicId().isEmpty());
        EXPECT_EQ(error.systemId(), name);
    }
}

TEST(Xml_document, a_missing_file_or_a_folder_throws_the_file_error_with_its_reason)
{
    Temp_folder folder;
    QDomDocument document;
    expect_file_error([&] { load(folder / "missing.xml", &document); }, folder / "missing.xml", ENOENT);
    expect_file_error([&] { load(folder.path(), &document); }, folder.path(), EISDIR);
}

TEST(Xml_document, saves_indented_by_one_space_and_loads_back)
{
    Temp_folder folder;
    fs::path const path = folder / "Config.xml";
    // The old content is longer than the new document, so any leftover tail from it would show in
    // the byte comparison below.
    write_bytes(path, "an older and much longer settings file than the new one will be, by far");

    save(path, settings_document());

    EXPECT_EQ(file_bytes(path), settings_text);
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
    QDomDocument loaded;
    load(path, &loaded);
    EXPECT_EQ(loaded.toString(1), settings_document().toString(1));
}

// The write calls this thread has made so far, as the system counts them; -1 where it
// does not.
long write_calls_of_this_thread()
{
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    long value = 0;
    // Each entry is a name followed by a number, and the entry named syscw: holds the count of
    // write system calls.
    while (counters >> name >> value) {
        if (name == "syscw:")
            return value;
    }
    return -1;
}

TEST(Xml_document, a_document_of_many_lines_is_written_in_one_write)
{
    if (write_calls_of_this_thread() < 0)
        GTEST_SKIP() << "the system does not count the writes of a thread";
    Temp_folder folder;
    QDomDocument document = settings_document();
    for (int line = 0; line < 100; ++line)
        document.documentElement().appendChild(document.createElement("RecentMap"));
    long const before = write_calls_of_this_thread();
    save(folder / "Config.xml", document);
    // Exactly one write for a document of over a hundred lines shows that save sends the whole
    // text at once rather than line by line.
    EXPECT_EQ(write_calls_of_this_thread() - before, 1);
}

TEST(Xml_document, saving_where_no_file_can_be_written_throws)
{
    Temp_folder folder;
    for (fs::path const& target : unwritable_targets(folder.path())) {
        // Each save to these targets must fail without creating the target.
        expect_file_error([&] { save(target, settings_document()); }, target);
        EXPECT_FALSE(fs::exists(target)) << target;
    }
    fs::path const kept = folder / "Config.xml";
    write_bytes(kept, settings_text);
    {
        Read_only_folder const read_only(folder.path());
        // In a read-only folder the save fails with EACCES even though the file itself exists.
        // Both the old bytes and the absence of leftover files are checked afterwards.
        expect_file_error([&] { save(kept, QDomDocument()); }, kept, EACCES);
    }
    EXPECT_EQ(file_bytes(kept), settings_text);
    EXPECT_TRUE(leftovers_beside(kept).empty());
}

TEST(Xml_document, a_write_that_fails_midway_keeps_the_old_file)
{
    Temp_folder folder;
    fs::path const path = folder / "Config.xml";
    write_bytes(path, settings_text);
    QDomDocument big = settings_document();
    big.documentElement().appendChild(big.createTextNode(QString(100000, 'x')));
    {
        // With file size capped at 16 bytes, writes past the cap fail with EFBIG, as if the disk
        // filled part way through.
        File_size_limit const disk_full(16);
        expect_file_error([&] { save(path, big); }, path, EFBIG);
        // Less than one buffer of a buffered file.
        expect_file_error([&] { save(path, settings_document()); }, path, EFBIG);
    }
    EXPECT_EQ(file_bytes(path), settings_text);
    EXPECT_EQ(entry_count(folder.path()), 1) << "no temporary file left behind";
}

TEST(Xml_document, non_ascii_names_work_under_the_c_locale)
{
    Temp_folder folder;
    // Under the C locale the non-ASCII path must still be saved, loaded and read back by the same
    // name.
    C_locale const c_locale;
    fs::path const path = folder / u8"Настройки 設定.xml";
    save(path, settings_document());
    QDomDocument loaded;
    load(path, &loaded);
    EXPECT_EQ(loaded.toString(1), settings_document().toString(1));
    EXPECT_EQ(file_bytes(path), settings_text);
}

}

// The editor's own translation catalogues: every entry of every language is finished,
// keeps what the program fills in or reads out of the text, and is answered by the
// compiled catalogue that the program installs.

#include <editor/tests/support/Qt_printers.h>

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

QString const translation_sources = QStringLiteral(KORVANE_TEST_DATA "/../../translations");
QString const compiled_catalogues = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization");

// One language under test; iso picks the catalogue files and names the test instance.
struct Language
{
    char const* iso;
    // How many plural forms the language has in Qt's rules.
    int plural_forms;
    // A count for each plural form, in the order of the forms.
    std::vector<int> counts;
};

// Lets gtest print a failing parameter as its ISO code.
std::ostream& operator<<(std::ostream& out, Language const& language)
{
    return out << language.iso;
}

// One message element of a .ts file, together with the name of the context it sits in.
struct Entry
{
    QString context;
    QString source;
    // Read from the message's comment element, which is what Qt's translate() takes as the
    // disambiguation.
    QString disambiguation;
    bool numerus = false;
    // "type" of the translation element; empty when finished.
    QString state;
    // One text, or one per plural form.
    QStringList translations;

    // Used in scoped traces, so a failure names the message it came from.
    std::string name() const { return (context + " / " + source).toStdString(); }
};

// Reads editor_<iso>.ts with QDom. Failing to open or parse is recorded without stopping and
// leaves no entries, which the size checks in the tests then catch.
std::vector<Entry> read_entries(QString const& iso)
{
    QFile file(translation_sources + "/editor_" + iso + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QDomDocument document;
    EXPECT_TRUE(document.setContent(&file)) << file.fileName().toStdString();
    std::vector<Entry> entries;
    QDomNodeList const contexts = document.elementsByTagName("context");
    for (int c = 0; c < contexts.size(); ++c) {
        QDomElement const context = contexts.at(c).toElement();
        QString const name = context.firstChildElement("name").text();
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message")) {
            Entry entry;
            entry.context = name;
            entry.source = message.firstChildElement("source").text();
            entry.disambiguation = message.firstChildElement("comment").text();
            entry.numerus = message.attribute("numerus") == "yes";
            QDomElement const translation = message.firstChildElement("translation");
            // The type attribute is absent, so empty, on a finished translation; Qt's tools set
            // values such as unfinished there.
            entry.state = translation.attribute("type");
            // A plural message holds one numerusform element per form; any other holds its text
            // directly in the translation element.
            if (entry.numerus) {
                for (QDomElement form = translation.firstChildElement("numerusform"); !form.isNull();
                     form = form.nextSiblingElement("numerusform"))
                    entry.translations << form.text();
            } else {
                entry.translations << translation.text();
            }
            entries.push_back(entry);
        }
    }
    return entries;
}

// %1 .. %99 and %n, each as often as it occurs, in order of their names.
QStringList placeholders(QString const& text)
{
    // Static, so the pattern is compiled once. Sorting lets a translation reorder its
    // placeholders: "%2 of %1" and "%1 de %2" both give %1, %2.
    static QRegularExpression const placeholder(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (QRegularExpressionMatch const& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// Mnemonic markers: a single '&' before a character; "&&" shows one ampersand.
int accelerators(QString const& text)
{
    int count = 0;
    // i + 1 stops before the last character, so a lone trailing '&' counts nothing. After any '&'
    // the next character is skipped, so in "&&&File" the first pair is passed over and only the
    // '&' before F counts, giving 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            ++count;
        ++i;
    }
    return count;
}

QString leading_space(QString const& text)
{
    // A text made only of whitespace is returned whole.
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace())
        ++n;
    return text.left(n);
}

QString trailing_space(QString const& text)
{
    // Same walk from the end: " foo  " gives two spaces.
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace())
        ++n;
    return text.right(n);
}

// A text that reads as keys with a modifier or as a function key, such as
// "Ctrl+Shift+Z" or "F1", is a shortcut ("Cancel" alone names a key too, but is a word).
bool is_shortcut(QString const& text)
{
    // PortableText parses English key names, so the result does not depend on the system's
    // language.
    QKeySequence const keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (keys.isEmpty())
        return false;
    for (int i = 0; i < keys.count(); ++i) {
        Qt::Key const key = keys[i].key();
        bool const function_key = key >= Qt::Key_F1 && key <= Qt::Key_F35;
        // A part that does not parse gives Key_unknown. A part without a modifier passes only if
        // it is F1 to F35. So "Ctrl+S" and "F1" pass, while "Cancel" parses to a key with no
        // modifier and fails.
        if (key == Qt::Key_unknown || (keys[i].keyboardModifiers() == Qt::NoModifier && !function_key))
            return false;
    }
    return true;
}

class Editor_translations : public ::testing::TestWithParam<Language>
{
protected:
    // Read anew for each test and language when the fixture is built.
    std::vector<Entry> const entries = read_entries(GetParam().iso);
};

TEST_P(Editor_translations, every_entry_is_finished_and_keeps_what_the_program_fills_in)
{
    // More than 400 entries guards against a file that was found but read as nearly nothing.
    ASSERT_GT(entries.size(), std::size_t(400));
    for (Entry const& entry : entries) {
        SCOPED_TRACE(entry.name());
        EXPECT_TRUE(entry.state.isEmpty()) << entry.state.toStdString();
        // ASSERT ends the test here, because comparing a wrong number of plural forms below would
        // only add confusing failures.
        ASSERT_EQ(entry.translations.size(), entry.numerus ? GetParam().plural_forms : 1);
        bool const shortcut = is_shortcut(entry.source);
        for (QString const& translation : entry.translations) {
            SCOPED_TRACE(translation.toStdString());
            EXPECT_FALSE(translation.isEmpty());
            // Every form of a plural entry must keep each placeholder, %n included, and the same
            // count of line breaks, mnemonics and surrounding whitespace as the source.
            EXPECT_EQ(placeholders(translation), placeholders(entry.source));
            EXPECT_EQ(translation.count('\n'), entry.source.count('\n'));
            EXPECT_EQ(accelerators(translation), accelerators(entry.source));
            EXPECT_EQ(leading_space(translation), leading_space(entry.source));
            EXPECT_EQ(trailing_space(translation), trailing_space(entry.source));
            // A source that parses as a shortcut must parse as one after translation too.
            if (shortcut) {
                EXPECT_TRUE(is_shortcut(translation));
            }
        }
    }
}

TEST_P(Editor_translations, every_language_has_the_entries_of_the_others)
{
    // Entries are keyed by context and source; the disambiguation is not part of the key.
    auto const keys_of = [](std::vector<Entry> const& list) {
        std::set<std::pair<QString, QString>> keys;
        for (Entry const& entry : list)
            keys.emplace(entry.context, entry.source);
        return keys;
    };
    std::set<std::pair<QString, QString>> const own = keys_of(entries);
    // Equal sizes mean no two entries of this language share a context and source.
    EXPECT_EQ(own.size(), entries.size());
    // The current language is compared with itself too, and each pair of files must hold exactly
    // the same keys.
    for (char const* other : {"ru", "de", "fr"})
        EXPECT_TRUE(keys_of(read_entries(other)) == own) << other;
}

TEST_P(Editor_translations, the_compiled_catalogue_answers_every_entry)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(compiled_catalogues + "/editor_" + GetParam().iso + ".qm"));
    ASSERT_FALSE(entries.empty());
    for (Entry const& entry : entries) {
        SCOPED_TRACE(entry.name());
        QByteArray const context = entry.context.toUtf8();
        QByteArray const source = entry.source.toUtf8();
        QByteArray const disambiguation = entry.disambiguation.toUtf8();
        // An entry without disambiguation is looked up with a null comment.
        char const* const comment = entry.disambiguation.isEmpty() ? nullptr : disambiguation.constData();
        if (!entry.numerus) {
            EXPECT_EQ(catalogue.translate(context.constData(), source.constData(), comment),
                      entry.translations.value(0));
            continue;
        }
        // Each count is one that Qt's plural rules map to the form at the same index: for Russian,
        // 1, 3 and 5 select forms 0, 1 and 2.
        std::vector<int> const& counts = GetParam().counts;
        ASSERT_EQ(entry.translations.size(), qsizetype(counts.size()));
        for (std::size_t form = 0; form < counts.size(); ++form) {
            SCOPED_TRACE(counts[form]);
            EXPECT_EQ(catalogue.translate(context.constData(), source.constData(), comment, counts[form]),
                      entry.translations.value(qsizetype(form)));
        }
    }
}

// Returns the first form of the first entry with this context and source; a missing entry fails
// the test without stopping it and yields an empty string.
QString translation_of(std::vector<Entry> const& entries, QString const& context, QString const& source)
{
    for (Entry const& entry : entries)
        if (entry.context == context && entry.source == source)
            return entry.translations.value(0);
    ADD_FAILURE() << "no entry " << context.toStdString() << " / " << source.toStdString();
    return QString();
}

// A menu item names the dialog it opens with the dialog's own title, and the item's tip
// uses the same words.
TEST_P(Editor_translations, a_command_names_its_dialog_as_the_dialog_names_itself)
{
    struct Command {
        char const* item;
        char const* tip; // null: the tip names no dialog
        char const* dialog;
        char const* title;
    };
    std::vector<Command> const commands = {
        {"Map Specifications...", "Modify map specifications", "Form_map_specifications", "Map Specifications"},
        {"About Map Editor...", nullptr, "Form_about", "About Map Editor"},
        {"Localization...", nullptr, "Form_localization", "Localization"},
    };
    for (Command const& command : commands) {
        SCOPED_TRACE(command.item);
        QString const title = translation_of(entries, command.dialog, command.title);
        QString item = translation_of(entries, "Form_main", command.item);
        // Mnemonic markers are dropped and the trailing "..." must be there to be cut, so a
        // translated item such as "&X..." reduces to "X" and must equal the dialog's title.
        item.remove('&');
        EXPECT_TRUE(item.endsWith("...")) << item.toStdString();
        item.chop(3);
        EXPECT_EQ(item, title);
        if (command.tip) {
            QString const tip = translation_of(entries, "Form_main", command.tip);
            // The tip only has to contain the title, in any letter case.
            EXPECT_TRUE(tip.contains(title, Qt::CaseInsensitive)) << tip.toStdString() << " / " << title.toStdString();
        }
    }
}

// Each language gives its number of plural forms and one count that selects each form, used by the
// compiled catalogue test.
INSTANTIATE_TEST_SUITE_P(Languages, Editor_translations,
                         ::testing::Values(Language{"ru", 3, {1, 3, 5}}, Language{"de", 2, {1, 2}},
                                           Language{"fr", 2, {1, 2}}),
                         [](::testing::TestParamInfo<Language> const& info) { return std::string(info.param.iso); });

}

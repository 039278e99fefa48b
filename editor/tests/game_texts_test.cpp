/*
 * Tests the lookup of game text translations between language codes. Each fixture copies a folder
 * of test translation files into the Localization folder of fresh settings, then calls
 * find_game_translation, translate_by_game_texts or load_game_texts on it. The fixture's
 * Game_text_cache is shared by every lookup in one test, and the tests expect a language's files
 * to be read only once per cache. The malformed cases swap in a message reporter to collect the
 * reports and expect one message naming the broken file and the place of its fault, in the
 * interface language when a translator is installed.
 */
#include <editor/Src/Game_texts.h>

#include <editor/Src/Config.h>
#include <editor/Src/Message_reporter.h>
#include <editor/tests/support/Settings_fixture.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

using namespace Editor_test;

namespace {

// Language codes as the lookups and MLString take them; the tests expect no text from or to
// unknown.
int const english = 37;
int const russian = 38;
int const german = 39;
int const french = 40;
int const unknown = 99;

// Settings whose Localization folder is a copy of a test folder.
class Game_texts_fixture : public testing::Test {
protected:
    // The files are copied before the settings are read, so that the config sees them; the copy is
    // flat and keeps each file's name.
    explicit Game_texts_fixture(std::string const& localization = "localization/ts")
    {
        fs::path const folder = settings_.root() / "editor" / "Localization";
        fs::create_directories(folder);
        for (fs::directory_iterator entry(data_file(localization)), end; entry != end; ++entry)
            fs::copy_file(entry->path(), folder / entry->path().filename());
        config_ = settings_.read();
    }

    // All lookups in one test go through cache_, so a later lookup may be served from what an
    // earlier one read.
    QString find(int from, std::string const& context, QString const& text, int to)
    {
        return find_game_translation(config_.get(), &cache_, from, context, text, to);
    }

    Settings_fixture settings_;
    std::unique_ptr<Config> config_;
    Game_text_cache cache_;
};

// One lookup: text under context, from language from to language to; an empty expected means no
// translation is found.
struct Lookup {
    char const* name;
    int from;
    std::string context;
    QString text;
    int to;
    QString expected;
};

// gtest prints a parameter through PrintTo, so a failure shows the case's name rather than the
// struct's bytes.
void PrintTo(Lookup const& lookup, std::ostream* os)
{
    *os << lookup.name;
}

class Game_text_lookup : public Game_texts_fixture, public testing::WithParamInterface<Lookup> {};

TEST_P(Game_text_lookup, finds_the_game_translation)
{
    Lookup const& c = GetParam();
    EXPECT_EQ(find(c.from, c.context, c.text, c.to), c.expected);
}

// Each instance is named after Lookup::name, so names must be unique and usable as test names. For
// example, Russian "Огненный шар" reaches German "Feuerball" through the source "Fireball".
INSTANTIATE_TEST_SUITE_P(
    Cases, Game_text_lookup,
    testing::Values(
        Lookup{"source_to_russian_first_message_wins", english, "Hero_name", "Alexander", russian, "Александр"},
        Lookup{"russian_back_to_source", russian, "Hero_name", "Александр", english, "Alexander"},
        Lookup{"same_source_other_context", english, "Town_name", "Alexander", russian, "Александрия"},
        Lookup{"keys_do_not_collide_across_contexts", english, "Town", "name_Alexander", russian, "Ловушка"},
        Lookup{"second_translation_of_a_source_leads_back_to_it", russian, "Hero_name", "Второй Александр", english, "Alexander"},
        Lookup{"unfinished_with_text_is_used", english, "Hero_name", "Unfinished but written", russian, "Начатое"},
        Lookup{"empty_translation_adds_nothing", english, "Hero_name", "Empty", russian, ""},
        Lookup{"missing_translation_adds_nothing", english, "Hero_name", "No translation element", russian, ""},
        Lookup{"first_numerus_form", english, "Town_name", "%n towns", russian, "%n город"},
        Lookup{"second_file_of_the_language", english, "Spell_name", "Fireball", russian, "Огненный шар"},
        Lookup{"decoy_files_are_not_read", english, "Spell_name", "Decoy", russian, ""},
        Lookup{"between_two_languages_through_the_source", russian, "Spell_name", "Огненный шар", german, "Feuerball"},
        Lookup{"german_to_russian", german, "Hero_name", "Alexander", russian, "Александр"},
        Lookup{"source_without_translation_in_target", russian, "Spell_name", "Только по-русски", german, ""},
        Lookup{"language_without_files", english, "Hero_name", "Alexander", french, ""},
        Lookup{"unknown_language", english, "Hero_name", "Alexander", unknown, ""},
        Lookup{"from_unknown_language", unknown, "Hero_name", "Alexander", english, ""},
        Lookup{"source_to_source", english, "Hero_name", "Anything", english, "Anything"},
        Lookup{"text_unknown_to_the_game", english, "Hero_name", "Nobody", russian, ""}),
    [](auto const& info) { return std::string(info.param.name); });

// The first lookup reads the Russian files into cache_, and the folder is then deleted. The second
// lookup can only succeed from the cache, while a fresh cache finds the folder gone and returns
// empty.
TEST_F(Game_texts_fixture, each_language_is_read_once_per_cache)
{
    EXPECT_EQ(find(english, "Hero_name", "Alexander", russian), "Александр");
    fs::remove_all(config_->localization_folder());
    EXPECT_EQ(find(english, "Spell_name", "Fireball", russian), "Огненный шар");
    Game_text_cache fresh;
    EXPECT_EQ(find_game_translation(config_.get(), &fresh, english, "Spell_name", "Fireball", russian), "");
}

// The name is given in Russian, and English and German are filled from the game texts. French has
// no files, so the test expects its stale text to end up empty.
TEST_F(Game_texts_fixture, translate_fills_every_other_language_of_the_list)
{
    Korvane::MLString name;
    name.SetString(russian, "Александр");
    name.SetString(french, "stale");
    translate_by_game_texts(config_.get(), &cache_, {english, russian, german, french}, &name, russian, "Hero_name");
    EXPECT_EQ(name.GetString(english), "Alexander");
    EXPECT_EQ(name.GetString(russian), "Александр");
    EXPECT_EQ(name.GetString(german), "Alexander");
    EXPECT_TRUE(name.GetString(french).isEmpty());
}

// translations holds the German file's two entries, and sources maps (context, translated text)
// back to the source.
TEST_F(Game_texts_fixture, load_reads_both_directions)
{
    Game_texts texts;
    load_game_texts(config_.get(), german, &texts);
    EXPECT_EQ(texts.translations.size(), 2u);
    EXPECT_EQ(texts.sources.at({"Spell_name", "Feuerball"}), "Fireball");
}

class Malformed_game_texts : public Game_texts_fixture {
protected:
    Malformed_game_texts()
        : Game_texts_fixture("localization/ts_malformed")
    {
    }
};

TEST_F(Malformed_game_texts, a_broken_file_adds_nothing_and_is_reported_once)
{
    QStringList messages;
    // The previous reporter is kept so that it can be restored before asserting.
    Message_reporter const previous = set_message_reporter([&](QWidget*, QString const& text) { messages << text; });
    // The well-formed file beside the broken one is read all the same.
    EXPECT_EQ(find(english, "Town_name", "Alexander", russian), "Александрия");
    // The Hero_name entries are only in the broken game_ru.ts, so nothing comes back.
    EXPECT_EQ(find(english, "Hero_name", "Alexander", russian), "");
    report_unreadable_game_texts(nullptr, &cache_);
    // A second lookup between the report calls must not cause the broken file to be reported
    // again: one message is expected in all.
    find(russian, "Town_name", "Александрия", english);
    report_unreadable_game_texts(nullptr, &cache_);
    set_message_reporter(previous);
    ASSERT_EQ(messages.size(), 1);
    QString const broken = QString::fromStdString((config_->localization_folder() / "game_ru.ts").string());
    EXPECT_TRUE(messages[0].startsWith("These game text files cannot be read; their texts are left empty:\n" + broken
                                       + ": "))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("(line ")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("extra_ru.ts"));
}

// How the place of a fault in a file is named in an interface language.
struct Interface_language {
    char const* iso;
    char const* line;
    char const* column;
};

void PrintTo(Interface_language const& language, std::ostream* os)
{
    *os << language.iso;
}

class Malformed_game_texts_in_translation : public Malformed_game_texts,
                                            public testing::WithParamInterface<Interface_language> {};

TEST_P(Malformed_game_texts_in_translation, the_place_of_the_fault_is_said_in_the_interface_language)
{
    QTranslator catalogue;
    // The compiled editor catalogue for the language is installed only around the report, so the
    // message is translated.
    ASSERT_TRUE(catalogue.load(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization/editor_%1.qm")
                                   .arg(QString::fromLatin1(GetParam().iso))));
    QCoreApplication::installTranslator(&catalogue);
    QStringList messages;
    Message_reporter const previous = set_message_reporter([&](QWidget*, QString const& text) { messages << text; });
    find(english, "Hero_name", "Alexander", russian);
    report_unreadable_game_texts(nullptr, &cache_);
    set_message_reporter(previous);
    QCoreApplication::removeTranslator(&catalogue);

    ASSERT_EQ(messages.size(), 1);
    // MultilineOption lets $ match at each line end, so the place "(word N, word N)" must close a
    // line of the message.
    QRegularExpression const place(QStringLiteral("\\(%1 [0-9]+, %2 [0-9]+\\)$")
                                       .arg(QString::fromUtf8(GetParam().line), QString::fromUtf8(GetParam().column)),
                                   QRegularExpression::MultilineOption);
    EXPECT_TRUE(messages[0].contains(place)) << messages[0].toStdString();
    // The English "(line " must not appear once a translation is installed.
    EXPECT_FALSE(messages[0].contains("(line ")) << messages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Malformed_game_texts_in_translation,
                         testing::Values(Interface_language{"ru", "строка", "столбец"},
                                         Interface_language{"de", "Zeile", "Spalte"},
                                         Interface_language{"fr", "ligne", "colonne"}),
                         [](auto const& info) { return std::string(info.param.iso); });

}

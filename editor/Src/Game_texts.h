#pragma once

#include <engine/Model/MLString.h>

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

class Config;
class QWidget;

// The game's own texts (town, hero, creature names and the like) in one language, read
// from the game's translation sources of the Localization folder. A key is the pair of
// context and text, so that equal texts of different contexts never meet.
struct Game_texts {
    using Key = std::pair<std::string, QString>;
    // (context, source text) to the text in this language.
    std::map<Key, QString> translations;
    // (context, text in this language) back to the source text.
    std::map<Key, QString> sources;
    // "<file> ...: <reason>" of each file of the language that could not be read, until
    // it is reported: its texts are missing from the maps above.
    std::vector<QString> unreadable;
};

// The dictionaries of the languages one command has needed so far, by language id.
using Game_text_cache = std::map<int, Game_texts>;

// The language the translation sources are written in; it has no files of its own.
constexpr int game_text_source_language = 37;

// Reads every "*_<IsoCode>.ts" file of the language (names compared ignoring case) into
// *texts. A message without a translation adds nothing; of two messages with the same
// key the first read wins. A language the settings do not know, or one without files,
// gives nothing. A file that cannot be read or is not well-formed adds nothing and is
// named in texts->unreadable with its reason; the other files are read all the same.
void load_game_texts(Config const* settings, int language, Game_texts* texts);

// The text in language to of the game text that reads text in language from, under
// context; empty when the game has none. Dictionaries are loaded into *cache on first use.
QString find_game_translation(Config const* settings, Game_text_cache* cache, int from, std::string const& context,
                              QString const& text, int to);

// Sets the text of *string in every language of languages but from to the game's
// translation of its text in from; a language without one gets an empty text.
// Shows one message over parent naming the files of the cache's dictionaries that could
// not be read and were not reported yet; then they count as reported. A command that
// reads game texts calls it once it has read them, so that it goes on with the texts it
// has and tells once what is missing.
void report_unreadable_game_texts(QWidget* parent, Game_text_cache* cache);

void translate_by_game_texts(Config const* settings, Game_text_cache* cache, std::vector<int> const& languages,
                             Korvane::MLString* string, int from, std::string const& context);

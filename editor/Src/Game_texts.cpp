/*
 * Reads the game's Qt translation sources (.ts XML) into per-language dictionaries and translates
 * texts between languages through them. A lookup goes find_game_translation, then dictionary,
 * which loads a language into the caller's cache only on its first use, then load_game_texts,
 * translation_sources, read_translation_source and parsed. Every lookup passes through the source
 * language, so any two languages meet. Files that fail to parse are only collected while texts are
 * read; report_unreadable_game_texts shows them once and empties the lists.
 */
#include <editor/Src/Game_texts.h>

#include <editor/Src/Config.h>
#include <editor/Src/Message_reporter.h>

#include <tovrik_qt/Xml_documents.h>

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QDomDocument>
#include <QXmlParseException>

namespace {

namespace fs = boost::filesystem;

bool ends_with_ignoring_case(QString const& text, QString const& end)
{
    return text.endsWith(end, Qt::CaseInsensitive);
}

std::vector<fs::path> translation_sources(fs::path const& folder, QString const& iso_code)
{
    std::vector<fs::path> files;
    // Without this check an empty code would give the suffix "_", which matches every stem that
    // ends in an underscore.
    if (iso_code.isEmpty() || !fs::is_directory(folder))
        return files;
    // For the code "de" the suffix is "_de", and because case is ignored "Towns_DE.ts" is read as
    // well.
    QString const suffix = "_" + iso_code;
    for (fs::directory_iterator entry(folder), end; entry != end; ++entry) {
        fs::path const& path = entry->path();
        // Directories and other entries that are not plain files are skipped even when their names
        // match.
        if (!fs::is_regular_file(entry->status()))
            continue;
        // The extension is also compared ignoring case, so ".TS" files count.
        if (QString::fromStdString(path.extension().string()).compare(".ts", Qt::CaseInsensitive) != 0)
            continue;
        if (ends_with_ignoring_case(QString::fromStdString(path.stem().string()), suffix))
            files.push_back(path);
    }
    return files;
}

// A plural message keeps its first form.
QString translation_of(QDomElement const& message)
{
    QDomElement const translation = message.firstChildElement("translation");
    QDomElement const numerus = translation.firstChildElement("numerusform");
    // A message without a translation element gives an empty text, which read_translation_source
    // then skips.
    return numerus.isNull() ? translation.text() : numerus.text();
}

// Parses the file whole before anything is entered, so that a broken file adds nothing.
bool parsed(fs::path const& file, QDomDocument* document, std::vector<QString>* unreadable)
{
    try {
        Tovrik::Qt::load(file, document);
        return true;
    } catch (QXmlParseException const&) {
        // Both name the file.
        unreadable->push_back(current_exception_text());
    } catch (boost::filesystem::filesystem_error const&) {
        unreadable->push_back(current_exception_text());
    }
    return false;
}

void read_translation_source(fs::path const& file, Game_texts* texts)
{
    QDomDocument document;
    // A file that fails to parse changes nothing but the unreadable list.
    if (!parsed(file, &document, &texts->unreadable))
        return;
    QDomElement const root = document.documentElement();
    for (QDomElement context = root.firstChildElement("context"); !context.isNull();
         context = context.nextSiblingElement("context")) {
        // Contexts are keyed by their Latin-1 bytes, the form in which callers pass them as
        // std::string.
        std::string const name = context.firstChildElement("name").text().toLatin1().toStdString();
        for (QDomElement message = context.firstChildElement("message"); !message.isNull();
             message = message.nextSiblingElement("message")) {
            QString const source = message.firstChildElement("source").text();
            QString const translation = translation_of(message);
            if (source.isEmpty() || translation.isEmpty())
                continue;
            texts->translations.emplace(Game_texts::Key(name, source), translation);
            // The same message fills both directions, so a text in this language can be turned
            // back into its source text and then into any other language.
            texts->sources.emplace(Game_texts::Key(name, translation), source);
        }
    }
}

Game_texts const& dictionary(Config const* settings, Game_text_cache* cache, int language)
{
    // A language is loaded at most once per cache, even when it gave nothing, so a missing or
    // broken file is not read again within the same command.
    auto const found = cache->find(language);
    if (found != cache->end())
        return found->second;
    Game_texts texts;
    load_game_texts(settings, language, &texts);
    // The returned reference stays valid because later inserts into a std::map never move existing
    // nodes.
    return cache->emplace(language, std::move(texts)).first->second;
}

QString look_up(std::map<Game_texts::Key, QString> const& texts, std::string const& context, QString const& text)
{
    auto const found = texts.find(Game_texts::Key(context, text));
    return found == texts.end() ? QString() : found->second;
}

}

void load_game_texts(Config const* settings, int language, Game_texts* texts)
{
    for (fs::path const& file :
         translation_sources(settings->localization_folder(), settings->get_language(language).iso_code))
        read_translation_source(file, texts);
}

QString find_game_translation(Config const* settings, Game_text_cache* cache, int from, std::string const& context,
                              QString const& text, int to)
{
    QString source = text;
    // When the text has no entry, source is empty, and the lookup below then finds nothing because
    // empty sources are never entered.
    if (from != game_text_source_language)
        source = look_up(dictionary(settings, cache, from).sources, context, text);
    // The source language has no files of its own, so its text is the source itself.
    if (to == game_text_source_language)
        return source;
    return look_up(dictionary(settings, cache, to).translations, context, source);
}

void report_unreadable_game_texts(QWidget* parent, Game_text_cache* cache)
{
    QStringList files;
    for (auto& [language, texts] : *cache) {
        for (QString const& file : texts.unreadable)
            files.append(file);
        // Cleared here so that a later call on the same cache does not report these files again.
        texts.unreadable.clear();
    }
    if (files.isEmpty())
        return;
    report_message(parent, QCoreApplication::translate("Form_main", "These game text files cannot be read; their "
                                                                     "texts are left empty:")
                               + QLatin1Char('\n') + files.join(QLatin1Char('\n')));
}

void translate_by_game_texts(Config const* settings, Game_text_cache* cache, std::vector<int> const& languages,
                             Korvane::MLString* string, int from, std::string const& context)
{
    // The text is read once, before the loop, and from is skipped, so the original text stays as
    // it was.
    QString const text = string->GetString(from);
    for (int language : languages) {
        if (language != from)
            string->SetString(language, find_game_translation(settings, cache, from, context, text, language));
    }
}

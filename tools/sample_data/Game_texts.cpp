/*
 * Collects game-data source texts with their contexts, keeping each (context, source) pair once in
 * first-seen order, and turns them into one translated message per text for a language through
 * translation().
 */
#include "Game_texts.h"

#include "Translations.h"

#include <algorithm>

namespace Sample_data {

void Game_texts::add(QString const& context, QString const& source)
{
    auto const same = [&](Text_source const& s) { return s.context == context && s.source == source; };
    // A repeated pair is ignored, so the first add fixes its place in the list.
    if (std::none_of(sources_.begin(), sources_.end(), same))
        sources_.push_back({context, source});
}

void Game_texts::add_all(QString const& context, std::vector<QString> const& sources)
{
    for (QString const& source : sources)
        add(context, source);
}

std::vector<Translated_message> Game_texts::translated(QString const& language) const
{
    std::vector<Translated_message> messages;
    messages.reserve(sources_.size());
    for (Text_source const& s : sources_)
        messages.push_back({s.context, s.source, translation(language, s.context, s.source)});
    return messages;
}

}

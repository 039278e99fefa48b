#pragma once

#include "Translation_file.h"

#include <QString>

#include <vector>

namespace Sample_data {

// A source text of the game data and the context it is looked up in.
struct Text_source
{
    QString context;
    QString source;
};

// The game-text translation files: sources in catalogue order, one message per
// distinct (context, source), translated from the team's tables.
class Game_texts
{
public:
    void add(QString const& context, QString const& source);
    void add_all(QString const& context, std::vector<QString> const& sources);

    std::vector<Text_source> const& sources() const { return sources_; }

    // language is "ru", "de" or "fr"; a text without a translation stays unfinished.
    std::vector<Translated_message> translated(QString const& language) const;

private:
    std::vector<Text_source> sources_;
};

}

#pragma once

#include <QString>

namespace Sample_data {

// The team's translation of a game text into "ru", "de" or "fr"; empty when the
// text has none in that language.
QString translation(QString const& language, QString const& context, QString const& source);

}

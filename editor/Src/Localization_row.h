#pragma once

#include <engine/Model/MLString.h>

#include <QString>

#include <string>

// One multi-language text of the map as the localisation dialogs see it. The main
// window builds the list and reads the texts back after the dialogs changed them.
struct Localization_row {
    QString label; // already translated
    // The game-text context of the text: empty for the map's own texts,
    // "Hero_biography" or "Town_name".
    std::string context;
    Korvane::MLString text;
};

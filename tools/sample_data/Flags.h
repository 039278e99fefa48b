#pragma once

#include <QImage>
#include <QString>

namespace Sample_data {

class Output_folder;

// The flag of a country code of the list (or "MIX") on a square canvas of that size.
QImage flag_picture(QString const& code, int size);

// Flags/<CountryCode>/{16,24,32,48}.png for every country of the language list,
// plus MIX for a language without a country.
void write_flags(Output_folder& graphic);

}

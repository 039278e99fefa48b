#pragma once

#include <QByteArray>

namespace Sample_data {

// The shipped default settings: every key the editor reads, the language list and
// the palette groups; no recent maps and no translation service.
QByteArray settings_file();

}

#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace Sample_data {

// One message of a translation source file; an empty translation is written
// unfinished.
struct Translated_message
{
    QString context;
    QString source;
    QString translation;
};

// A translation source file in the form lrelease reads, contexts in the order their
// first message comes, messages in list order.
QByteArray translation_file(QString const& language, std::vector<Translated_message> const& messages);

}

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Sample_data {

// A group of the editor's object palette, in the order the settings list them.
struct Palette_group
{
    QString name;
    QString status_tip;
    QString icon;
    QStringList view_ids;
};

std::vector<Palette_group> const& palette_groups();

}

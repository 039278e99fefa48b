#pragma once

#include <QIcon>
#include <QString>

#include <string>
#include <vector>

// One group of the object palette: the views it offers, in the order the settings list them.
struct Object_view_group {
    std::string name; // UTF-8; a translation key of the context "Object_view_group"
    std::string status_tip; // UTF-8; likewise
    QString icon_path; // a resource path
    QIcon icon() const { return QIcon(icon_path); }
    std::vector<QString> view_ids;
};

#pragma once

#include "View_spec.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <map>
#include <vector>

namespace Sample_data {

class Output_folder;

// The own set's object views and the pictures they cut their pieces from: the
// view table, the templates that fill each view's animations, and Obstacles.xml.
class Object_catalogue
{
public:
    Object_catalogue();

    std::vector<View_spec> const& views() const { return views_; }
    View_spec const& view(QString const& id) const;
    // Picture path relative to the graphics root -> picture as written.
    std::map<QString, QImage> const& pictures() const { return pictures_; }

    // Frame 0 of the static animation for the given picture parameters (name ->
    // value; a missing one takes its default), composed the way the engine does.
    QImage static_frame(View_spec const& view, QHash<QString, QString> const& values) const;

    // Ovyx/xml/<id>.xml, Ovyx/objects/..., Ovyx/Obstacles.xml.
    void write(Output_folder& graphic) const;

    static QByteArray obstacles_file();

private:
    QImage const& keyed(QString const& path, bool mirror) const;

    std::vector<View_spec> views_;
    std::map<QString, QImage> pictures_;
    mutable std::map<std::pair<QString, bool>, QImage> prepared_;
};

}

#ifndef KORVANE_DEPENDENCY_MANAGER_H
#define KORVANE_DEPENDENCY_MANAGER_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/Dependency_values.h>
#include <korvaneengine_export.h>

#include <QString>

#include <boost/filesystem/path.hpp>

#include <vector>

namespace Korvane {

// The catalogue's dependencies (the parameters an object's picture depends on)
// with their value names and defaults, read from Dependencies.xml, and the
// engine's name tables between model values and the names used in dependency
// pairs and object view files. Names compare exactly; the first dependency of a
// name hides later ones of the same name. Read-only after construction.
class KORVANE_ENGINE_EXPORT Dependency_manager {
public:
    // Raises what Tovrik::Qt::load raises for a missing or malformed file, and
    // QXmlParseException, naming the file, the value and its line, for a value of
    // "Player" or "Direction" outside the engine's table of that name: the engine
    // converts those values, and such a value would otherwise fail only when an
    // object is drawn or turned.
    explicit Dependency_manager(boost::filesystem::path const& path);

    // Appends, in file order.
    void get_names(std::vector<QString>* names) const;
    // Replaces *values; leaves both outputs untouched for an unknown name.
    void get_values(QString const& name, std::vector<QString>* values, QString* default_value) const;
    // Untouched for an unknown name.
    void get_default_value(QString const& name, QString* value) const;
    // -1 for an unknown name.
    void get_name_index(QString const& name, int* index) const;
    // -1 for an unknown name or value.
    void get_value_index(QString const& name, QString const& value, int* index) const;

    static Dependency_values::const_iterator find(QString const& name, Dependency_values const& pairs);
    static Dependency_values::iterator find(QString const& name, Dependency_values& pairs);

    // The *_from_str converters raise std::invalid_argument for a name that is not
    // in their table.
    static QString direction_to_str(Direction direction);
    static Direction direction_from_str(QString const& name);
    static QString player_to_str(Player player);
    static Player player_from_str(QString const& name);
    static QString terrain_to_str(Terrain terrain);
    static Terrain terrain_from_str(QString const& name);
    static QString town_has_castle_to_str(bool has_castle);
    static bool town_has_castle_from_str(QString const& name);
    static QString place_to_str(Place place);
    static Place place_from_str(QString const& name);
    static QString passability_to_str(Passability passability);
    static Passability passability_from_str(QString const& name);

private:
    struct Dependency {
        QString name;
        std::vector<QString> values;
        // -1 while the dependency has no value.
        int default_index = -1;
    };

    Dependency const* first_named(QString const& name) const;

    std::vector<Dependency> dependencies_;
};

} // namespace Korvane

#endif

/*
 * Loads dependencies from an XML file once, at construction, then answers const lookups on them by
 * name. Each dependency is a name with an ordered list of value names and, once it has values, a
 * default. Where names repeat, only the first dependency of a name is consulted. Lookups of an
 * unknown name leave their output untouched or report -1. Fixed Name_table instances convert model
 * enumerations to and from catalogue names and throw std::invalid_argument on anything outside a
 * table; the Player and Direction tables also check those dependencies' values while loading.
 */
#include <engine/View/Graphic/Common/Dependency_manager.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik_qt/Xml_documents.h>

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>
#include <QXmlParseException>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace Korvane {
namespace {

// A two-way table between the values 0 to N - 1 of an enumeration and their names.
template <class Value, std::size_t N>
class Name_table {
public:
    constexpr Name_table(char const* kind, std::array<char const*, N> names)
        : kind_(kind)
        , names_(names)
    {
    }

    QString to_str(Value value) const
    {
        // The value's underlying number is the index: players.to_str(Player(2)) returns names_[2],
        // "Blue". A negative value converts to a huge std::size_t, so it fails the same range
        // check as any value of N or more.
        auto const index = std::size_t(value);
        if (index >= N)
            throw std::invalid_argument(std::string(kind_) + " value out of range");
        return QString::fromLatin1(names_[index]);
    }

    Value from_str(QString const& name) const
    {
        std::size_t const index = index_of(name);
        if (index == N)
            throw std::invalid_argument(std::string("unknown ") + kind_ + " name \"" + name.toStdString() + "\"");
        // The index cast back to the value type; for the castle table, "Yes" is index 1 and
        // becomes true, "No" is index 0 and becomes false.
        return Value(index);
    }

    QStringList names() const
    {
        QStringList names;
        for (char const* name : names_)
            names << QString::fromLatin1(name);
        return names;
    }

private:
    // Linear search returning the first matching index, or N as the not-found mark; the comparison
    // is case-sensitive, so "red" does not find "Red".
    std::size_t index_of(QString const& name) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (name == QLatin1String(names_[i]))
                return i;
        return N;
    }

    char const* kind_;
    std::array<char const*, N> names_;
};

// Each array lists the enumeration's names in the order of its values, because to_str and from_str
// treat the position as the value.
Name_table<Direction, direction_count> const directions(
    "direction", {"N_CW", "N_CCW", "NE_CW", "NE_CCW", "E_CW", "E_CCW", "SE_CW", "SE_CCW", "S_CW", "S_CCW", "SW_CW",
                  "SW_CCW", "W_CW", "W_CCW", "NW_CW", "NW_CCW"});
Name_table<Player, player_count> const players(
    "player", {"None", "Red", "Blue", "Green", "Yellow", "Random", "Orange", "Purple"});
Name_table<Terrain, terrain_count> const terrains(
    "terrain", {"Grass", "Dirt", "Wasteland", "Swamp", "Snow", "Ocean", "Desert", "Lava", "Beach"});
Name_table<bool, 2> const castles("town has castle", {"No", "Yes"});
Name_table<Place, place_count> const places("place", {"land", "land beach", "ocean beach", "ocean", "any"});
Name_table<Passability, passability_count> const passabilities("passability", {"yes", "no", "trigger"});

// The values that a dependency may hold, or none for a dependency whose values only
// select pictures by name. The engine turns "Player" and "Direction" values into
// model values when it draws or turns an object, so a value outside their tables is
// a fault of the catalogue. "Terrain" and "TownHasCastle" values it only ever names:
// a value it never names merely selects no picture.
std::optional<QStringList> engine_values(QString const& dependency)
{
    if (dependency == u"Player")
        return players.names();
    if (dependency == u"Direction")
        return directions.names();
    return std::nullopt;
}

// Shared by both find overloads: with a const container it yields a const_iterator, otherwise a
// mutable iterator. The first pair whose first member equals name wins, and end() means none.
template <class Pairs>
auto find_pair(QString const& name, Pairs& pairs)
{
    return std::find_if(pairs.begin(), pairs.end(), [&](auto const& pair) { return pair.first == name; });
}

} // namespace

Dependency_manager::Dependency_manager(boost::filesystem::path const& path)
{
    QDomDocument document;
    Tovrik::Qt::load(path, &document);
    // Element names are not checked: the dependencies are the children of the
    // document element's first child element.
    QDomElement const list = document.documentElement().firstChildElement();
    for (QDomElement d = list.firstChildElement(); !d.isNull(); d = d.nextSiblingElement()) {
        Dependency dependency;
        dependency.name = d.attribute("Name");
        // Only the first dependency of a name is ever asked for its values.
        std::optional<QStringList> const allowed =
            first_named(dependency.name) ? std::nullopt : engine_values(dependency.name);
        // first_named searches only the dependencies pushed so far; the current one is not yet
        // among them.
        for (QDomElement v = d.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
            // The first value gives the dependency a default at index 0; an element without
            // children keeps the default_index it started with.
            if (dependency.default_index < 0)
                dependency.default_index = 0;
            QString const value = v.attribute("Name");
            // A failed check ends the whole load with a QXmlParseException carrying the file path
            // and the value element's line and column.
            if (allowed && !allowed->contains(value)) {
                QString const file = Tovrik::Filesystem::qt_path(path);
                throw QXmlParseException(QString("%1: %2 value \"%3\" on line %4 is none of %5")
                                             .arg(file, dependency.name, value, QString::number(v.lineNumber()),
                                                  allowed->join(", ")),
                                         v.columnNumber(), v.lineNumber(), QString(), file);
            }
            dependency.values.push_back(value);
            // Any Default attribute other than "0" marks the value, and a missing attribute counts
            // as "0". Each marked value replaces the earlier mark, so if values A and B are both
            // marked, B at index 1 becomes the default.
            if (v.attribute("Default", "0") != "0")
                dependency.default_index = int(dependency.values.size()) - 1;
        }
        dependencies_.push_back(std::move(dependency));
    }
}

Dependency_manager::Dependency const* Dependency_manager::first_named(QString const& name) const
{
    auto const it = std::find_if(dependencies_.begin(), dependencies_.end(),
                                 [&](Dependency const& d) { return d.name == name; });
    return it == dependencies_.end() ? nullptr : &*it;
}

void Dependency_manager::get_names(std::vector<QString>* names) const
{
    // Appends to names without clearing it, one entry per dependency, so a repeated name appears
    // more than once.
    for (Dependency const& d : dependencies_)
        names->push_back(d.name);
}

void Dependency_manager::get_values(QString const& name, std::vector<QString>* values, QString* default_value) const
{
    // An unknown name leaves both outputs as they were; a known one replaces *values entirely, and
    // default_value may be null.
    Dependency const* d = first_named(name);
    if (!d)
        return;
    *values = d->values;
    if (default_value)
        get_default_value(name, default_value);
}

void Dependency_manager::get_default_value(QString const& name, QString* value) const
{
    Dependency const* d = first_named(name);
    // A dependency without values has no default to give.
    if (d && d->default_index >= 0)
        *value = d->values[std::size_t(d->default_index)];
}

void Dependency_manager::get_name_index(QString const& name, int* index) const
{
    Dependency const* d = first_named(name);
    *index = d ? int(d - dependencies_.data()) : -1;
}

void Dependency_manager::get_value_index(QString const& name, QString const& value, int* index) const
{
    *index = -1;
    Dependency const* d = first_named(name);
    if (!d)
        return;
    // The first matching value wins, and its index counts positions in the same list that
    // default_index indexes.
    auto const it = std::find(d->values.begin(), d->values.end(), value);
    if (it != d->values.end())
        *index = int(std::distance(d->values.begin(), it));
}

Dependency_values::const_iterator Dependency_manager::find(QString const& name, Dependency_values const& pairs)
{
    return find_pair(name, pairs);
}

Dependency_values::iterator Dependency_manager::find(QString const& name, Dependency_values& pairs)
{
    return find_pair(name, pairs);
}

// Each conversion delegates to its table and throws std::invalid_argument outside it; for example
// direction_from_str("N") throws because only "N_CW" and "N_CCW" exist.
QString Dependency_manager::direction_to_str(Direction direction) { return directions.to_str(direction); }
Direction Dependency_manager::direction_from_str(QString const& name) { return directions.from_str(name); }
QString Dependency_manager::player_to_str(Player player) { return players.to_str(player); }
Player Dependency_manager::player_from_str(QString const& name) { return players.from_str(name); }
QString Dependency_manager::terrain_to_str(Terrain terrain) { return terrains.to_str(terrain); }
Terrain Dependency_manager::terrain_from_str(QString const& name) { return terrains.from_str(name); }
QString Dependency_manager::town_has_castle_to_str(bool has_castle) { return castles.to_str(has_castle); }
bool Dependency_manager::town_has_castle_from_str(QString const& name) { return castles.from_str(name); }
QString Dependency_manager::place_to_str(Place place) { return places.to_str(place); }
Place Dependency_manager::place_from_str(QString const& name) { return places.from_str(name); }
QString Dependency_manager::passability_to_str(Passability passability) { return passabilities.to_str(passability); }
Passability Dependency_manager::passability_from_str(QString const& name) { return passabilities.from_str(name); }

} // namespace Korvane

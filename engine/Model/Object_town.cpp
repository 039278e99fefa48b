/*
 * Builds a town from its race's building row, every building enabled and three marked built, with
 * six garrison slots holding creature id -1 and count 0. Accessors then edit owner, name, garrison
 * and building flags in place, finding buildings by a linear search on their name.
 */
#include <engine/Model/Object_town.h>

#include <engine/Model/Game_tables.h>

#include <stdexcept>
#include <utility>

namespace Korvane {
namespace {

// A new town has its castle, its tavern and its first creature dwelling.
bool built_at_start(std::size_t position)
{
    // Positions index the race's building row: for a row of eight names, entries 0, 1 and 6 start
    // built and the other five do not.
    return position == 0 || position == 1 || position == 6;
}

Town_building_row const& building_row_of(Race race)
{
    auto const* row = town_building_names(race);
    // Null means the table has no row for this race; raising here keeps a town from existing
    // without buildings.
    if (!row)
        throw std::invalid_argument("a town of race " + std::to_string(race) + " has no buildings");
    return *row;
}

// The first building of that exact name, or nullptr; const or not as the list is.
template <class Buildings>
auto find_named(Buildings& buildings, std::string const& name) -> decltype(&buildings.front())
{
    for (auto& building : buildings)
        if (building.name == name)
            return &building;
    return nullptr;
}

} // namespace

bool Object_town::Building::operator==(Building const& other) const
{
    return name == other.name && enabled == other.enabled && built == other.built;
}

Object_town::Object_town(QSize const& size, Passability_matrix matrix, Race race)
    : Object_base(size, std::move(matrix))
    , race_(race)
    , player_(None)
    , creatures_(creature_slot_count, {-1, 0})
{
    auto const& row = building_row_of(race);
    buildings_.reserve(row.size());
    // Names are views into the table row, so building records copy cheaply and equal names still
    // compare by text.
    for (std::size_t i = 0; i < row.size(); ++i)
        buildings_.push_back({row[i], true, built_at_start(i)});
}

Object_town::Object_town(Object_town const& other) = default;
Object_town::Object_town(Object_town&& other) noexcept = default;
Object_town::~Object_town() = default;

void Object_town::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_town* Object_town::clone() const
{
    return new Object_town(*this);
}

bool Object_town::operator==(Object_town const& other) const
{
    return player_ == other.player_ && name_ == other.name_ && creatures_ == other.creatures_
        && buildings_ == other.buildings_;
}

bool Object_town::operator!=(Object_town const& other) const
{
    return !(*this == other);
}

Race Object_town::race() const
{
    return race_;
}

Player Object_town::player() const
{
    return player_;
}

void Object_town::set_player(Player player)
{
    player_ = player;
}

MLString Object_town::name() const
{
    return name_;
}

void Object_town::set_name(MLString const& name)
{
    name_ = name;
}

void Object_town::get_creature(int slot, int* id, int* count) const
{
    // at() checks the slot after conversion: slot -1 becomes the largest size_t and raises
    // std::out_of_range just like slot 6.
    auto const& held = creatures_.at(std::size_t(slot));
    *id = held.first;
    *count = held.second;
}

void Object_town::set_creature(int slot, int id, int count)
{
    creatures_.at(std::size_t(slot)) = {id, count};
}

void Object_town::get_building_names(std::vector<std::string>* names) const
{
    for (auto const& building : buildings_)
        names->emplace_back(building.name);
}

void Object_town::get_building(std::string const& name, bool* enabled, bool* built) const
{
    auto const* building = find_named(buildings_, name);
    if (!building)
        return;
    *enabled = building->enabled;
    *built = building->built;
}

void Object_town::set_building(std::string const& name, bool enabled, bool built)
{
    auto* building = find_named(buildings_, name);
    if (!building)
        return;
    // With two buildings of one name, only the first found is changed.
    building->enabled = enabled;
    building->built = built;
}

} // namespace Korvane

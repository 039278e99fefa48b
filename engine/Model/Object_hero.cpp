/*
 * Implements the hero object. Construction fills the primary skills from the race's default row in
 * the game tables. The accessors then get and set the owner, identity, six creature slots, skills,
 * spells and biography one field at a time. Equality compares everything except the race, which is
 * fixed at construction and has no setter. Getters that take a pointer overwrite their target.
 */
#include <engine/Model/Object_hero.h>

#include <engine/Model/Game_tables.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Korvane {
namespace {

// Copies the race's default row into a vector. A null row from default_primary_skills raises
// std::invalid_argument naming the race number, so no hero is built without skills.
std::vector<int> primary_skills_of(Race race)
{
    auto const* row = default_primary_skills(race);
    if (!row)
        throw std::invalid_argument("a hero of race " + std::to_string(race) + " has no default primary skills");
    return std::vector<int>(row->begin(), row->end());
}

} // namespace

// A new hero starts unowned, with identity -1 and every slot set to {-1, 0}, the empty-slot pair.
// Spells, secondary skills and biography start default-constructed.
Object_hero::Object_hero(QSize const& size, Passability_matrix matrix, Race race)
    : Object_base(size, std::move(matrix))
    , race_(race)
    , player_(None)
    , identity_(-1)
    , creatures_(creature_slot_count, {-1, 0})
    , primary_skills_(primary_skills_of(race))
{
}

Object_hero::Object_hero(Object_hero const& other) = default;
Object_hero::Object_hero(Object_hero&& other) noexcept = default;
Object_hero::~Object_hero() = default;

void Object_hero::Accept(Loki::BaseVisitor& guest)
{
    AcceptImpl(*this, guest);
}

Object_hero* Object_hero::clone() const
{
    return new Object_hero(*this);
}

bool Object_hero::operator==(Object_hero const& other) const
{
    return player_ == other.player_ && identity_ == other.identity_ && creatures_ == other.creatures_
        && primary_skills_ == other.primary_skills_ && spells_ == other.spells_
        && secondary_skills_ == other.secondary_skills_ && biography_ == other.biography_;
}

bool Object_hero::operator!=(Object_hero const& other) const
{
    return !(*this == other);
}

Race Object_hero::race() const
{
    return race_;
}

Player Object_hero::player() const
{
    return player_;
}

void Object_hero::set_player(Player player)
{
    player_ = player;
}

int Object_hero::identity() const
{
    return identity_;
}

void Object_hero::set_identity(int identity)
{
    identity_ = identity;
}

void Object_hero::get_creature(int slot, int* id, int* count) const
{
    // at() bounds the slot, so slot 6 or -1 raises std::out_of_range before either output is
    // written.
    auto const& held = creatures_.at(std::size_t(slot));
    *id = held.first;
    *count = held.second;
}

void Object_hero::set_creature(int slot, int id, int count)
{
    creatures_.at(std::size_t(slot)) = {id, count};
}

// Indexes without a check, so the skill's number must lie within the row copied from the race's
// defaults.
void Object_hero::get_primary_skill(Primary_skill skill, int* value) const
{
    *value = primary_skills_[std::size_t(skill)];
}

void Object_hero::set_primary_skill(Primary_skill skill, int value)
{
    primary_skills_[std::size_t(skill)] = value;
}

void Object_hero::get_spells(std::vector<Spell>* spells) const
{
    *spells = spells_;
}

void Object_hero::set_spells(std::vector<Spell> const& spells)
{
    spells_ = spells;
}

void Object_hero::get_secondary_skills(Secondary_skills* skills) const
{
    *skills = secondary_skills_;
}

void Object_hero::set_secondary_skills(Secondary_skills const& skills)
{
    secondary_skills_ = skills;
}

MLString Object_hero::biography() const
{
    return biography_;
}

void Object_hero::set_biography(MLString const& biography)
{
    biography_ = biography;
}

} // namespace Korvane

/*
 * Supplies the default prepare, which does nothing, and the out-of-line defaulted special members
 * of the factory interface and of its info structs. Each struct copies, assigns and destroys
 * member by member through the types of its fields.
 */
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

namespace Korvane {

using Base = World_object_view_factory_base;

// Ignores the ids, so calling it changes nothing that create(id) gives or raises;
// World_object_view_factory overrides it.
void Base::prepare(std::vector<QString> const&) const {}

// Defaulted here rather than in the class, so these members are compiled in this translation unit
// instead of in every user of the header.
Base::Hero_info::Hero_info() = default;
Base::Hero_info::Hero_info(Hero_info const& other) = default;
Base::Hero_info& Base::Hero_info::operator=(Hero_info const& other) = default;
Base::Hero_info::~Hero_info() = default;

Base::Building_info::Building_info() = default;
Base::Building_info::Building_info(Building_info const& other) = default;
Base::Building_info& Base::Building_info::operator=(Building_info const& other) = default;
Base::Building_info::~Building_info() = default;

Base::Primary_skill_info::Primary_skill_info() = default;
Base::Primary_skill_info::Primary_skill_info(Primary_skill_info const& other) = default;
Base::Primary_skill_info& Base::Primary_skill_info::operator=(Primary_skill_info const& other) = default;
Base::Primary_skill_info::~Primary_skill_info() = default;

Base::Spell_info::Spell_info() = default;
Base::Spell_info::Spell_info(Spell_info const& other) = default;
Base::Spell_info& Base::Spell_info::operator=(Spell_info const& other) = default;
Base::Spell_info::~Spell_info() = default;

Base::Secondary_skill_info::Secondary_skill_info() = default;
Base::Secondary_skill_info::Secondary_skill_info(Secondary_skill_info const& other) = default;
Base::Secondary_skill_info& Base::Secondary_skill_info::operator=(Secondary_skill_info const& other) = default;
Base::Secondary_skill_info::~Secondary_skill_info() = default;

Base::Secondary_skill_level_info::Secondary_skill_level_info() = default;
Base::Secondary_skill_level_info::Secondary_skill_level_info(Secondary_skill_level_info const& other) = default;
Base::Secondary_skill_level_info& Base::Secondary_skill_level_info::operator=(Secondary_skill_level_info const& other) = default;
Base::Secondary_skill_level_info::~Secondary_skill_level_info() = default;

// A copy duplicates the group's name, terrain names and view ids.
Base::Obstacle_group::Obstacle_group() = default;
Base::Obstacle_group::Obstacle_group(Obstacle_group const& other) = default;
Base::Obstacle_group& Base::Obstacle_group::operator=(Obstacle_group const& other) = default;
Base::Obstacle_group::~Obstacle_group() = default;

// Copying Obstacles copies every group in turn.
Base::Obstacles::Obstacles() = default;
Base::Obstacles::Obstacles(Obstacles const& other) = default;
Base::Obstacles& Base::Obstacles::operator=(Obstacles const& other) = default;
Base::Obstacles::~Obstacles() = default;

// The copy constructor is defaulted while copy assignment is deleted in the class, so factories
// can be copy-constructed through the base but never assigned.
Base::World_object_view_factory_base() = default;
Base::World_object_view_factory_base(World_object_view_factory_base const&) = default;
Base::~World_object_view_factory_base() = default;

} // namespace Korvane

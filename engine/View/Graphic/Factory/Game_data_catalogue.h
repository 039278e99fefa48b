#ifndef KORVANE_GAME_DATA_CATALOGUE_H
#define KORVANE_GAME_DATA_CATALOGUE_H

#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

// The game's fixed data that the editor's dialogs list: heroes, town names,
// buildings, skills, spells and skill levels from built-in texts with icons cut out
// of the picture sheets of the graphics root, and the obstacle groups of its
// Obstacles.xml. Each table is prepared once, when it is first asked for: the editor's
// start needs none of them.
class KORVANE_ENGINE_EXPORT Game_data_catalogue {
public:
    using Base = World_object_view_factory_base;

    // A missing sheet leaves its icons transparent.
    explicit Game_data_catalogue(Tovrik::Filesystem::wpath const& root);

    void get_hero_info(Race race, int index, Base::Hero_info* info) const;
    void get_towns_names(Race race, std::vector<std::string>* names) const;
    void get_building_info(Race race, std::string const& name, Base::Building_info* info) const;
    void get_primary_skill_info(Primary_skill skill, Base::Primary_skill_info* info) const;
    void get_spell_info(Spell spell, Base::Spell_info* info) const;
    void get_secondary_skill_info(Secondary_skill skill, Base::Secondary_skill_info* info) const;
    void get_secondary_skill_level_info(Secondary_skill_level level, Base::Secondary_skill_level_info* info) const;
    // Reads Obstacles.xml anew on every call, so an edited file is seen at once. A
    // group without a name, a preferred terrain or an obstacle is left out. Malformed
    // XML raises QXmlParseException before anything is appended.
    void get_obstacles(Base::Obstacles* obstacles) const;

private:
    using Heroes = std::map<std::pair<Race, int>, Base::Hero_info>;
    using Town_names = std::map<Race, std::vector<std::string>>;
    using Buildings = std::map<std::pair<Race, std::string>, Base::Building_info>;
    using Primary_skills = std::map<Primary_skill, Base::Primary_skill_info>;
    using Spells = std::map<Spell, Base::Spell_info>;
    using Secondary_skills = std::map<Secondary_skill, Base::Secondary_skill_info>;
    using Skill_levels = std::map<Secondary_skill_level, Base::Secondary_skill_level_info>;

    Heroes const& heroes() const;
    Town_names const& town_names() const;
    Buildings const& buildings() const;
    Primary_skills const& primary_skills() const;
    Spells const& spells() const;
    Secondary_skills const& secondary_skills() const;
    Skill_levels const& skill_levels() const;

    void fill_heroes(Heroes* heroes) const;
    void fill_buildings(Buildings* buildings) const;

    Tovrik::Filesystem::wpath root_;
    // Empty until first asked for; a table whose making failed is made again next time.
    mutable std::optional<Heroes> heroes_;
    mutable std::optional<Town_names> town_names_;
    mutable std::optional<Buildings> buildings_;
    mutable std::optional<Primary_skills> primary_skills_;
    mutable std::optional<Spells> spells_;
    mutable std::optional<Secondary_skills> secondary_skills_;
    mutable std::optional<Skill_levels> skill_levels_;
};

} // namespace Korvane

#endif

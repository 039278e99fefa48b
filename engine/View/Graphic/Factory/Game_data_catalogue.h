#ifndef KORVANE_GAME_DATA_CATALOGUE_H
#define KORVANE_GAME_DATA_CATALOGUE_H

#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

// The game's fixed data that the editor's dialogs list: heroes, town names,
// buildings, skills, spells and skill levels from built-in texts with icons cut out
// of the picture sheets of the graphics root, and the obstacle groups of its
// Obstacles.xml. Everything but the obstacle groups is prepared once, here.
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
    void fill_heroes();
    void fill_town_names();
    void fill_buildings();
    void fill_primary_skills();
    void fill_spells();
    void fill_secondary_skills();
    void fill_skill_levels();

    Tovrik::Filesystem::wpath root_;
    std::map<std::pair<Race, int>, Base::Hero_info> heroes_;
    std::map<Race, std::vector<std::string>> town_names_;
    std::map<std::pair<Race, std::string>, Base::Building_info> buildings_;
    std::map<Primary_skill, Base::Primary_skill_info> primary_skills_;
    std::map<Spell, Base::Spell_info> spells_;
    std::map<Secondary_skill, Base::Secondary_skill_info> secondary_skills_;
    std::map<Secondary_skill_level, Base::Secondary_skill_level_info> skill_levels_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_WORLD_OBJECT_VIEW_FACTORY_BASE_H
#define KORVANE_WORLD_OBJECT_VIEW_FACTORY_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QPixmap>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace boost {
namespace archive {
class binary_iarchive;
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

class Object_base;
class World_object_view_base;

// The catalogue of object pictures and of the game's fixed data that the editor's
// dialogs list. Lookups of the game data never fail: a key without an entry gives
// texts starting with "***" and a transparent icon.
class KORVANE_ENGINE_EXPORT World_object_view_factory_base {
public:
    struct KORVANE_ENGINE_EXPORT Hero_info {
        Hero_info();
        Hero_info(Hero_info const& other);
        Hero_info& operator=(Hero_info const& other);
        ~Hero_info();

        QPixmap pixmap; // 32 x 32
        std::string name;
        std::vector<std::pair<Secondary_skill, Secondary_skill_level>> secondary_skills;
        std::string biography;
    };

    struct KORVANE_ENGINE_EXPORT Building_info {
        Building_info();
        Building_info(Building_info const& other);
        Building_info& operator=(Building_info const& other);
        ~Building_info();

        QPixmap pixmap; // 64 x 64
        std::string description;
    };

    struct KORVANE_ENGINE_EXPORT Primary_skill_info {
        Primary_skill_info();
        Primary_skill_info(Primary_skill_info const& other);
        Primary_skill_info& operator=(Primary_skill_info const& other);
        ~Primary_skill_info();

        QPixmap pixmap; // 32 x 32
        std::string name;
        std::string description;
    };

    struct KORVANE_ENGINE_EXPORT Spell_info {
        Spell_info();
        Spell_info(Spell_info const& other);
        Spell_info& operator=(Spell_info const& other);
        ~Spell_info();

        QPixmap pixmap; // 32 x 32
        std::string name;
        std::string description;
    };

    struct KORVANE_ENGINE_EXPORT Secondary_skill_info {
        Secondary_skill_info();
        Secondary_skill_info(Secondary_skill_info const& other);
        Secondary_skill_info& operator=(Secondary_skill_info const& other);
        ~Secondary_skill_info();

        QPixmap pixmap; // 32 x 32
        std::string name;
        // One line per level: Basic, Expert, Master.
        std::string description;
    };

    struct KORVANE_ENGINE_EXPORT Secondary_skill_level_info {
        Secondary_skill_level_info();
        Secondary_skill_level_info(Secondary_skill_level_info const& other);
        Secondary_skill_level_info& operator=(Secondary_skill_level_info const& other);
        ~Secondary_skill_level_info();

        std::string name;
    };

    struct KORVANE_ENGINE_EXPORT Obstacle_group {
        Obstacle_group();
        Obstacle_group(Obstacle_group const& other);
        Obstacle_group& operator=(Obstacle_group const& other);
        ~Obstacle_group();

        std::string name; // UTF-8
        std::vector<QString> preferred_terrains; // terrain names
        std::vector<QString> obstacles; // object view ids
    };

    struct KORVANE_ENGINE_EXPORT Obstacles {
        Obstacles();
        Obstacles(Obstacles const& other);
        Obstacles& operator=(Obstacles const& other);
        ~Obstacles();

        std::vector<Obstacle_group> groups;
    };

    World_object_view_factory_base();
    World_object_view_factory_base(World_object_view_factory_base const& other);
    World_object_view_factory_base& operator=(World_object_view_factory_base const&) = delete;
    virtual ~World_object_view_factory_base();

    // A new map object of the class and kind that the view stands for.
    virtual boost::shared_ptr<Object_base> create(boost::shared_ptr<World_object_view_base> const& view) const = 0;
    // The view with this id, loaded once and shared afterwards.
    virtual boost::shared_ptr<World_object_view_base> create(QString const& id) const = 0;
    // The reference to a view that the closing view data of a map file holds.
    virtual void save(boost::archive::binary_oarchive& ar, boost::shared_ptr<World_object_view_base> const& view,
                      unsigned int version) const = 0;
    // The view that such a reference names: create(load_id(ar, version)). Leaves view
    // untouched when the reference is refused or the view cannot be loaded.
    virtual void load(boost::archive::binary_iarchive& ar, boost::shared_ptr<World_object_view_base>& view,
                      unsigned int version) const = 0;
    // The minimap variant of a view, made once per view.
    virtual boost::shared_ptr<World_object_view_base>
    create_mini_view(boost::shared_ptr<World_object_view_base> const& view) const = 0;

    // Leaves info->secondary_skills untouched for an unknown hero.
    virtual void get_hero_info(Race race, int index, Hero_info* info) const = 0;
    // Assigns the race's town names; a race without names leaves *names as it was.
    virtual void get_towns_names(Race race, std::vector<std::string>* names) const = 0;
    virtual void get_building_info(Race race, std::string const& name, Building_info* info) const = 0;
    virtual void get_primary_skill_info(Primary_skill skill, Primary_skill_info* info) const = 0;
    virtual void get_spell_info(Spell spell, Spell_info* info) const = 0;
    virtual void get_secondary_skill_info(Secondary_skill skill, Secondary_skill_info* info) const = 0;
    virtual void get_secondary_skill_level_info(Secondary_skill_level level, Secondary_skill_level_info* info) const = 0;
    // Appends the complete obstacle groups of the catalogue to obstacles->groups.
    virtual void get_obstacles(Obstacles* obstacles) const = 0;

    // The id that a reference to a view in a map file names.
    virtual QString load_id(boost::archive::binary_iarchive& ar, unsigned int version) const = 0;
    // Told the ids of the views that are about to be created, in order, so that a
    // factory may make ready what they share; what create(id) gives and raises stays
    // the same. Does nothing unless a factory has something to make ready.
    virtual void prepare(std::vector<QString> const& ids) const;
};

} // namespace Korvane

#endif

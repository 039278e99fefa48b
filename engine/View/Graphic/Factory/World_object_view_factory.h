#ifndef KORVANE_WORLD_OBJECT_VIEW_FACTORY_H
#define KORVANE_WORLD_OBJECT_VIEW_FACTORY_H

#include <engine/View/Graphic/Factory/Game_data_catalogue.h>
#include <engine/View/Graphic/Factory/Lasting_failures.h>
#include <engine/View/Graphic/Factory/Object_view_codes.h>
#include <engine/View/Graphic/Factory/World_object_view.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QSizeF>

#include <map>

namespace Korvane {

// The object views of one graphics root (its folder xml/ holds one file per view
// id), the map objects they stand for, their references in map files and their
// minimap variants, and the game data catalogue of that root. Every view and
// minimap view lives as long as the factory, so equal objects animate in step.
class KORVANE_ENGINE_EXPORT World_object_view_factory : public World_object_view_factory_base {
public:
    // Reads Codes.xml and prepares the game data catalogue; malformed Codes.xml
    // raises QXmlParseException.
    explicit World_object_view_factory(Tovrik::Filesystem::wpath const& root);
    // The views draw from the factory's picture cache, so a copy could outlive it.
    World_object_view_factory(World_object_view_factory const&) = delete;
    ~World_object_view_factory() override;

    // Raises Format_error for a view that this factory did not load with create(id)
    // and for the classic town views of races 4 and 5.
    boost::shared_ptr<Object_base> create(boost::shared_ptr<World_object_view_base> const& view) const override;
    // An id that is not a safe file name raises Format_error; a view file that is
    // missing, unreadable or malformed, or a picture of it that cannot be read, raises
    // Object_view_error, with the reader's error nested. Many objects show one view:
    // when the catalogue is at fault (see is_lasting_failure) the error is kept and
    // raised again for the id without reading anything again, until the catalogue is
    // opened again with a new factory; after a failure of the moment the next request
    // reads the files again.
    boost::shared_ptr<World_object_view_base> create(QString const& id) const override;
    // The id text, or the id's code when the catalogue has codes; see
    // Object_view_codes for what is refused.
    void save(boost::archive::binary_oarchive& ar, boost::shared_ptr<World_object_view_base> const& view,
              unsigned int version) const override;
    // Leaves view untouched when the reference is refused or cannot be loaded.
    void load(boost::archive::binary_iarchive& ar, boost::shared_ptr<World_object_view_base>& view,
              unsigned int version) const override;
    QString load_id(boost::archive::binary_iarchive& ar, unsigned int version) const override;
    // Reads the files of the views not loaded yet, nor refused, and has their
    // pictures decoded on other threads meanwhile; create(id) takes the file as read
    // here, or the error of its reading, and still checks the view against its
    // pictures, so a view that cannot be loaded raises the same error, in the same
    // order of creation.
    void prepare(std::vector<QString> const& ids) const override;
    boost::shared_ptr<World_object_view_base>
    create_mini_view(boost::shared_ptr<World_object_view_base> const& view) const override;

    void get_hero_info(Race race, int index, Hero_info* info) const override;
    void get_towns_names(Race race, std::vector<std::string>* names) const override;
    void get_building_info(Race race, std::string const& name, Building_info* info) const override;
    void get_primary_skill_info(Primary_skill skill, Primary_skill_info* info) const override;
    void get_spell_info(Spell spell, Spell_info* info) const override;
    void get_secondary_skill_info(Secondary_skill skill, Secondary_skill_info* info) const override;
    void get_secondary_skill_level_info(Secondary_skill_level level, Secondary_skill_level_info* info) const override;
    void get_obstacles(Obstacles* obstacles) const override;

private:
    using View_ptr = boost::shared_ptr<World_object_view_base>;

    Tovrik::Filesystem::wpath view_file(QString const& id) const;

    Tovrik::Filesystem::wpath root_;
    QSizeF tile_size_;
    mutable World_object_view::Pixmaps_cache pixmaps_cache_;
    mutable std::map<QString, View_ptr> views_;
    // The error of each view that cannot be made because of the catalogue.
    mutable Lasting_failures failed_views_;
    // The files read by prepare, until their views are created.
    mutable std::map<QString, World_object_view::Data> prepared_;
    mutable std::map<View_ptr, View_ptr> mini_views_;
    Object_view_codes codes_;
    Game_data_catalogue catalogue_;
};

} // namespace Korvane

#endif

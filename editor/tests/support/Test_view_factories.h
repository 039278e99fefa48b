/*
 * The factories stand in for the real view factories when a map is saved and loaded. Every terrain
 * create overload ends in create(Terrain, int), so a view always carries the terrain and variant
 * it was made from. Terrain and stream views are saved as one byte of their variant, and loading
 * sends that byte through checked_variant. Terrain loading rebuilds its view from the terrain
 * already at the tile in the matrix, so the matrix must be filled before views are read. Object
 * views are saved as their id and made again from it on load.
 */
#pragma once

// Factories of views that only remember what they stand for, with records of their own:
// a terrain or stream view is one variant byte, an object view a u16-counted id. They
// let the map file be tested without pictures; variants of 200 and more are refused.

#include <engine/Model/Archive_io.h>
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <boost/make_shared.hpp>

namespace Editor_test {

using namespace Korvane;

// Widens the byte to int and throws Format_error for 200 to 255, so a load meets such a byte as a
// malformed file; for example 199 gives 199 and 200 throws.
inline int checked_variant(std::uint8_t variant)
{
    if (variant >= 200)
        throw Format_error("test variant out of range");
    return variant;
}

struct Test_terrain_view : World_terrain_view_base {
    Test_terrain_view(Terrain t, int v) : terrain(t), variant(v) {}
    boost::shared_ptr<Animation_base> static_animation() const override { return {}; }
    Terrain terrain;
    int variant;
};

class Test_terrain_factory : public World_terrain_view_factory_base {
public:
    int variants_count(View_ptr const&) const override { return 4; }
    int variants_count(Terrain_matrix const&, QPoint const&) const override { return 4; }
    int variants_count(Terrain) const override { return 4; }
    View_ptr create(View_ptr const& view, int variant) const override
    {
        // Keeps the old view's terrain and takes only the new variant; the cast requires a
        // non-null Test_terrain_view.
        return create(static_cast<Test_terrain_view const&>(*view).terrain, variant);
    }
    View_ptr create(Terrain_matrix const& map, QPoint const& tile, int variant) const override
    {
        // The matrix is indexed column first, x then y, and the tile must lie inside it.
        return create(map[std::size_t(tile.x())][std::size_t(tile.y())], variant);
    }
    View_ptr create(Terrain t, int variant) const override
    {
        // Negative variants become 0 (for example -1 gives 0); values of 4 and above are kept as
        // given.
        return boost::make_shared<Test_terrain_view>(t, variant < 0 ? 0 : variant);
    }
    int variant(View_ptr const& view) const override { return static_cast<Test_terrain_view const&>(*view).variant; }
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int) const override
    {
        // Only the low byte of the variant is written, the single byte that load reads back.
        write_u8(ar, std::uint8_t(variant(view)));
    }
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int, Terrain_matrix const& map,
              QPoint const& tile) const override
    {
        // The variant comes from the archive, but the terrain comes from the matrix at the tile.
        view = create(map, tile, checked_variant(read_u8(ar)));
    }
    // Validation changes neither the matrix nor the regions, and the mini view is the view itself.
    void validate_map(Terrain_matrix*, QRegion const&, Terrain, QRegion*) const override {}
    void validate_view(Terrain_matrix const&, QRegion const&, Terrain_matrix const&, QRegion*) const override {}
    View_ptr create_mini_view(View_ptr const& view) const override { return view; }
};

struct Test_stream_view : World_stream_view_base {
    explicit Test_stream_view(int v) : variant(v) {}
    boost::shared_ptr<Animation_base> static_animation() const override { return {}; }
    int variant;
};

class Test_stream_factory : public World_stream_view_factory_base {
public:
    int validation_radius(Stream) const override { return 1; }
    int variants_count(View_ptr const&) const override { return 4; }
    int variants_count(Stream, QPoint const&, Map const&) const override { return 4; }
    // Ignores the old view and keeps the variant as given, negatives included, unlike the overload
    // below.
    View_ptr create(View_ptr const&, int variant) const override { return boost::make_shared<Test_stream_view>(variant); }
    View_ptr create(Stream, QPoint const&, Map const&, int variant) const override
    {
        // Here negatives become 0, as in the terrain factory.
        return boost::make_shared<Test_stream_view>(variant < 0 ? 0 : variant);
    }
    int variant(View_ptr const& view) const override { return static_cast<Test_stream_view const&>(*view).variant; }
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int) const override
    {
        write_u8(ar, std::uint8_t(variant(view)));
    }
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int) const override
    {
        // Unlike terrain loading, this needs no map: the view is made from the byte alone.
        view = boost::make_shared<Test_stream_view>(checked_variant(read_u8(ar)));
    }
};

struct Test_object_view : World_object_view_base {
    explicit Test_object_view(QString i) : view_id(std::move(i)) {}
    QString id() const override { return view_id; }
    std::string name() const override { return view_id.toStdString(); }
    std::string description() const override { return {}; }
    // Any place, one tile, impassable on every tile and no dependencies, so placement is the same
    // for every test view.
    Place place() const override { return any; }
    QSize size() const override { return QSize(1, 1); }
    Passability passability(QPoint const&) const override { return no; }
    void get_dependencies_names(std::vector<QString>* names) const override { names->clear(); }
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const&) const override { return {}; }
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const&) const override { return {}; }
    QString view_id;
};

class Test_object_factory : public World_object_view_factory_base {
public:
    using View = boost::shared_ptr<World_object_view_base>;
    // No model object is made from a view; callers get an empty pointer.
    boost::shared_ptr<Object_base> create(View const&) const override { return {}; }
    View create(QString const& id) const override { return boost::make_shared<Test_object_view>(id); }
    void save(boost::archive::binary_oarchive& ar, View const& view, unsigned int) const override
    {
        QString const id = view->id();
        // A u16 count of characters comes first, then the low byte of each character's code.
        write_u16(ar, std::uint16_t(id.size()));
        for (QChar c : id)
            write_u8(ar, std::uint8_t(c.unicode()));
    }
    QString load_id(boost::archive::binary_iarchive& ar, unsigned int) const override
    {
        QString id;
        // A count of 0 leaves the id empty, which throws just below.
        for (int n = read_u16(ar); n > 0; --n)
            id += QChar(read_u8(ar));
        if (id.isEmpty())
            throw Format_error("empty test view id");
        return id;
    }
    void load(boost::archive::binary_iarchive& ar, View& view, unsigned int version) const override
    {
        // Loading reads the id and makes a fresh view from it, so a save followed by a load gives
        // a view with an equal id.
        view = create(load_id(ar, version));
    }
    View create_mini_view(View const& view) const override { return view; }
    void get_hero_info(Race, int, Hero_info*) const override {}
    void get_towns_names(Race, std::vector<std::string>*) const override {}
    void get_building_info(Race, std::string const&, Building_info*) const override {}
    void get_primary_skill_info(Primary_skill, Primary_skill_info*) const override {}
    void get_spell_info(Spell, Spell_info*) const override {}
    void get_secondary_skill_info(Secondary_skill, Secondary_skill_info*) const override {}
    void get_secondary_skill_level_info(Secondary_skill_level, Secondary_skill_level_info*) const override {}
    void get_obstacles(Obstacles*) const override {}
};

}

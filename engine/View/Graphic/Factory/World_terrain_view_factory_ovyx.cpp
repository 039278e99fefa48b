/*
 * Turns terrain into shared ground views for the game's own graphics set and paints them from two
 * picture sheets. Each public create overload reduces its input to an identity number and hands it
 * to create(identity, variant). That method packs in a variant and looks the identity up in
 * views_, so equal identities share one view. Each view's animation calls draw on this factory, so
 * the factory must outlive its views. Saving keeps only the variant, and loading rebuilds the rest
 * from the map around the tile.
 */
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>

#include <engine/Model/Archive_io.h>
#include <engine/View/Graphic/Factory/Ovyx_terrain_tiles.h>
#include <engine/View/Graphic/Factory/Picture_files.h>
#include <engine/View/Graphic/Factory/Tile_area.h>
#include <engine/View/Graphic/Factory/World_terrain_animation_mini.h>
#include <engine/View/Graphic/Factory/World_terrain_animation_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace Korvane {

namespace {

// Side in pixels of each cell in both sheets, so variant 3 on sheet row 2 is read from the 32 by
// 32 square at (96, 64).
constexpr int cell = 32;

// One flat colour per terrain for the minimap; any terrain not listed gives white.
QColor own_set_mini_colour(int terrain)
{
    switch (terrain) {
    case Grass: return QColor(57, 85, 34);
    case Dirt: return QColor(98, 95, 40);
    case Wasteland: return QColor(111, 80, 49);
    case Swamp: return QColor(38, 88, 65);
    case Snow: return QColor(241, 241, 244);
    case Ocean: return QColor(74, 131, 149);
    case Desert: return QColor(66, 60, 53);
    case Lava: return QColor(55, 55, 55);
    default: return QColor(Qt::white);
    }
}

// Null unless the view exists and its static animation is this set's type; the public methods use
// the null to turn away empty and foreign views.
World_terrain_animation_ovyx const* ovyx_animation(World_terrain_view_factory_base::View_ptr const& view)
{
    if (!view)
        return nullptr;
    return dynamic_cast<World_terrain_animation_ovyx const*>(view->static_animation().get());
}

} // namespace

World_terrain_view_factory_ovyx::World_terrain_view_factory_ovyx(Tovrik::Filesystem::wpath const& root)
    : root_(root)
{
    Picture_files::load(root_ / "land.bmp", {}, &terrain_sheet_);
    Picture_files::load(root_ / "landsplit.bmp", {{0xFFFFFFFF, 0x00000000}}, &outline_sheet_);
}

World_terrain_view_factory_ovyx::~World_terrain_view_factory_ovyx() = default;

// The count depends only on the sheet width, so all three overloads ignore their argument.
int World_terrain_view_factory_ovyx::variants_count(View_ptr const&) const
{
    return variants_count();
}

int World_terrain_view_factory_ovyx::variants_count(Terrain_matrix const&, QPoint const&) const
{
    return variants_count();
}

int World_terrain_view_factory_ovyx::variants_count(Terrain) const
{
    return variants_count();
}

// Keeps the given view's terrain and corners and packs the new variant into its identity.
World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create(View_ptr const& view,
                                                                                  int variant) const
{
    auto const* animation = ovyx_animation(view);
    return animation ? create(animation->identity, variant) : View_ptr();
}

World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create(Terrain_matrix const& map,
                                                                                  QPoint const& tile,
                                                                                  int variant) const
{
    return create(Ovyx_terrain_tiles::get_id(map, tile), variant);
}

World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create(Terrain t, int variant) const
{
    unsigned long id = 0;
    Ovyx_terrain_tiles::pack_terrain(t, id);
    return create(id, variant);
}

int World_terrain_view_factory_ovyx::variant(View_ptr const& view) const
{
    auto const* animation = ovyx_animation(view);
    return animation ? Ovyx_terrain_tiles::unpack_variant(animation->identity) : -1;
}

// Terrain and corners are not written because load recomputes them from the map.
void World_terrain_view_factory_ovyx::save(boost::archive::binary_oarchive& ar, View_ptr const& view,
                                           unsigned int) const
{
    auto const* animation = ovyx_animation(view);
    if (!animation)
        throw Format_error("the ground view was not made by the terrain view factory of the own set");
    write_u8(ar, std::uint8_t(Ovyx_terrain_tiles::unpack_variant(animation->identity)));
}

void World_terrain_view_factory_ovyx::load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int,
                                           Terrain_matrix const& map, QPoint const& tile) const
{
    std::uint8_t const stored = read_u8(ar);
    // The check is against max_variants, not the sheet. With 10 columns a stored 12 passes here,
    // and create then clamps it to 9.
    if (stored >= Ovyx_terrain_tiles::max_variants)
        throw Format_error("ground view variant " + std::to_string(stored) + " is out of range");
    view = create(Ovyx_terrain_tiles::get_id(map, tile), int(stored));
}

void World_terrain_view_factory_ovyx::validate_map(Terrain_matrix*, QRegion const&, Terrain, QRegion*) const
{
}

// Checks only the ring tiles around the region's rectangles that lie inside the map but outside
// the region. Those whose identity differs between old_map and map are added to *changed, such as
// a neighbour whose corner outline changed, and *changed keeps its old contents.
void World_terrain_view_factory_ovyx::validate_view(Terrain_matrix const& map, QRegion const& region,
                                                    Terrain_matrix const& old_map, QRegion* changed) const
{
    int const width = int(map.size());
    // The map is indexed column first; an empty map gives empty bounds, so no tile passes.
    QRect const bounds(0, 0, width, width == 0 ? 0 : int(map[0].size()));
    std::vector<QPoint> differing;
    for (QRect const& r : region)
        for (QPoint const& tile : Tile_area::ring(r))
            if (bounds.contains(tile) && !region.contains(tile)
                && Ovyx_terrain_tiles::get_id(map, tile) != Ovyx_terrain_tiles::get_id(old_map, tile))
                differing.push_back(tile);
    *changed |= Tile_area::region(differing);
}

// Mini views ignore variant and corners, so one per terrain is made on first request and then
// shared.
World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create_mini_view(
    View_ptr const& view) const
{
    auto const* animation = ovyx_animation(view);
    if (!animation)
        return View_ptr();
    int const terrain = Ovyx_terrain_tiles::unpack_terrain(animation->identity);
    View_ptr& mini = mini_views_[terrain];
    if (!mini)
        mini = boost::make_shared<World_terrain_view>(
            boost::make_shared<World_terrain_animation_mini>(own_set_mini_colour(terrain)));
    return mini;
}

World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create(unsigned long identity,
                                                                                  int variant) const
{
    int const columns = variants_count();
    // The max with 0 keeps the cap at 0 when the sheet has no full column. With 4 columns, 7
    // becomes 3 and -1 goes to random_variant.
    int const chosen = variant < 0 ? random_variant() : std::min(variant, std::max(columns - 1, 0));
    Ovyx_terrain_tiles::pack_variant(chosen, identity);
    return create(identity);
}

World_terrain_view_factory_ovyx::View_ptr World_terrain_view_factory_ovyx::create(unsigned long identity) const
{
    // operator[] inserts an empty pointer on the first lookup, and the code below fills it; the
    // caches are mutable so that const methods can fill them.
    View_ptr& view = views_[identity];
    if (!view) {
        auto animation = boost::make_shared<World_terrain_animation_ovyx>();
        animation->identity = identity;
        animation->draw_callback = boost::bind(&World_terrain_view_factory_ovyx::draw, this,
                                               boost::placeholders::_1, boost::placeholders::_2,
                                               boost::placeholders::_3);
        view = boost::make_shared<World_terrain_view>(animation);
    }
    return view;
}

void World_terrain_view_factory_ovyx::draw(QPainter* painter, QRectF const& rect, unsigned long identity) const
{
    // Only rect's top-left is used, truncated to whole pixels, and the cell is drawn unscaled
    // whatever the rectangle's size.
    int const x = int(rect.left());
    int const y = int(rect.top());
    int const row = Ovyx_terrain_tiles::sheet_row(Ovyx_terrain_tiles::unpack_terrain(identity));
    painter->drawPixmap(QPoint(x, y), terrain_sheet_,
                        QRect(Ovyx_terrain_tiles::unpack_variant(identity) * cell, row * cell, cell, cell));
    for (int corner = 0; corner < 4; ++corner) {
        // Kind 0 draws nothing. The outline sheet is one row holding four cells per kind, one per
        // corner, so kind 2 at corner 3 is cell 7, at x 224.
        int const kind = Ovyx_terrain_tiles::outline_kind(Ovyx_terrain_tiles::unpack_corner(corner, identity));
        if (kind != 0)
            painter->drawPixmap(QPoint(x, y), outline_sheet_, QRect(((kind - 1) * 4 + corner) * cell, 0, cell, cell));
    }
}

int World_terrain_view_factory_ovyx::variants_count() const
{
    return std::min(terrain_sheet_.width() / cell, Ovyx_terrain_tiles::max_variants);
}

// Variants 0 to 3 are the common ones; later columns appear in 3 of 100 choices.
int World_terrain_view_factory_ovyx::random_variant() const
{
    // With four or fewer columns the pick is uniform, and one column or none gives 0; results
    // follow whatever seed std::rand was given.
    int const n = variants_count();
    if (n <= 4)
        return n < 2 ? 0 : std::rand() % n;
    if (std::rand() % 100 < 3)
        return 4 + std::rand() % (n - 4);
    return std::rand() % 4;
}

} // namespace Korvane

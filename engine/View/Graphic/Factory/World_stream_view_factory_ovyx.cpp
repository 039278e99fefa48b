/*
 * Makes stream views for the own graphics set from a single sheet, streams.png, loaded at
 * construction with one colour pair passed to Picture_files::load. Views hold no pictures. Each
 * holds a World_stream_animation_ovyx whose draw callback is bound to this factory's draw, which
 * copies one sheet cell, so the factory must outlive its views. An identity of stream, kind and
 * variant keys the views_ cache. A map file stores that identity as one byte.
 */
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Factory/Picture_files.h>
#include <engine/View/Graphic/Factory/World_stream_animation_ovyx.h>
#include <engine/View/Graphic/Factory/World_stream_view.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace Korvane {

namespace {

// Accepts any World_stream_view, including classic-set ones. create therefore rejects own_piece
// values outside the kind range.
World_stream_view const* own_set_view(World_stream_view_factory_base::View_ptr const& view)
{
    return dynamic_cast<World_stream_view const*>(view.get());
}

bool carries(Stream s, QPoint const& tile, Map const& map)
{
    std::vector<Stream> streams;
    map.get_streams(tile, &streams);
    return std::find(streams.begin(), streams.end(), s) != streams.end();
}

// Clamps into [0, variants - 1], so -3 gives 0.
int valid_variant(int variant)
{
    return std::min(std::max(variant, 0), Ovyx_stream_pieces::variants - 1);
}

} // namespace

World_stream_view_factory_ovyx::World_stream_view_factory_ovyx(Tovrik::Filesystem::wpath const& root)
    : root_(root)
{
    Picture_files::load(root_ / "streams.png", {{0xFFFFFFFF, 0x00000000}}, &sheet_);
}

World_stream_view_factory_ovyx::~World_stream_view_factory_ovyx() = default;

// Radius 1 for every stream: only the tile's own 3 by 3 neighbourhood decides its kind.
int World_stream_view_factory_ovyx::validation_radius(Stream) const
{
    return 1;
}

int World_stream_view_factory_ovyx::variants_count(View_ptr const& view) const
{
    auto const* stream_view = own_set_view(view);
    return stream_view ? stream_view->variants_count : 0;
}

// Every tile carrying the stream offers the full variant count, whatever its neighbourhood.
int World_stream_view_factory_ovyx::variants_count(Stream s, QPoint const& tile, Map const& map) const
{
    return carries(s, tile, map) ? Ovyx_stream_pieces::variants : 0;
}

World_stream_view_factory_ovyx::View_ptr World_stream_view_factory_ovyx::create(View_ptr const& view,
                                                                                int variant) const
{
    auto const* stream_view = own_set_view(view);
    if (!stream_view || stream_view->own_piece < 0 || stream_view->own_piece >= Ovyx_stream_pieces::kinds)
        return View_ptr();
    return create(Tile_identity{stream_view->stream, stream_view->own_piece, valid_variant(variant)});
}

World_stream_view_factory_ovyx::View_ptr World_stream_view_factory_ovyx::create(Stream s, QPoint const& tile,
                                                                                Map const& map, int variant) const
{
    if (!carries(s, tile, map))
        return View_ptr();
    // The mask index is always valid, because the table's last row matches any neighbourhood.
    int const kind = Ovyx_stream_pieces::masks()[std::size_t(find_mask(s, tile, map))].kind;
    // A negative variant asks for a random one; any other is clamped.
    int const chosen = variant < 0 ? std::rand() % Ovyx_stream_pieces::variants : valid_variant(variant);
    return create(Tile_identity{s, kind, chosen});
}

int World_stream_view_factory_ovyx::variant(View_ptr const& view) const
{
    auto const* stream_view = own_set_view(view);
    return stream_view ? stream_view->variant : -1;
}

void World_stream_view_factory_ovyx::save(boost::archive::binary_oarchive& ar, View_ptr const& view,
                                          unsigned int) const
{
    auto const* stream_view = own_set_view(view);
    if (!stream_view)
        throw Format_error("the stream view was not made by a stream view factory");
    // Stores the whole identity as a single byte index from Ovyx_stream_pieces.
    write_u8(ar, std::uint8_t(Ovyx_stream_pieces::id_to_pixmap_index(
                     {stream_view->stream, stream_view->own_piece, stream_view->variant})));
}

void World_stream_view_factory_ovyx::load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int) const
{
    // Rebuilds the identity from the byte and reuses or creates the cached view.
    view = create(Ovyx_stream_pieces::pixmap_index_to_id(read_u8(ar)));
}

int World_stream_view_factory_ovyx::find_mask(Stream s, QPoint const& tile, Map const& map)
{
    Stream_neighbourhood::Mask9 neighbourhood;
    Stream_neighbourhood::get_mask9(s, tile, map, &neighbourhood);
    // The last row, the tile alone, matches every neighbourhood.
    return Stream_neighbourhood::find(Ovyx_stream_pieces::masks(), neighbourhood);
}

World_stream_view_factory_ovyx::View_ptr World_stream_view_factory_ovyx::create(Tile_identity const& id) const
{
    // operator[] inserts an empty entry on first use, which is filled below, so equal identities
    // share one view.
    View_ptr& view = views_[id];
    if (!view) {
        auto animation = boost::make_shared<World_stream_animation_ovyx>();
        animation->stream = id.stream;
        animation->kind = id.kind;
        animation->variant = id.variant;
        // Binds the raw this pointer into the callback: a view drawn after the factory is
        // destroyed would call into freed memory.
        animation->draw_callback = boost::bind(&World_stream_view_factory_ovyx::draw, this, boost::placeholders::_1,
                                               boost::placeholders::_2, boost::placeholders::_3,
                                               boost::placeholders::_4, boost::placeholders::_5);
        auto made = boost::make_shared<World_stream_view>(animation);
        made->stream = id.stream;
        // Own-set views never take a piece from the northern tile.
        made->above_piece = -1;
        made->own_piece = id.kind;
        made->variant = id.variant;
        made->variants_count = Ovyx_stream_pieces::variants;
        view = made;
    }
    return view;
}

// Cells are laid out in one row, grouped by stream group, then kind, then variant: index = (group
// * kinds + kind) * variants + variant.
void World_stream_view_factory_ovyx::draw(QPainter* painter, QRectF const& rect, int stream, int kind,
                                          int variant) const
{
    int const index = (Ovyx_stream_pieces::group(stream) * Ovyx_stream_pieces::kinds + kind)
            * Ovyx_stream_pieces::variants + variant;
    int const size = Ovyx_stream_pieces::cell_size;
    // Copies the cell at x = index * cell_size to the rect's top-left corner, unscaled.
    painter->drawPixmap(QPointF(rect.x(), rect.y()), sheet_, QRectF(index * size, 0, size, size));
}

} // namespace Korvane

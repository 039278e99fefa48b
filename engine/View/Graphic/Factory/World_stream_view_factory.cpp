/*
 * Builds river and road views of the classic set from numbered frame pictures, all loaded at
 * construction. Rivers are stored both as loaded and turned by quarter turns. frame_ranges_
 * records which frame indexes belong to each (kind, rotation) pair, with roads using rotation -1
 * and turning only when drawn. A tile's neighbourhood selects a row of the river or road mask
 * table. Stream, north row, own row and variant together form a Tile_identity that keys the views_
 * cache, so equal identities share one view. A map file stores that identity as a 32-bit key, and
 * loading rebuilds it through the same validating create.
 */
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Common/Animation.h>
#include <engine/View/Graphic/Factory/Picture_files.h>
#include <engine/View/Graphic/Factory/World_stream_view.h>

#include <tovrik/Filesystem/Paths.h>
#include <tovrik/String/To_str.h>

#include <boost/make_shared.hpp>

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <iomanip>

namespace Korvane {

namespace {

// Frame sets in stream order: four rivers, then three roads.
char const* const set_names[stream_count] = {"CLRRVR", "ICYRVR", "MUDRVR", "LAVRVR", "DIRTRD", "GRAVRD", "COBBRD"};

// Stream 0, frame 5 gives folder/CLRRVR.DEF/CLRRVR_0005.PNG. The set name is widened character by
// character.
Tovrik::Filesystem::wpath frame_path(Tovrik::Filesystem::wpath const& folder, int stream, int frame)
{
    std::string const set = set_names[stream];
    std::wstring const number = Tovrik::String::to_str(frame, std::setw(4), L'0');
    return folder / (set + ".DEF") / (std::wstring(set.begin(), set.end()) + L"_" + number + L".PNG");
}

// Turns clockwise on screen by the given number of quarter turns. Zero skips the transform.
QPixmap turned(QPixmap const& pixmap, int quarter_turns)
{
    if (quarter_turns == 0)
        return pixmap;
    return pixmap.transformed(QTransform().rotate(90.0 * quarter_turns), Qt::FastTransformation);
}

boost::shared_ptr<Animation> one_frame(QPixmap const& pixmap, int delay)
{
    auto animation = boost::make_shared<Animation>();
    animation->frames.push_back({delay, pixmap, QRegion(0, 0, pixmap.width(), pixmap.height())});
    return animation;
}

// Accepts any World_stream_view, including those the own-set factory makes. Gives null for an
// empty pointer or another view type.
World_stream_view const* classic_view(World_stream_view_factory_base::View_ptr const& view)
{
    return dynamic_cast<World_stream_view const*>(view.get());
}

// Walks down from the last river kind to the highest kind whose base frame is not past the frame
// number.
int river_kind_of_frame(int frame)
{
    int kind = Classic_stream_pieces::river_kinds - 1;
    while (Classic_stream_pieces::river_base(kind) > frame)
        --kind;
    return kind;
}

// True when row indexes the table; -1 and rows past the end are false.
bool is_row(std::vector<Classic_stream_pieces::Mask_entry> const& table, int row)
{
    return row >= 0 && row < int(table.size());
}

} // namespace

World_stream_view_factory::World_stream_view_factory(Tovrik::Filesystem::wpath const& root)
    : folder_(Tovrik::Filesystem::normalize_copy(root / ".." / "Korvane3"))
{
    init_rivers();
    init_roads();
}

World_stream_view_factory::~World_stream_view_factory() = default;

int World_stream_view_factory::validation_radius(Stream s) const
{
    // A road view also shows the piece of the tile north of it.
    return is_river(s) ? 1 : 2;
}

int World_stream_view_factory::variants_count(View_ptr const& view) const
{
    auto const* stream_view = classic_view(view);
    return stream_view ? stream_view->variants_count : 0;
}

// A road tile counts as one variant when either it or its northern neighbour carries the road,
// since the northern piece draws into this tile. A river tile has as many variants as its mask row
// has frames.
int World_stream_view_factory::variants_count(Stream s, QPoint const& tile, Map const& map) const
{
    // The y > 0 test keeps the northern lookup inside the map for top-row tiles.
    if (!is_river(s))
        return (tile.y() > 0 && carries(s, tile - QPoint(0, 1), map)) || carries(s, tile, map) ? 1 : 0;
    if (!carries(s, tile, map))
        return 0;
    return int(river_variants(s, find_mask(s, tile, map)).size());
}

World_stream_view_factory::View_ptr World_stream_view_factory::create(View_ptr const& view, int variant) const
{
    // Rebuilds the identity with the new variant and sends it through the validating create, so
    // stored fields are checked again.
    auto const* stream_view = classic_view(view);
    if (!stream_view)
        return View_ptr();
    return create(Tile_identity{stream_view->stream, stream_view->above_piece, stream_view->own_piece, variant});
}

World_stream_view_factory::View_ptr World_stream_view_factory::create(Stream s, QPoint const& tile, Map const& map,
                                                                      int variant) const
{
    return is_river(s) ? create_river(s, tile, map, variant) : create_road(s, tile, map, variant);
}

int World_stream_view_factory::variant(View_ptr const& view) const
{
    auto const* stream_view = classic_view(view);
    return stream_view ? stream_view->variant : -1;
}

// Packs stream, both rows and variant into one 32-bit key with Classic_stream_pieces::to_key.
void World_stream_view_factory::save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int) const
{
    auto const* stream_view = classic_view(view);
    if (!stream_view)
        throw Format_error("the stream view was not made by a stream view factory");
    write_u32(ar, Classic_stream_pieces::to_key(
                      {stream_view->stream, stream_view->above_piece, stream_view->own_piece, stream_view->variant}));
}

// Unpacks the key and validates it through create; a key naming no valid piece yields an empty
// view there.
void World_stream_view_factory::load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int) const
{
    view = create(Classic_stream_pieces::from_key(read_u32(ar)));
}

bool World_stream_view_factory::is_river(Stream s)
{
    return Classic_stream_pieces::is_river(s);
}

// Linear search of the tile's stream list for s.
bool World_stream_view_factory::carries(Stream s, QPoint const& tile, Map const& map)
{
    std::vector<Stream> streams;
    map.get_streams(tile, &streams);
    return std::find(streams.begin(), streams.end(), s) != streams.end();
}

// Builds the 3 by 3 neighbourhood mask of s around the tile and looks it up in the river or road
// table. The result is a row index, or negative when nothing matches, as create_river checks.
int World_stream_view_factory::find_mask(Stream s, QPoint const& tile, Map const& map)
{
    Stream_neighbourhood::Mask9 neighbourhood;
    Stream_neighbourhood::get_mask9(s, tile, map, &neighbourhood);
    return Stream_neighbourhood::find(is_river(s) ? Classic_stream_pieces::river_masks()
                                                  : Classic_stream_pieces::road_masks(),
                                      neighbourhood);
}

// Gives an empty view when the tile lacks the river or its neighbourhood matches no row. A
// negative variant is replaced by a random one.
World_stream_view_factory::View_ptr World_stream_view_factory::create_river(Stream s, QPoint const& tile,
                                                                            Map const& map, int variant) const
{
    if (!carries(s, tile, map))
        return View_ptr();
    int const row = find_mask(s, tile, map);
    if (row < 0)
        return View_ptr();
    int const count = int(river_variants(s, row).size());
    // With three variants, -1 picks 0, 1 or 2 through rand() % 3. An explicit variant is clamped
    // later.
    return create_river(Tile_identity{s, -1, row, variant < 0 ? std::rand() % count : variant});
}

// The northern tile's own row becomes this tile's upper half. Either half may be missing, but not
// both. Roads have a single variant, so a negative one becomes 0.
World_stream_view_factory::View_ptr World_stream_view_factory::create_road(Stream s, QPoint const& tile,
                                                                           Map const& map, int variant) const
{
    QPoint const north = tile - QPoint(0, 1);
    int const above = tile.y() > 0 && carries(s, north, map) ? find_mask(s, north, map) : -1;
    int const own = carries(s, tile, map) ? find_mask(s, tile, map) : -1;
    if (above < 0 && own < 0)
        return View_ptr();
    return create_road(Tile_identity{s, above, own, std::max(variant, 0)});
}

// Validates an identity coming from a key or a stored view. A river needs above_piece -1 and a
// valid own row. A road needs each part to be -1 or a valid road row, with at least one present.
World_stream_view_factory::View_ptr World_stream_view_factory::create(Tile_identity const& id) const
{
    if (id.stream < 0 || id.stream >= stream_count)
        return View_ptr();
    if (is_river(Stream(id.stream)))
        return id.above_piece == -1 && is_row(Classic_stream_pieces::river_masks(), id.own_piece) ? create_river(id)
                                                                                                   : View_ptr();
    auto const& roads = Classic_stream_pieces::road_masks();
    bool const above_ok = id.above_piece == -1 || is_row(roads, id.above_piece);
    bool const own_ok = id.own_piece == -1 || is_row(roads, id.own_piece);
    if (!above_ok || !own_ok || (id.above_piece == -1 && id.own_piece == -1))
        return View_ptr();
    return create_road(id);
}

// Clamps the variant into [0, count - 1], so 7 with three variants becomes 2. The clamped identity
// keys the cache, so out-of-range requests share that view.
World_stream_view_factory::View_ptr World_stream_view_factory::create_river(Tile_identity const& asked) const
{
    Ranges const& variants = river_variants(asked.stream, asked.own_piece);
    Tile_identity id = asked;
    id.variant = std::min(std::max(id.variant, 0), int(variants.size()) - 1);
    // operator[] inserts an empty entry on first use; the reference stays valid while it is filled
    // below.
    View_ptr& view = views_[id];
    if (!view) {
        // Each range covers exactly one frame, so its first index is the picture.
        QPixmap const& frame = frames_.at(id.stream)[std::size_t(variants[std::size_t(id.variant)].first)];
        auto made = boost::make_shared<World_stream_view>(one_frame(frame, river_delay));
        made->stream = id.stream;
        made->above_piece = id.above_piece;
        made->own_piece = id.own_piece;
        made->variant = id.variant;
        made->variants_count = int(variants.size());
        view = made;
    }
    return view;
}

// Composes a 32 by 32 tile from two half pieces and caches it under the identity.
World_stream_view_factory::View_ptr World_stream_view_factory::create_road(Tile_identity const& id) const
{
    View_ptr& view = views_[id];
    if (!view) {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            // The lower half of the northern tile's piece fills the upper half of this
            // tile, the upper half of this tile's piece its lower half.
            if (id.above_piece >= 0)
                painter.drawPixmap(QPoint(0, 0), road_piece(id.stream, id.above_piece), QRect(0, 16, 32, 16));
            if (id.own_piece >= 0)
                painter.drawPixmap(QPoint(0, 16), road_piece(id.stream, id.own_piece), QRect(0, 0, 32, 16));
        }
        // A single still frame, so the delay is 0.
        auto made = boost::make_shared<World_stream_view>(one_frame(picture, 0));
        made->stream = id.stream;
        made->above_piece = id.above_piece;
        made->own_piece = id.own_piece;
        made->variant = id.variant;
        // Roads always report one variant, matching variants_count.
        made->variants_count = 1;
        view = made;
    }
    return view;
}

// Maps a river table row to its (kind, rotation). at throws std::out_of_range when the stream or
// pair was never loaded.
World_stream_view_factory::Ranges const& World_stream_view_factory::river_variants(int stream, int row) const
{
    Mask_entry const& entry = Classic_stream_pieces::river_masks()[std::size_t(row)];
    return frame_ranges_.at(stream).at({entry.kind, entry.rotation});
}

// Takes the single frame of the row's kind, stored under rotation -1. It then turns it by the
// row's rotation, counted in quarter turns.
QPixmap World_stream_view_factory::road_piece(int stream, int row) const
{
    Mask_entry const& entry = Classic_stream_pieces::road_masks()[std::size_t(row)];
    int const first = frame_ranges_.at(stream).at({entry.kind, -1}).front().first;
    return turned(frames_.at(stream)[std::size_t(first)], entry.rotation);
}

// For each frame, stores the loaded picture under rotation 0, then turned copies: 1, 2 and 3 turns
// for kind 0, none for kind 1, and 2 for the other kinds. Frame 0 of kind 0 fills indexes 0 to 3.
// Each one-frame range under the same (kind, rotation) is one variant.
void World_stream_view_factory::init_rivers()
{
    for (int stream = River_clear; stream <= River_lava; ++stream) {
        auto& frames = frames_[stream];
        auto& ranges = frame_ranges_[stream];
        for (int number = 0; number < Classic_stream_pieces::river_frames; ++number) {
            QPixmap pixmap;
            Picture_files::load(frame_path(folder_, stream, number), {}, &pixmap);
            int const kind = river_kind_of_frame(number);
            frames.push_back(pixmap);
            ranges[{kind, 0}].emplace_back(int(frames.size()) - 1, int(frames.size()));
            std::vector<int> const turns = kind == 0 ? std::vector<int>{1, 2, 3}
                                         : kind == 1 ? std::vector<int>{}
                                                     : std::vector<int>{2};
            for (int turn : turns) {
                frames.push_back(turned(pixmap, turn));
                ranges[{kind, turn}].emplace_back(int(frames.size()) - 1, int(frames.size()));
            }
        }
    }
}

// Roads keep frames unturned and record one single-frame range per kind under rotation -1;
// road_piece applies the rotation at draw time.
void World_stream_view_factory::init_roads()
{
    for (int stream = Road_dirt; stream <= Road_cobblestone; ++stream) {
        auto& frames = frames_[stream];
        for (int number = 0; number < Classic_stream_pieces::road_frames; ++number) {
            QPixmap pixmap;
            Picture_files::load(frame_path(folder_, stream, number), {}, &pixmap);
            frames.push_back(pixmap);
        }
        for (int kind = 0; kind < Classic_stream_pieces::road_kinds; ++kind) {
            int const frame = Classic_stream_pieces::road_frame(kind);
            frame_ranges_[stream][{kind, -1}] = {{frame, frame + 1}};
        }
    }
}

} // namespace Korvane

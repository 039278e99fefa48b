/*
 * Builds the classic ground set once, in the constructor: load_pixmaps walks the numbered frame
 * files terrain by terrain, appends every frame to frames_ (lava's three cycled copies and the
 * turned copies of transition pieces included), and records each variant's [first, end) run in
 * tile_map_ by terrain, tile and rotation. Nothing changes these lists after the constructor, so
 * every animation may keep pointers into them. Each create resolves a piece, picks or clamps a
 * variant, and returns the view cached for that pair, making it on first use. save and load turn a
 * view into a 16-bit key and back through Classic_terrain_tiles.
 */
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>

#include <engine/Model/Archive_io.h>
#include <engine/View/Graphic/Factory/Classic_terrain_repair.h>
#include <engine/View/Graphic/Factory/Picture_files.h>
#include <engine/View/Graphic/Factory/World_terrain_animation.h>
#include <engine/View/Graphic/Factory/World_terrain_animation_mini.h>
#include <engine/View/Graphic/Factory/World_terrain_view.h>

#include <tovrik/String/To_str.h>
#include <tovrik_qt/Images.h>

#include <boost/make_shared.hpp>

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <iomanip>

namespace Korvane {

namespace {

// Capacity reserved for frames_ before loading, so appending frames does not keep regrowing the
// vector.
constexpr int complete_set_frames = 1388;

// Exact ARGB values; only pixels equal to one of them take part in the lava colour cycle.
constexpr QRgb lava_colours[] = {0xFFA40000, 0xFF9C1818, 0xFFC04444, 0xFF840C0C, 0xFFA82020, 0xFF901010,
                                 0xFFDC3404, 0xFFFC580C, 0xFFC01400, 0xFF9C1818, 0xFFB42424};

// Linear search with an exact match on all four channels, so a pixel that differs even in alpha
// stays still.
bool is_lava_colour(QRgb pixel)
{
    return std::find(std::begin(lava_colours), std::end(lava_colours), pixel) != std::end(lava_colours);
}

// Any terrain not listed here falls back to white.
QColor classic_mini_colour(int terrain)
{
    switch (terrain) {
    case Beach: return QColor(216, 184, 152);
    case Desert: return QColor(200, 160, 24);
    case Dirt: return QColor(104, 52, 16);
    case Grass: return QColor(32, 100, 24);
    case Lava: return QColor(36, 36, 36);
    case Snow: return QColor(220, 220, 220);
    case Swamp: return QColor(4, 48, 0);
    case Wasteland: return QColor(224, 132, 44);
    case Ocean: return QColor(16, 32, 128);
    default: return QColor(Qt::white);
    }
}

// Null for an empty view or for a view whose animation is not a World_terrain_animation; every
// public method uses this to tell its own views from another factory's.
World_terrain_animation const* classic_animation(World_terrain_view_factory_base::View_ptr const& view)
{
    if (!view)
        return nullptr;
    return dynamic_cast<World_terrain_animation const*>(view->static_animation().get());
}

// With variant below 1024 and rotation below 4 each key is distinct; terrain 0, tile 1, rotation
// 2, variant 3 gives ((0 + 1) * 4 + 2) * 1024 + 3 = 6147.
int cache_key(Classic_terrain_tiles::Piece const& piece, int variant)
{
    return ((piece.terrain * Classic_terrain_tiles::tile_count + piece.tile) * 4 + piece.rotation) * 1024 + variant;
}

} // namespace

World_terrain_view_factory::World_terrain_view_factory(Tovrik::Filesystem::wpath const& root)
    : root_(root)
{
    // A missing folder fails here at once, instead of leaving every frame empty.
    Picture_files::require_folder(root_ / "GROUND32.TIL");
    frames_.reserve(complete_set_frames);
    load_pixmaps();
}

World_terrain_view_factory::~World_terrain_view_factory() = default;

int World_terrain_view_factory::variants_count(View_ptr const& view) const
{
    auto const* animation = classic_animation(view);
    return animation ? int(animation->ranges().size()) : 0;
}

int World_terrain_view_factory::variants_count(Terrain_matrix const& map, QPoint const& tile) const
{
    // transition picks the tile kind and rotation that fit the neighbours of tile on map.
    Piece const piece = Classic_terrain_tiles::transition(map, tile);
    return int(variants_index_ranges(piece.terrain, piece.tile, piece.rotation).size());
}

int World_terrain_view_factory::variants_count(Terrain t) const
{
    // Whole tiles use Full at rotation 0; load_pixmaps puts the same runs into all four rotations.
    return int(variants_index_ranges(t, Tile::Full, 0).size());
}

World_terrain_view_factory::View_ptr World_terrain_view_factory::create(View_ptr const& view, int variant) const
{
    auto const* animation = classic_animation(view);
    if (!animation)
        return View_ptr();
    // Rebuilds the piece from the fields the animation kept, so a view can be switched to another
    // variant of the same piece.
    return create(Piece{Terrain(animation->terrain()), Tile(animation->tile()), animation->rotation()}, variant);
}

World_terrain_view_factory::View_ptr World_terrain_view_factory::create(Terrain_matrix const& map,
                                                                        QPoint const& tile, int variant) const
{
    return create(Classic_terrain_tiles::transition(map, tile), variant);
}

World_terrain_view_factory::View_ptr World_terrain_view_factory::create(Terrain t, int variant) const
{
    return create(Piece{t, Tile::Full, 0}, variant);
}

int World_terrain_view_factory::variant(View_ptr const& view) const
{
    auto const* animation = classic_animation(view);
    return animation ? animation->variant() : -1;
}

void World_terrain_view_factory::save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int) const
{
    auto const* animation = classic_animation(view);
    if (!animation)
        throw Format_error("the ground view was not made by the classic terrain view factory");
    Piece const piece{Terrain(animation->terrain()), Tile(animation->tile()), animation->rotation()};
    // Only piece and variant are stored; the frames are rebuilt from them on load.
    write_u16(ar, Classic_terrain_tiles::to_key(piece, animation->variant()));
}

void World_terrain_view_factory::load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int,
                                      Terrain_matrix const&, QPoint const&) const
{
    Classic_terrain_tiles::View_fields const fields = Classic_terrain_tiles::from_key(read_u16(ar));
    // map and tile go unused because the key alone names the piece; create clamps a variant past
    // the piece's list to its last one.
    view = create(fields.piece, fields.variant);
}

void World_terrain_view_factory::validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush,
                                              QRegion* changed) const
{
    Classic_terrain_repair::validate_map(map, painted, brush, changed);
}

void World_terrain_view_factory::validate_view(Terrain_matrix const& map, QRegion const& region,
                                               Terrain_matrix const& old_map, QRegion* changed) const
{
    Classic_terrain_repair::validate_view(map, region, old_map, changed);
}

World_terrain_view_factory::View_ptr World_terrain_view_factory::create_mini_view(View_ptr const& view) const
{
    auto const* animation = classic_animation(view);
    if (!animation)
        return View_ptr();
    // One mini view per terrain, made on first request and shared by every tile of that terrain
    // whatever its piece or variant.
    View_ptr& mini = mini_views_[animation->terrain()];
    if (!mini)
        mini = boost::make_shared<World_terrain_view>(
            boost::make_shared<World_terrain_animation_mini>(classic_mini_colour(animation->terrain())));
    return mini;
}

World_terrain_view_factory::View_ptr World_terrain_view_factory::create(Piece const& piece, int variant) const
{
    Ranges const& ranges = variants_index_ranges(piece.terrain, piece.tile, piece.rotation);
    // A piece with no loaded runs gets an empty view.
    if (ranges.empty())
        return View_ptr();
    // Negative asks for a random pick; a larger one is clamped, so variant 5 with three runs gives
    // 2.
    int const chosen = variant < 0 ? random_variant(piece.tile, ranges) : std::min(variant, int(ranges.size()) - 1);
    // Cached under piece and chosen variant, so tiles that look alike get the same view and
    // animate in step.
    View_ptr& view = views_[cache_key(piece, chosen)];
    if (!view)
        view = boost::make_shared<World_terrain_view>(boost::make_shared<World_terrain_animation>(
            piece.terrain, piece.tile, piece.rotation, chosen, ranges, frame_delay, frames_));
    return view;
}

World_terrain_view_factory::Ranges const& World_terrain_view_factory::variants_index_ranges(Terrain t, Tile tile,
                                                                                            int rotation) const
{
    // t, tile and rotation index the arrays directly, so each must be within its bound, rotation 0
    // to 3.
    return tile_map_[std::size_t(t)][std::size_t(tile)][std::size_t(rotation)];
}

// Full tiles with more than eight variants show the later ones in 3 of 100 choices.
int World_terrain_view_factory::random_variant(Tile tile, Ranges const& ranges)
{
    int const n = int(ranges.size());
    // Pieces other than Full, or Full with at most eight runs, pick uniformly; n of 0 or 1 gives
    // 0.
    if (tile != Tile::Full || n <= 8)
        return n < 2 ? 0 : std::rand() % n;
    // With 12 runs: in 3 of 100 draws 8 + rand() % 4 picks 8 to 11, otherwise 0 to 7; with 9 runs
    // the rare branch always gives 8.
    if (std::rand() % 100 < 3)
        return n - 8 < 2 ? 8 : 8 + std::rand() % (n - 8);
    return std::rand() % 8;
}

void World_terrain_view_factory::load_pixmaps()
{
    // file advances through every load call by reference, so the order of the loads below must
    // follow the numbering of the files from the terrain's first_file.
    for (Terrain t : Classic_terrain_tiles::file_order) {
        int file = Classic_terrain_tiles::first_file(t);
        if (Classic_terrain_tiles::has_code_1_set(t))
            load_edge_set(t, file, Tile::Edge_1, Tile::Sides_1, Tile::Corner_1);
        if (t != Beach)
            load_edge_set(t, file, Tile::Edge_2, Tile::Sides_2, Tile::Corner_2);
        if (Classic_terrain_tiles::has_code_1_set(t))
            for (int tile = Tile::Mixed_7; tile <= Tile::Mixed_12; ++tile)
                load_variant(t, file, Tile(tile), 0, {1, 2, 3});
        for (int v = 0; v < Classic_terrain_tiles::full_variants(t); ++v) {
            std::pair<int, int> const range = append_frames(t, file++);
            // The same run goes into all four rotations of Full, so a whole tile finds its
            // variants at any rotation.
            for (Ranges& rotation : tile_map_[std::size_t(t)][Tile::Full])
                rotation.push_back(range);
        }
    }
}

// Reads 16 consecutive files: straight pieces at rotations 0 and 1 each gain a half-turn copy for
// rotations 2 and 3, while side and corner pieces gain all four rotations.
void World_terrain_view_factory::load_edge_set(Terrain t, int& file, Tile straight, Tile sides, Tile corner)
{
    for (int v = 0; v < 4; ++v)
        load_variant(t, file, straight, 0, {2});
    for (int v = 0; v < 4; ++v)
        load_variant(t, file, sides, 0, {1, 2, 3});
    for (int v = 0; v < 4; ++v)
        load_variant(t, file, straight, 1, {2});
    for (int v = 0; v < 4; ++v)
        load_variant(t, file, corner, 0, {1, 2, 3});
}

void World_terrain_view_factory::load_variant(Terrain t, int& file, Tile tile, int rotation,
                                              std::vector<int> const& turns)
{
    std::pair<int, int> const loaded = append_frames(t, file++);
    auto& lists = tile_map_[std::size_t(t)][std::size_t(tile)];
    lists[std::size_t(rotation)].push_back(loaded);
    for (int turn : turns) {
        QTransform const transform = QTransform().rotate(90.0 * turn);
        // Taken before the copies go in, so the turned run is [first, size).
        int const first = int(frames_.size());
        for (int frame = loaded.first; frame < loaded.second; ++frame)
            frames_.push_back(frames_[std::size_t(frame)].transformed(transform, Qt::FastTransformation));
        // A straight piece loaded at rotation 1 and turned twice lands at (1 + 2) % 4 = 3.
        lists[std::size_t((rotation + turn) % 4)].emplace_back(first, int(frames_.size()));
    }
}

std::pair<int, int> World_terrain_view_factory::append_frames(Terrain t, int file)
{
    Tovrik::Filesystem::wpath const path =
        root_ / "GROUND32.TIL" / (L"GROUND32_" + Tovrik::String::to_str(file, std::setw(4), L'0') + L".PNG");
    // An unreadable file yields a null image whose empty pixmap still takes one frame slot.
    QImage const image = Tovrik::Qt::load_or_null(path);
    int const first = int(frames_.size());
    frames_.push_back(QPixmap::fromImage(image));
    // Only lava gets cycle frames, making its run four frames instead of one.
    if (t == Lava && !image.isNull())
        append_lava_cycle(image);
    return {first, int(frames_.size())};
}

// The lava colours move one recorded pixel further per frame; the scan runs column
// after column, so the colours flow down the columns.
void World_terrain_view_factory::append_lava_cycle(QImage const& image)
{
    std::vector<QPoint> pixels;
    std::vector<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (is_lava_colour(image.pixel(x, y))) {
                pixels.emplace_back(x, y);
                colours.push_back(image.pixel(x, y));
            }
    std::size_t const n = pixels.size();
    // With three or fewer lava pixels no cycle frames are added and the run stays one frame.
    if (n <= 3)
        return;
    for (std::size_t k = 1; k <= 3; ++k) {
        QImage cycled = image;
        for (std::size_t i = 0; i < n; ++i)
            cycled.setPixel(pixels[(i + k) % n], colours[i]);
        frames_.push_back(QPixmap::fromImage(cycled));
    }
}

} // namespace Korvane

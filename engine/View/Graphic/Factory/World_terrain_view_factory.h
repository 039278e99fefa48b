#ifndef KORVANE_WORLD_TERRAIN_VIEW_FACTORY_H
#define KORVANE_WORLD_TERRAIN_VIEW_FACTORY_H

#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QPixmap>

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

class QImage;

namespace Korvane {

// The ground of the classic graphics set, drawn from the numbered frames of
// "GROUND32.TIL" with transition pieces turned to fit the neighbours; lava cycles
// its colours. A view is stored in a map file as a 16-bit key.
class KORVANE_ENGINE_EXPORT World_terrain_view_factory : public World_terrain_view_factory_base {
public:
    using Tile = Classic_terrain_tiles::Tile;
    using Ranges = std::vector<std::pair<int, int>>;

    static constexpr int frame_delay = 25;

    // Raises boost::filesystem::filesystem_error naming the frame folder when it is
    // missing; a single unreadable frame is drawn as nothing.
    explicit World_terrain_view_factory(Tovrik::Filesystem::wpath const& root);
    ~World_terrain_view_factory() override;

    int variants_count(View_ptr const& view) const override;
    int variants_count(Terrain_matrix const& map, QPoint const& tile) const override;
    int variants_count(Terrain t) const override;

    View_ptr create(View_ptr const& view, int variant) const override;
    View_ptr create(Terrain_matrix const& map, QPoint const& tile, int variant) const override;
    View_ptr create(Terrain t, int variant) const override;

    // -1 for a view this factory did not make.
    int variant(View_ptr const& view) const override;

    // Raises Format_error for a view this factory did not make.
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const override;
    // Raises Format_error for a key that names no frame; a variant past its piece's
    // list becomes the piece's last variant.
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version, Terrain_matrix const& map,
              QPoint const& tile) const override;

    void validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush, QRegion* changed) const override;
    void validate_view(Terrain_matrix const& map, QRegion const& region, Terrain_matrix const& old_map,
                       QRegion* changed) const override;

    // Empty for a view this factory did not make.
    View_ptr create_mini_view(View_ptr const& view) const override;

private:
    using Piece = Classic_terrain_tiles::Piece;

    View_ptr create(Piece const& piece, int variant) const;
    Ranges const& variants_index_ranges(Terrain t, Tile tile, int rotation) const;
    static int random_variant(Tile tile, Ranges const& ranges);

    void load_pixmaps();
    void load_edge_set(Terrain t, int& file, Tile straight, Tile sides, Tile corner);
    // Reads the next numbered file as a variant of (t, tile) at the given rotation and
    // adds its copies turned by each of the given quarter turns.
    void load_variant(Terrain t, int& file, Tile tile, int rotation, std::vector<int> const& turns);
    std::pair<int, int> append_frames(Terrain t, int file);
    void append_lava_cycle(QImage const& image);

    Tovrik::Filesystem::wpath root_;
    std::vector<QPixmap> frames_;
    // Indexed [terrain][tile][rotation]: one [first, end) run of frames per variant.
    std::array<std::array<std::array<Ranges, 4>, Classic_terrain_tiles::tile_count>, terrain_count> tile_map_;
    mutable std::unordered_map<int, View_ptr> views_;
    mutable std::unordered_map<int, View_ptr> mini_views_;
};

} // namespace Korvane

#endif

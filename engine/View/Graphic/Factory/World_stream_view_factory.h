#ifndef KORVANE_WORLD_STREAM_VIEW_FACTORY_H
#define KORVANE_WORLD_STREAM_VIEW_FACTORY_H

#include <engine/View/Graphic/Factory/Classic_stream_pieces.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QPixmap>

#include <map>
#include <utility>
#include <vector>

namespace Korvane {

class World_stream_view;

// The rivers and roads of the classic graphics set, drawn from the numbered frames of
// four river and three road sets in the folder "Korvane3" beside the graphics root.
// A road tile shows the lower half of the piece north of it over the upper half of
// its own. A view is stored in a map file as a 32-bit key.
class KORVANE_ENGINE_EXPORT World_stream_view_factory : public World_stream_view_factory_base {
public:
    using Tile_identity = Classic_stream_pieces::Tile_identity;
    using Mask_entry = Classic_stream_pieces::Mask_entry;
    using Ranges = std::vector<std::pair<int, int>>;

    static constexpr int river_delay = 25;

    // Raises boost::filesystem::filesystem_error naming a frame that does not load.
    explicit World_stream_view_factory(Tovrik::Filesystem::wpath const& root);
    ~World_stream_view_factory() override;

    int validation_radius(Stream s) const override;

    // 0 for a view this factory did not make.
    int variants_count(View_ptr const& view) const override;
    int variants_count(Stream s, QPoint const& tile, Map const& map) const override;

    // Empty for a view this factory did not make. A river variant past its piece's
    // list becomes the last one.
    View_ptr create(View_ptr const& view, int variant) const override;
    View_ptr create(Stream s, QPoint const& tile, Map const& map, int variant) const override;

    // -1 for a view this factory did not make.
    int variant(View_ptr const& view) const override;

    // Raises Format_error for a view this factory did not make.
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const override;
    // Raises Format_error for a key that names no piece.
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version) const override;

private:
    static bool is_river(Stream s);
    static bool carries(Stream s, QPoint const& tile, Map const& map);
    static int find_mask(Stream s, QPoint const& tile, Map const& map);
    View_ptr create_river(Stream s, QPoint const& tile, Map const& map, int variant) const;
    View_ptr create_road(Stream s, QPoint const& tile, Map const& map, int variant) const;
    View_ptr create(Tile_identity const& id) const;
    View_ptr create_river(Tile_identity const& id) const;
    View_ptr create_road(Tile_identity const& id) const;
    Ranges const& river_variants(int stream, int row) const;
    QPixmap road_piece(int stream, int row) const;

    void init_rivers();
    void init_roads();

    Tovrik::Filesystem::wpath folder_;
    std::map<int, std::map<std::pair<int, int>, Ranges>> frame_ranges_;
    std::map<int, std::vector<QPixmap>> frames_;
    mutable std::map<Tile_identity, View_ptr> views_;
};

} // namespace Korvane

#endif

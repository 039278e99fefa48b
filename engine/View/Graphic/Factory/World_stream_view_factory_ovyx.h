#ifndef KORVANE_WORLD_STREAM_VIEW_FACTORY_OVYX_H
#define KORVANE_WORLD_STREAM_VIEW_FACTORY_OVYX_H

#include <engine/View/Graphic/Factory/Ovyx_stream_pieces.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QPixmap>

#include <map>

class QPainter;
class QRectF;

namespace Korvane {

// The rivers and roads of the game's own graphics set: one 32 x 32 cell of
// "streams.png" per stream group, piece kind and variant. A view is stored in a map
// file as its cell index, one byte.
class KORVANE_ENGINE_EXPORT World_stream_view_factory_ovyx : public World_stream_view_factory_base {
public:
    using Tile_identity = Ovyx_stream_pieces::Tile_identity;
    using Mask_entry = Ovyx_stream_pieces::Mask_entry;

    // Raises boost::filesystem::filesystem_error naming "streams.png" when it does not load.
    explicit World_stream_view_factory_ovyx(Tovrik::Filesystem::wpath const& root);
    ~World_stream_view_factory_ovyx() override;

    int validation_radius(Stream s) const override;

    // 0 for a view this factory did not make.
    int variants_count(View_ptr const& view) const override;
    int variants_count(Stream s, QPoint const& tile, Map const& map) const override;

    // Empty for a view this factory did not make; a variant other than 0 and 1 is
    // brought into that range.
    View_ptr create(View_ptr const& view, int variant) const override;
    View_ptr create(Stream s, QPoint const& tile, Map const& map, int variant) const override;

    // -1 for a view this factory did not make.
    int variant(View_ptr const& view) const override;

    // Raises Format_error for a view this factory did not make.
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const override;
    // Raises Format_error for a byte past the sheet's 66 cells.
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version) const override;

private:
    static int find_mask(Stream s, QPoint const& tile, Map const& map);
    View_ptr create(Tile_identity const& id) const;
    void draw(QPainter* painter, QRectF const& rect, int stream, int kind, int variant) const;

    Tovrik::Filesystem::wpath root_;
    QPixmap sheet_;
    mutable std::map<Tile_identity, View_ptr> views_;
};

} // namespace Korvane

#endif

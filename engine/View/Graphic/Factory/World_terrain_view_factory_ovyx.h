#ifndef KORVANE_WORLD_TERRAIN_VIEW_FACTORY_OVYX_H
#define KORVANE_WORLD_TERRAIN_VIEW_FACTORY_OVYX_H

#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QPixmap>

#include <map>
#include <unordered_map>

class QPainter;
class QRectF;

namespace Korvane {

// The ground of the game's own graphics set: a cell of "land.bmp" per terrain and
// variant, with outlines of "landsplit.bmp" in the corners where neighbours differ.
// A view is stored in a map file as its variant byte; the rest comes back from the
// terrain. Painted terrain never needs repair.
class KORVANE_ENGINE_EXPORT World_terrain_view_factory_ovyx : public World_terrain_view_factory_base {
public:
    // Raises boost::filesystem::filesystem_error naming a sheet that does not load.
    explicit World_terrain_view_factory_ovyx(Tovrik::Filesystem::wpath const& root);
    ~World_terrain_view_factory_ovyx() override;

    // The sheet's columns, at most 16: a variant has four bits.
    int variants_count(View_ptr const& view) const override;
    int variants_count(Terrain_matrix const& map, QPoint const& tile) const override;
    int variants_count(Terrain t) const override;

    // A variant past the sheet becomes its last column.
    View_ptr create(View_ptr const& view, int variant) const override;
    View_ptr create(Terrain_matrix const& map, QPoint const& tile, int variant) const override;
    View_ptr create(Terrain t, int variant) const override;

    // -1 for a view this factory did not make.
    int variant(View_ptr const& view) const override;

    // Raises Format_error for a view this factory did not make.
    void save(boost::archive::binary_oarchive& ar, View_ptr const& view, unsigned int version) const override;
    // Raises Format_error for a byte of 16 or more; a variant past the sheet becomes
    // its last column.
    void load(boost::archive::binary_iarchive& ar, View_ptr& view, unsigned int version, Terrain_matrix const& map,
              QPoint const& tile) const override;

    void validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush, QRegion* changed) const override;
    void validate_view(Terrain_matrix const& map, QRegion const& region, Terrain_matrix const& old_map,
                       QRegion* changed) const override;

    // Empty for a view this factory did not make.
    View_ptr create_mini_view(View_ptr const& view) const override;

private:
    View_ptr create(unsigned long identity) const;
    View_ptr create(unsigned long identity, int variant) const;
    void draw(QPainter* painter, QRectF const& rect, unsigned long identity) const;
    int variants_count() const;
    int random_variant() const;

    Tovrik::Filesystem::wpath root_;
    QPixmap terrain_sheet_;
    QPixmap outline_sheet_;
    // Looked up once per tile when a map is read.
    mutable std::unordered_map<unsigned long, View_ptr> views_;
    mutable std::map<int, View_ptr> mini_views_;
};

} // namespace Korvane

#endif

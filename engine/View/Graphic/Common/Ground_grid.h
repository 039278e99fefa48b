#ifndef KORVANE_GROUND_GRID_H
#define KORVANE_GROUND_GRID_H

#include <QPoint>
#include <QSize>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Korvane {

class World_terrain_view_base;

// The ground of a map: the terrain view of every tile and the frame of it that the tile
// shows. A map has many tiles and few views: a tile names its view by its number in
// the list of the views the ground has held, which costs four bytes where a pointer
// that counts its owners costs sixteen and a change of the count. Tiles must lie on the
// map.
class Ground_grid {
public:
    using View_ptr = boost::shared_ptr<World_terrain_view_base>;

    Ground_grid();

    // size tiles without a view; the views held so far are let go.
    void reset(QSize const& size);
    // Tile (x, y) is tile number x * height + y.
    std::size_t index(QPoint const& tile) const
    {
        return std::size_t(tile.x()) * std::size_t(size_.height()) + std::size_t(tile.y());
    }

    // The view's number, 0 for none; the grid holds the view from then on.
    std::uint32_t hold(View_ptr const& view);
    // The frame goes back to the first.
    void set_view(QPoint const& tile, View_ptr const& view) { set_view(tile, hold(view)); }
    // number is one that hold() gave.
    void set_view(QPoint const& tile, std::uint32_t number) { tiles_[index(tile)] = Tile{number, 0}; }
    View_ptr const& view(QPoint const& tile) const { return views_[tiles_[index(tile)].view]; }
    // Tiles of the same number show the same view; 0 is no view.
    std::uint32_t view_number(QPoint const& tile) const { return tiles_[index(tile)].view; }
    int frame(QPoint const& tile) const { return tiles_[index(tile)].frame; }
    void set_frame(QPoint const& tile, int frame) { tiles_[index(tile)].frame = frame; }

private:
    struct Tile {
        std::uint32_t view = 0;
        int frame = 0;
    };

    QSize size_;
    std::vector<Tile> tiles_;
    std::vector<View_ptr> views_;
    std::unordered_map<World_terrain_view_base const*, std::uint32_t> numbers_;
};

} // namespace Korvane

#endif

/*
 * Widens freshly painted terrain so that tiles around it keep a drawable corner for the classic
 * set, and finds the tiles near a changed region whose piece changed. Repair_walk seeds a work
 * queue from the ring around each painted rectangle and then examines the front tile. A tile with
 * a matching corner leaves the queue. A tile holding the brush spreads the brush over its best
 * corner, and any other tile takes the brush itself and is examined again. Each change queues the
 * changed tile's neighbours, and flag vectors indexed like the map keep a tile from being queued
 * twice at once or reported twice.
 */
#include <engine/View/Graphic/Factory/Classic_terrain_repair.h>

#include <engine/View/Graphic/Factory/Classic_terrain_tiles.h>
#include <engine/View/Graphic/Factory/Tile_area.h>

#include <deque>
#include <vector>

namespace Korvane {

namespace {

// South, south-west, west, north-west, north, north-east, east, south-east.
constexpr int neighbour_dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int neighbour_dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};

// Corner triples as neighbour indices: (W, NW, N), (N, NE, E), (S, SW, W), (E, SE, S).
constexpr int triples[4][3] = {{2, 3, 4}, {4, 5, 6}, {0, 1, 2}, {6, 7, 0}};

class Repair_walk {
public:
    // painted is clipped to the map first, so painted rectangles off the map neither set flags nor
    // seed the walk; an empty map gives zero cells and an empty walk.
    Repair_walk(Terrain_matrix* map, QRegion const& painted, Terrain brush)
        : map_(*map)
        , width_(int(map->size()))
        , height_(width_ == 0 ? 0 : int((*map)[0].size()))
        , painted_(painted & QRect(0, 0, width_, height_))
        , brush_(brush)
        , in_painted_(cells(), 0)
        , queued_(cells(), 0)
        , changed_(cells(), 0)
    {
        for (QRect const& r : painted_)
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    in_painted_[index(x, y)] = 1;
    }

    void run()
    {
        for (QRect const& r : painted_) {
            // queue takes only ring tiles that are on the map, unpainted, not already the brush
            // and not yet changed.
            for (QPoint const& tile : Tile_area::ring(r))
                queue(tile.x(), tile.y());
            // A rectangle at least two tiles each way gives each of its tiles a whole corner
            // inside itself, so only a strip one tile thick has its own tiles pushed, bypassing
            // queue, which would skip them as painted.
            if (r.width() == 1 || r.height() == 1)
                for (int x = r.left(); x <= r.right(); ++x)
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        push(x, y);
        }
        while (!work_.empty())
            examine_first();
    }

    std::vector<QPoint> const& changed_tiles() const { return changed_tiles_; }

private:
    std::size_t cells() const { return std::size_t(width_) * std::size_t(height_); }
    // Column-major, matching map_[x][y]: on a map 10 high, tile (2, 3) is cell 23.
    std::size_t index(int x, int y) const { return std::size_t(x) * std::size_t(height_) + std::size_t(y); }
    bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    Terrain& terrain(int x, int y) { return map_[std::size_t(x)][std::size_t(y)]; }

    void push(int x, int y)
    {
        // A tile already waiting is not added twice; leave_first clears the flag, so a later
        // change next to the tile can queue it again.
        if (queued_[index(x, y)])
            return;
        queued_[index(x, y)] = 1;
        work_.emplace_back(x, y);
    }

    void queue(int x, int y)
    {
        if (inside(x, y) && !in_painted_[index(x, y)] && terrain(x, y) != brush_ && !changed_[index(x, y)])
            push(x, y);
    }

    void queue_neighbours(int x, int y)
    {
        for (int i = 0; i < 8; ++i)
            queue(x + neighbour_dx[i], y + neighbour_dy[i]);
    }

    void change(int x, int y)
    {
        if (!changed_[index(x, y)]) {
            changed_[index(x, y)] = 1;
            changed_tiles_.emplace_back(x, y);
        }
        terrain(x, y) = brush_;
        queue_neighbours(x, y);
    }

    bool matches(int x, int y, Terrain t)
    {
        // A neighbour off the map counts as the tile's own terrain.
        return !inside(x, y) || terrain(x, y) == t;
    }

    void examine_first()
    {
        QPoint const p = work_.front();
        Terrain const t = terrain(p.x(), p.y());
        // Ties keep the earlier corner because the comparison is strict: if (W, NW, N) and (N, NE,
        // E) both have two matching members, corner 0 is chosen.
        int best = 0;
        int best_matching = -1;
        for (int c = 0; c < 4; ++c) {
            int matching = 0;
            for (int member : triples[c])
                matching += matches(p.x() + neighbour_dx[member], p.y() + neighbour_dy[member], t) ? 1 : 0;
            if (matching > best_matching) {
                best = c;
                best_matching = matching;
            }
        }
        if (best_matching == 3) {
            leave_first();
        } else if (t == brush_) {
            // The best corner of a brush tile is completed by turning each differing member to
            // brush; each change queues that member's neighbours, so the widening is examined
            // outward in turn.
            for (int member : triples[best]) {
                int const x = p.x() + neighbour_dx[member];
                int const y = p.y() + neighbour_dy[member];
                if (!matches(x, y, t))
                    change(x, y);
            }
            leave_first();
        } else {
            // The tile itself takes the brush and is looked at again.
            change(p.x(), p.y());
        }
    }

    void leave_first()
    {
        queued_[index(work_.front().x(), work_.front().y())] = 0;
        work_.pop_front();
    }

    Terrain_matrix& map_;
    int width_;
    int height_;
    QRegion painted_;
    Terrain brush_;
    std::vector<char> in_painted_;
    std::vector<char> queued_;
    std::vector<char> changed_;
    std::vector<QPoint> changed_tiles_;
    std::deque<QPoint> work_;
};

} // namespace

void Classic_terrain_repair::validate_map(Terrain_matrix* map, QRegion const& painted, Terrain brush,
                                          QRegion* changed)
{
    Repair_walk walk(map, painted, brush);
    walk.run();
    *changed |= Tile_area::region(walk.changed_tiles());
}

// Ring tiles off the map are skipped before transition, which would raise std::out_of_range for
// them; ring tiles lying in another rectangle of region are left out as well.
void Classic_terrain_repair::validate_view(Terrain_matrix const& map, QRegion const& region,
                                           Terrain_matrix const& old_map, QRegion* changed)
{
    int const width = int(map.size());
    int const height = width == 0 ? 0 : int(map[0].size());
    QRect const bounds(0, 0, width, height);
    std::vector<QPoint> differing;
    for (QRect const& r : region)
        for (QPoint const& tile : Tile_area::ring(r))
            if (bounds.contains(tile) && !region.contains(tile)
                && Classic_terrain_tiles::transition(map, tile) != Classic_terrain_tiles::transition(old_map, tile))
                differing.push_back(tile);
    *changed |= Tile_area::region(differing);
}

} // namespace Korvane

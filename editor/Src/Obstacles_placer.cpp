/*
 * Places obstacles automatically in a marked area of the map. At construction each obstacle view
 * is reduced to its blocking footprint, and views with equal footprints share one entry, so a
 * place is searched once per shape. place() then repeats a pass: for each footprint it finds the
 * first free fit, column by column. It sorts the fitting items into four classes by preferred
 * group and preferred terrain, and picks one at random from the best class that is not empty. It
 * then marks that footprint taken and, depending on density, may free a shared edge again. It
 * stops when no tile is free or nothing fits.
 */
#include <editor/Src/Obstacles_placer.h>

#include <editor/Src/Message_reporter.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>

#include <tovrik_qt/Geometry.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Obstacles = Korvane::World_object_view_factory_base::Obstacles;

// The free tiles of one placement as flags over a rectangle of the map, numbered
// column by column, the order in which places are looked for.
class Free_tiles {
public:
    // Every flag starts as not free with a count of 0; set is the only way a tile becomes free.
    explicit Free_tiles(QRect const& bounds)
        : bounds_(bounds), flags_(std::size_t(bounds.width()) * std::size_t(bounds.height()), false)
    {
    }

    int size() const { return int(flags_.size()); }
    int count() const { return count_; }
    QPoint tile(int index) const
    {
        // The index runs down a column first: with bounds at (10, 20) and a height of 3, index 4
        // is (11, 21).
        return bounds_.topLeft() + QPoint(index / bounds_.height(), index % bounds_.height());
    }
    bool holds(int index) const { return flags_[std::size_t(index)]; }
    // A point outside the bounds is never free, so a footprint reaching past the marked rectangle
    // does not fit there.
    bool holds(QPoint const& p) const { return bounds_.contains(p) && flags_[index(p)]; }
    void set(QPoint const& p, bool free)
    {
        std::vector<bool>::reference flag = flags_[index(p)];
        // count_ changes only when a flag really flips, so setting a tile twice keeps the count
        // right.
        if (flag != free)
            count_ += free ? 1 : -1;
        flag = free;
    }

private:
    std::size_t index(QPoint const& p) const
    {
        return std::size_t(p.x() - bounds_.left()) * std::size_t(bounds_.height()) + std::size_t(p.y() - bounds_.top());
    }

    QRect bounds_;
    std::vector<bool> flags_;
    int count_ = 0;
};

bool same_cells(QRegion const& a, QRegion const& b)
{
    // Compares the regions as sets of cells, whatever rectangles each region is built from.
    return a.xored(b).isEmpty();
}

std::vector<QPoint> cells_of(QRegion const& region)
{
    std::vector<QPoint> cells;
    // The rectangles of a QRegion do not overlap, so each cell is listed once.
    for (QRect const& r : region)
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                cells.emplace_back(x, y);
    return cells;
}

// The free area only ever loses tiles during a placement, so a footprint's first place
// can only move on: the search goes on from where it last succeeded.
std::optional<QPoint> first_fit(Free_tiles const& free, std::vector<QPoint> const& cells, int* cursor)
{
    for (int index = *cursor; index < free.size(); ++index) {
        if (!free.holds(index))
            continue;
        QPoint const p = free.tile(index);
        // The cells are relative to the footprint's bounding corner, which is placed at p; every
        // cell must be free for p to fit.
        bool const fits = std::all_of(cells.begin(), cells.end(),
                                      [&](QPoint const& cell) { return free.holds(p + cell); });
        if (fits) {
            *cursor = index;
            return p;
        }
    }
    *cursor = free.size();
    return std::nullopt;
}

struct Candidate {
    QPoint tile;
    int entry;
    int item;
};

bool contains(std::vector<QString> const& names, QString const& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The tiles of a just placed footprint (at p) that the next obstacles may share: its
// right column and bottom row where free tiles lie beyond them. The footprint never
// comes back whole, so every pass shrinks the free area.
std::vector<QPoint> shared_edge(Free_tiles const& free, QRegion const& footprint, QPoint const& p)
{
    std::vector<QPoint> tiles;
    auto give_back = [&](QPoint const& tile) {
        // A tile that lies in both the right column and the bottom row is given back once.
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    };
    QRect const bounds = footprint.boundingRect();
    int const w = bounds.width();
    int const h = bounds.height();
    // A footprint one tile wide shares no column and one tile high shares no row.
    if (w > 1)
        for (int y = 0; y < h; ++y)
            if (footprint.contains(QPoint(w - 1, y)) && free.holds(p + QPoint(w, y)))
                give_back(p + QPoint(w - 1, y));
    if (h > 1)
        for (int x = 0; x < w; ++x)
            if (footprint.contains(QPoint(x, h - 1)) && free.holds(p + QPoint(x, h)))
                give_back(p + QPoint(x, h - 1));
    // If every tile of the footprint would come back, one stays taken, so each pass shrinks the
    // free area and place() ends. A full 2 by 2 square with free tiles to its right and below
    // gives back 3 of its 4 tiles, so nothing is removed there.
    if (int(tiles.size()) == Tovrik::Qt::area(footprint))
        tiles.pop_back();
    return tiles;
}

}

Obstacles_placer::Obstacles_placer(Korvane::Game const* game, Korvane::World_object_view_factory_base const* factory,
                                   Obstacles const& obstacles, Random_source random)
    : game_(game), factory_(factory), obstacles_(obstacles),
      random_(random ? std::move(random) : Random_source([] { return std::rand(); }))
{
    for (int group = 0; group < int(obstacles_.groups.size()); ++group)
        for (int obstacle = 0; obstacle < int(obstacles_.groups[std::size_t(group)].obstacles.size()); ++obstacle)
            add_view(group, obstacle);
}

void Obstacles_placer::add_view(int group, int obstacle)
{
    boost::shared_ptr<Korvane::World_object_view_base> view;
    try {
        view = factory_->create(obstacles_.groups[std::size_t(group)].obstacles[std::size_t(obstacle)]);
    } catch (Korvane::Object_view_error const&) {
        // An obstacle of several groups is told of once.
        QString const why = current_exception_text();
        if (!left_out_.contains(why))
            left_out_.push_back(why);
        return;
    }
    // A null view from the factory is skipped without a message.
    if (!view)
        return;
    QSize const size = view->size();
    QRegion footprint;
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y) {
            Korvane::Passability const passability = view->passability(QPoint(x, y));
            // Only blocking and trigger cells form the footprint; a view with neither is never
            // placed.
            if (passability == Korvane::no || passability == Korvane::trigger)
                footprint += QRect(x, y, 1, 1);
        }
    if (footprint.isEmpty())
        return;
    QPoint const corner = footprint.boundingRect().topLeft();
    // The footprint is moved to start at (0, 0) and its offset is kept in the item, so views whose
    // blocking cells sit differently in their pictures can share one entry. Cells at (1, 2) and
    // (2, 2) become (0, 0) and (1, 0), with column 1 and row 2.
    footprint.translate(-corner);
    auto entry = std::find_if(footprints_.begin(), footprints_.end(),
                              [&](Footprint_entry const& e) { return same_cells(e.footprint, footprint); });
    if (entry == footprints_.end())
        entry = footprints_.insert(footprints_.end(), Footprint_entry{footprint, Tovrik::Qt::area(footprint), {}});
    entry->items.push_back(Footprint_item{group, obstacle, corner.x(), corner.y(), size});
}

void Obstacles_placer::clear()
{
    obstacles_.groups.clear();
    footprints_.clear();
    left_out_.clear();
}

int Obstacles_placer::preferred_group(Obstacles_placement_options const& options) const
{
    // A single checked group is preferred; otherwise the group named "Rocks" is. If no group has
    // that name, -1 matches no item, and the two preferred classes stay empty.
    std::string const name = options.group_names.size() == 1 ? options.group_names.front() : std::string("Rocks");
    for (int group = 0; group < int(obstacles_.groups.size()); ++group)
        if (obstacles_.groups[std::size_t(group)].name == name)
            return group;
    return -1;
}

std::optional<QPoint> Obstacles_placer::find_place(QRegion const& area, QRegion const& footprint)
{
    // Scans the bounding rectangle column by column and returns the first point of area at which
    // the whole moved footprint lies inside area.
    QRect const bounds = area.boundingRect();
    for (int x = bounds.left(); x <= bounds.right(); ++x)
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            QPoint const p(x, y);
            // The union equals the area when the moved footprint has no cell outside it;
            // QRegion's own == compares rectangle lists, which equal sets need not share.
            if (area.contains(p) && footprint.translated(p).subtracted(area).isEmpty())
                return p;
        }
    return std::nullopt;
}

std::vector<Obstacle_placement> Obstacles_placer::place(Obstacles_placement_options const& options,
                                                        QRegion const& marked_area) const
{
    Korvane::Map const& map = *game_->map();
    QRect const map_rect(QPoint(0, 0), map.size());
    QRegion const on_map = marked_area.intersected(map_rect);
    // Only tiles that are passable, not ocean, and inside both the marked area and the map start
    // free.
    Free_tiles free(on_map.boundingRect());
    for (QPoint const& p : cells_of(on_map))
        if (map.passability(p) == Korvane::yes && map.terrain(p) != Korvane::Ocean)
            free.set(p, true);

    std::vector<std::vector<QPoint>> cells;
    for (Footprint_entry const& entry : footprints_)
        cells.push_back(cells_of(entry.footprint));
    // There is one cursor per footprint, kept across passes, because the free area only shrinks.
    std::vector<int> cursors(footprints_.size(), 0);
    int const preferred = preferred_group(options);

    std::vector<Obstacle_placement> result;
    while (free.count() > 0) {
        std::vector<Candidate> classes[4];
        for (int e = 0; e < int(footprints_.size()); ++e) {
            Footprint_entry const& entry = footprints_[std::size_t(e)];
            // A footprint with more cells than there are free tiles cannot fit, so its search is
            // skipped.
            if (entry.area > free.count())
                continue;
            std::optional<QPoint> const p = first_fit(free, cells[std::size_t(e)], &cursors[std::size_t(e)]);
            if (!p)
                continue;
            QString const terrain = Korvane::Dependency_manager::terrain_to_str(map.terrain(*p));
            for (int i = 0; i < int(entry.items.size()); ++i) {
                Footprint_item const& item = entry.items[std::size_t(i)];
                // The view's whole picture, placed so that its footprint lands at p, must lie on
                // the map, including the parts that do not block.
                if (!map_rect.contains(QRect(*p - QPoint(item.column, item.row), item.view_size)))
                    continue;
                bool const on_preferred_terrain =
                    contains(obstacles_.groups[std::size_t(item.group)].preferred_terrains, terrain);
                // Class 0 is the preferred group on its preferred terrain, 1 is the preferred
                // group elsewhere, 2 is another group on its terrain, and 3 is another group
                // elsewhere. The terrain is that of the corner tile p.
                classes[(item.group == preferred ? 0 : 2) + (on_preferred_terrain ? 0 : 1)].push_back({*p, e, i});
            }
        }
        auto const chosen_class = std::find_if(std::begin(classes), std::end(classes),
                                               [](std::vector<Candidate> const& c) { return !c.empty(); });
        if (chosen_class == std::end(classes))
            break;
        // The random source is not asked when there is a single candidate; with 5 candidates and a
        // draw of 12, index 2 is chosen.
        std::size_t const index = chosen_class->size() == 1 ? 0 : std::size_t(random_()) % chosen_class->size();
        Candidate const chosen = (*chosen_class)[index];
        Footprint_entry const& entry = footprints_[std::size_t(chosen.entry)];
        Footprint_item const& item = entry.items[std::size_t(chosen.item)];
        // The recorded tile is the view's origin: the chosen corner less the footprint's offset
        // within the view.
        result.push_back({obstacles_.groups[std::size_t(item.group)].obstacles[std::size_t(item.obstacle)],
                          chosen.tile - QPoint(item.column, item.row)});

        for (QPoint const& cell : cells[std::size_t(chosen.entry)])
            free.set(chosen.tile + cell, false);
        // Dense always frees a shared edge, Half_dense only when the draw is even, and Sparse
        // never does.
        bool const share_edges = options.density == Obstacles_placement_options::Dense
                                 || (options.density == Obstacles_placement_options::Half_dense && random_() % 2 == 0);
        if (share_edges && free.count() > 0)
            for (QPoint const& tile : shared_edge(free, entry.footprint, chosen.tile))
                free.set(tile, true);
    }
    return result;
}

#pragma once

#include <editor/Src/Obstacle_placement.h>
#include <editor/Src/Obstacles_placement_options.h>

#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QRegion>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Korvane {
class Game;
}

// Fills a marked area of tiles with obstacles of the catalogue: it only computes where
// which obstacle goes; the caller turns the list into map objects. An obstacle whose
// view cannot be loaded is left out of every placement.
class Obstacles_placer {
public:
    // Gives a non-negative pseudo-random number for every choice; std::rand by default.
    using Random_source = std::function<int ()>;

    // The obstacle views (of the catalogue's groups) that block exactly this set of cells.
    struct Footprint_item {
        int group = 0;
        int obstacle = 0;
        // Where the footprint's bounding rectangle starts in the view's own cells.
        int column = 0;
        int row = 0;
        QSize view_size;
    };
    struct Footprint_entry {
        QRegion footprint; // starts at (0, 0)
        int area = 0;
        std::vector<Footprint_item> items;
    };

    Obstacles_placer(Korvane::Game const* game, Korvane::World_object_view_factory_base const* factory,
                     Korvane::World_object_view_factory_base::Obstacles const& obstacles,
                     Random_source random = Random_source());

    // Reads the map only.
    std::vector<Obstacle_placement> place(Obstacles_placement_options const& options,
                                          QRegion const& marked_area) const;
    void clear();

    // The first tile of the area, column by column, at which the footprint lies wholly
    // inside the area.
    static std::optional<QPoint> find_place(QRegion const& area, QRegion const& footprint);

    Korvane::World_object_view_factory_base::Obstacles const& obstacles() const { return obstacles_; }
    std::vector<Footprint_entry> const& footprints() const { return footprints_; }
    Korvane::Game const* game() const { return game_; }
    // Why each obstacle left out is: one message per view that could not be loaded.
    QStringList const& left_out() const { return left_out_; }
    Random_source const& random() const { return random_; }
    // The group that wins the first two candidate classes: the one checked group, else
    // "Rocks"; -1 when the catalogue has no such group.
    int preferred_group(Obstacles_placement_options const& options) const;

private:
    void add_view(int group, int obstacle);

    Korvane::Game const* game_;
    Korvane::World_object_view_factory_base const* factory_;
    Korvane::World_object_view_factory_base::Obstacles obstacles_;
    std::vector<Footprint_entry> footprints_;
    QStringList left_out_;
    Random_source random_;
};

#ifndef KORVANE_WORLD_ROUTE_VIEW_FACTORY_H
#define KORVANE_WORLD_ROUTE_VIEW_FACTORY_H

#include <engine/View/Graphic/Factory/World_route_view_factory_base.h>
#include <korvaneengine_export.h>

#include <tovrik/Filesystem/Wpath.h>

#include <QCursor>

#include <array>
#include <map>
#include <utility>

class QPixmap;
class QSize;

namespace Korvane {

// The cursors of "ADVMCO.ICN" and the route arrows of "ROUTE.ICN" of the classic
// graphics set. Every arrow comes as a pair: the picture as drawn for a step the hero
// reaches this turn, and a recoloured one for a later step.
class KORVANE_ENGINE_EXPORT World_route_view_factory : public World_route_view_factory_base {
public:
    // A missing cursor picture gives a transparent cursor; a missing route picture
    // raises boost::filesystem::filesystem_error naming the file.
    explicit World_route_view_factory(Tovrik::Filesystem::wpath const& root);
    ~World_route_view_factory() override;

    QCursor cursor() const override;
    QCursor my_hero_cursor() const override;
    QCursor my_town_cursor() const override;
    QCursor ground_cursor(int steps) const override;

    // reachable picks the picture as drawn, else the recoloured one.
    Animation_ptr create(Direction direction, double cost, bool reachable) const override;
    // Empty for a pair of directions the set has no arrow for.
    Animation_ptr create(Direction from, Direction to, double cost, bool reachable) const override;

private:
    using Route_pair = std::pair<Animation_ptr, Animation_ptr>;
    static constexpr int route_slots = 6;

    void load_cursor_pixmap(char const* name, QPixmap* pixmap, QSize* size) const;
    void load_route_pixmap(Tovrik::Filesystem::wpath const& name, QPixmap* loaded, QPixmap* recoloured) const;
    Route_pair load_route_animations(Tovrik::Filesystem::wpath const& name) const;

    Tovrik::Filesystem::wpath root_;
    QCursor cursor_;
    QCursor my_hero_cursor_;
    QCursor my_town_cursor_;
    QCursor ground_cursor_;
    std::map<std::pair<Direction, Direction>, std::array<Route_pair, route_slots>> routes_;
    Route_pair end_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_GAME_H
#define KORVANE_GAME_H

#include <korvaneengine_export.h>

namespace Korvane {

class Map;
class Map_specifications;
class Hero_pool;

// Read access to the three model objects of the edited map. It owns none of them:
// they must outlive the holder.
class KORVANE_ENGINE_EXPORT Game {
public:
    Game(Map const* map, Map_specifications const* specifications, Hero_pool const* pool);

    Map const* map() const;
    Map_specifications const* map_specifications() const;
    Hero_pool const* hero_pool() const;

private:
    Map const* map_;
    Map_specifications const* specifications_;
    Hero_pool const* pool_;
};

} // namespace Korvane

#endif

/*
 * Holds three non-owning pointers to the edited map's model objects and returns them unchanged;
 * nothing here reads through them.
 */
#include <engine/Model/Game.h>

namespace Korvane {

Game::Game(Map const* map, Map_specifications const* specifications, Hero_pool const* pool)
    : map_(map)
    , specifications_(specifications)
    , pool_(pool)
{
}

Map const* Game::map() const
{
    return map_;
}

Map_specifications const* Game::map_specifications() const
{
    return specifications_;
}

Hero_pool const* Game::hero_pool() const
{
    return pool_;
}

} // namespace Korvane

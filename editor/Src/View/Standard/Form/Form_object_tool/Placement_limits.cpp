/*
 * Decides whether one more hero or town may be placed or copied, from the counts in the map
 * specifications and the hero pool. Update_visitor gives a palette prototype the current player
 * and writes the reason into its cell's message role. Can_copy_visitor keeps the reason in its
 * message field.
 */
#include <editor/Src/View/Standard/Form/Form_object_tool/Placement_limits.h>

#include <editor/Src/View/Standard/Form/Form_object_tool/Palette_roles.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_town.h>

#include <QTableWidgetItem>

#include <algorithm>

namespace {

// These limits must agree with the numbers written in the messages below.
int const heroes_per_player = 8;
int const towns_per_map = 24;

int heroes_of_race(Korvane::Map_specifications const& specifications, Korvane::Race race)
{
    std::vector<Korvane::Map_specifications::Object_ptr> heroes;
    specifications.get_heroes(&heroes);
    // Entries that are not heroes fail the cast and are not counted.
    return int(std::count_if(heroes.begin(), heroes.end(), [race](auto const& object) {
        auto const* hero = dynamic_cast<Korvane::Object_hero const*>(object.get());
        return hero && hero->race() == race;
    }));
}

}

std::string player_missing_message()
{
    return "You must first select a player in the \"Player\" menu before placing a hero!";
}

std::string hero_limit_message(Korvane::Game const& game, Korvane::Player player, Korvane::Race race)
{
    Korvane::Map_specifications const& specifications = *game.map_specifications();
    // The per-player cap is tested before the race pool, so a full player gets that message even
    // when the race is also exhausted.
    if (specifications.heroes_count(player) >= heroes_per_player)
        return "There is a maximum of 8 heroes per player!";
    // A loaded map may hold more heroes of a race than the pool: still none left.
    if (heroes_of_race(specifications, race) >= game.hero_pool()->total_count(race))
        return "There are no more available heroes of that class!";
    // An empty string means the object may be placed.
    return std::string();
}

std::string town_limit_message(Korvane::Game const& game)
{
    // With 24 towns already on the map, a 25th is refused.
    if (game.map_specifications()->towns_count() >= towns_per_map)
        return "There is a maximum of 24 towns in any map!";
    return std::string();
}

Update_visitor::Update_visitor(Korvane::Game const& game, QTableWidgetItem* item, Korvane::Player player)
    : game_(game)
    , item_(item)
    , player_(player)
{
}

void Update_visitor::Visit(Korvane::Object_hero& hero)
{
    hero.set_player(player_);
    // Without a player no limit is checked; the message only asks for a player.
    set_message(player_ == Korvane::None ? player_missing_message()
                                         : hero_limit_message(game_, player_, hero.race()));
}

void Update_visitor::Visit(Korvane::Object_town& town)
{
    town.set_player(player_);
    set_message(town_limit_message(game_));
}

// Owned objects and lighthouses only take the player; their cell's message is not touched.
void Update_visitor::Visit(Korvane::Object_owned& owned)
{
    owned.set_player(player_);
}

void Update_visitor::Visit(Korvane::Object_lighthouse& lighthouse)
{
    lighthouse.set_player(player_);
}

void Update_visitor::set_message(std::string const& message)
{
    item_->setData(Palette_roles::message, QVariant::fromValue(message));
}

Can_copy_visitor::Can_copy_visitor(Korvane::Game const& game)
    : game_(game)
{
}

void Can_copy_visitor::Visit(Korvane::Object_hero& hero)
{
    // A copy is checked against the hero's own player, not against the palette's player.
    message = hero_limit_message(game_, hero.player(), hero.race());
}

void Can_copy_visitor::Visit(Korvane::Object_town&)
{
    // A copy of a town meets the same map-wide cap as a new one.
    message = town_limit_message(game_);
}

#include <editor/Src/Edit_controller.h>

#include <editor/Src/Undo_command.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View_base.h>

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>

#include <boost/bind/bind.hpp>
#include <boost/optional.hpp>

using Korvane::Hero_pool;
using Korvane::Map;
using Korvane::Map_specifications;
using Korvane::Object_hero;
using Korvane::Object_town;
using Calls = Undo_command::Calls;

namespace {

// Keeps the hero pool's locks in step with the heroes an edit takes off and puts on
// the map: the lock changes at once, and the calls that repeat and revert it join the
// edit's lists. Either object may be no hero at all. A lock belongs to a race and an
// identity together, so a hero that keeps its identity but not its race moves its lock.
class Update_hero_pool_visitor : public Korvane::BaseObjectVisitor, public Loki::Visitor<Object_hero> {
public:
    Update_hero_pool_visitor(Hero_pool* pool, Edit_controller::Object_ptr const& old_object,
                             Edit_controller::Object_ptr const& new_object, Calls* undo_calls, Calls* redo_calls)
        : pool_(pool)
        , undo_calls_(undo_calls)
        , redo_calls_(redo_calls)
    {
        Object_hero const* const old_hero = hero(old_object);
        Object_hero const* const new_hero = hero(new_object);
        if (old_hero && new_hero && old_hero->identity() == new_hero->identity() &&
            old_hero->race() == new_hero->race())
            return;
        if (old_hero)
            change(old_hero->race(), old_hero->identity(), false);
        if (new_hero)
            change(new_hero->race(), new_hero->identity(), true);
    }

    void Visit(Object_hero& hero) override { visited_ = &hero; }

private:
    Object_hero const* hero(Edit_controller::Object_ptr const& object)
    {
        visited_ = nullptr;
        if (object)
            object->Accept(*this);
        return visited_;
    }

    void change(Korvane::Race race, int identity, bool lock)
    {
        if (identity == Korvane::random_hero)
            return;
        Calls::value_type const lock_call = boost::bind(&Hero_pool::lock, pool_, race, identity);
        Calls::value_type const unlock_call = boost::bind(&Hero_pool::unlock, pool_, race, identity);
        undo_calls_->push_back(lock ? unlock_call : lock_call);
        redo_calls_->push_back(lock ? lock_call : unlock_call);
        if (lock)
            pool_->lock(race, identity);
        else
            pool_->unlock(race, identity);
    }

    Hero_pool* pool_;
    Calls* undo_calls_;
    Calls* redo_calls_;
    Object_hero* visited_ = nullptr;
};

// The owner of a hero or a town; none for other objects.
class Player_reader : public Korvane::BaseObjectVisitor,
                      public Loki::Visitor<Object_hero>,
                      public Loki::Visitor<Object_town> {
public:
    explicit Player_reader(Edit_controller::Object_ptr const& object)
    {
        if (object)
            object->Accept(*this);
    }

    void Visit(Object_hero& hero) override { player = hero.player(); }
    void Visit(Object_town& town) override { player = town.player(); }

    boost::optional<Korvane::Player> player;
};

// A player who loses its last hero or town to an edit gets the default playability
// back: at once, and undoably.
class Update_player_specifications_visitor : public Korvane::BaseObjectVisitor,
                                             public Loki::Visitor<Object_hero>,
                                             public Loki::Visitor<Object_town> {
public:
    Update_player_specifications_visitor(Map_specifications* specifications,
                                         Edit_controller::Object_ptr const& old_object,
                                         Edit_controller::Object_ptr const& new_object, Calls* undo_calls,
                                         Calls* redo_calls)
        : specifications_(specifications)
        , new_player_(Player_reader(new_object).player)
        , has_new_object_(static_cast<bool>(new_object))
        , undo_calls_(undo_calls)
        , redo_calls_(redo_calls)
    {
        old_object->Accept(*this);
    }

    void Visit(Object_hero& hero) override { on_old_player(hero.player()); }
    void Visit(Object_town& town) override { on_old_player(town.player()); }

private:
    // The old object is still registered while this runs, so a count of 1 means it is
    // the player's last one.
    void on_old_player(Korvane::Player player)
    {
        if (has_new_object_ && new_player_ == player)
            return;
        if (specifications_->towns_count(player) + specifications_->heroes_count(player) != 1)
            return;
        Korvane::Playability const current = specifications_->playability(player);
        Korvane::Playability const fallback = Map_specifications::default_playability;
        if (current == fallback)
            return;
        undo_calls_->push_back(boost::bind(&Map_specifications::set_playability, specifications_, player, current));
        redo_calls_->push_back(boost::bind(&Map_specifications::set_playability, specifications_, player, fallback));
        specifications_->set_playability(player, fallback);
    }

    Map_specifications* specifications_;
    boost::optional<Korvane::Player> new_player_;
    bool has_new_object_;
    Calls* undo_calls_;
    Calls* redo_calls_;
};

}

Edit_controller::Edit_controller(Map* map, Map_specifications* specifications, Hero_pool* hero_pool,
                                 Undo_stack* undo_stack, View_base* view)
    : map_(map)
    , specifications_(specifications)
    , hero_pool_(hero_pool)
    , undo_stack_(undo_stack)
    , view_(view)
{
}

template <typename Steps>
void Edit_controller::record(Undo_command& command, Calls const& undo_calls, Steps const& steps)
{
    try {
        steps();
    } catch (...) {
        command.add_undo_calls(undo_calls);
        command.undo();
        throw;
    }
    command.add_undo_calls(undo_calls);
    undo_stack_->add_command(command);
}

// The view's undo calls stand before the controller's, and undo runs them last first:
// undoing takes the model change back before the view's bookkeeping, redoing makes it
// before the view's.
void Edit_controller::set_terrain(Korvane::Terrain terrain, QRegion const& region)
{
    Undo_command command;
    Calls undo_calls;
    Calls redo_calls;
    record(command, undo_calls, [&] {
        for (QRect const& rect : region) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    QPoint const tile(x, y);
                    undo_calls.push_back(boost::bind(&Map::set_terrain, map_, map_->terrain(tile), tile));
                    redo_calls.push_back(boost::bind(&Map::set_terrain, map_, terrain, tile));
                    map_->set_terrain(terrain, tile);
                }
            }
        }
        command.add_redo_calls(redo_calls);
        view_->terrain_changed(terrain, region, command);
    });
}

// The map file keeps only the first stream of a tile: undo takes back the very stream
// that the add appended, which need not be the tile's first of its kind, and puts a
// removed stream back at its place among the tile's.
void Edit_controller::add_stream(Korvane::Stream stream, QPoint const& tile)
{
    Undo_command command;
    map_->add_stream(stream, tile);
    command.add_redo_calls({boost::bind(&Map::add_stream, map_, stream, tile)});
    record(command, {boost::bind(&Map::remove_last_stream, map_, stream, tile)},
           [&] { view_->stream_added(stream, tile, command); });
}

void Edit_controller::remove_stream(Korvane::Stream stream, QPoint const& tile)
{
    Undo_command command;
    std::size_t const place = map_->stream_index(stream, tile);
    map_->remove_stream(stream, tile);
    command.add_redo_calls({boost::bind(&Map::remove_stream, map_, stream, tile)});
    record(command, {boost::bind(&Map::insert_stream, map_, stream, tile, place)},
           [&] { view_->stream_removed(stream, tile, command); });
}

void Edit_controller::add_object(Object_ptr const& object, QPoint const& position)
{
    Undo_command command;
    Calls undo_calls{boost::bind(&Map::remove_object, map_, object),
                     boost::bind(&Map_specifications::remove_object, specifications_, object)};
    Calls redo_calls{boost::bind(&Map::add_object, map_, object, position),
                     boost::bind(&Map_specifications::add_object, specifications_, object)};
    map_->add_object(object, position);
    specifications_->add_object(object);
    Update_hero_pool_visitor(hero_pool_, Object_ptr(), object, &undo_calls, &redo_calls);
    command.add_redo_calls(redo_calls);
    record(command, undo_calls, [&] { view_->object_added(object, position, command); });
}

// Undo puts the object back where it stood in the map's order and among its player's
// heroes or towns: the saved file keeps both orders, and the history counts the map as
// saved again.
void Edit_controller::remove_object(Object_ptr const& object)
{
    QPoint const position = map_->object_position(object);
    Undo_command command;
    Calls undo_calls{boost::bind(&Map_specifications::insert_object, specifications_, object,
                                 specifications_->object_index(object))};
    Calls redo_calls{boost::bind(&Map_specifications::remove_object, specifications_, object)};
    Update_hero_pool_visitor(hero_pool_, object, Object_ptr(), &undo_calls, &redo_calls);
    Update_player_specifications_visitor(specifications_, object, Object_ptr(), &undo_calls, &redo_calls);
    undo_calls.push_back(boost::bind(&Map::insert_object, map_, object, position, map_->object_index(object)));
    redo_calls.push_back(boost::bind(&Map::remove_object, map_, object));
    specifications_->remove_object(object);
    map_->remove_object(object);
    command.add_redo_calls(redo_calls);
    record(command, undo_calls, [&] { view_->object_removed(object, position, command); });
}

// The new object takes the old one's place in the map's order and stacking, and undo
// puts the old one back there and among its player's heroes or towns: edits of several
// objects in one record, undone last first, would otherwise come back in reverse order
// and change the saved file.
// Undo runs its list last first: the old object returns to its place, then the pool,
// the playability and the registrations follow.
void Edit_controller::replace_object(Object_ptr const& old_object, Object_ptr const& new_object)
{
    Undo_command command;
    Calls undo_calls{boost::bind(&Map_specifications::insert_object, specifications_, old_object,
                                 specifications_->object_index(old_object)),
                     boost::bind(&Map_specifications::remove_object, specifications_, new_object)};
    Calls redo_calls{boost::bind(&Map_specifications::remove_object, specifications_, old_object),
                     boost::bind(&Map_specifications::add_object, specifications_, new_object)};
    Update_hero_pool_visitor(hero_pool_, old_object, new_object, &undo_calls, &redo_calls);
    Update_player_specifications_visitor(specifications_, old_object, new_object, &undo_calls, &redo_calls);
    undo_calls.push_back(boost::bind(&Map::replace_object, map_, new_object, old_object));
    redo_calls.push_back(boost::bind(&Map::replace_object, map_, old_object, new_object));
    specifications_->remove_object(old_object);
    map_->replace_object(old_object, new_object);
    specifications_->add_object(new_object);
    command.add_redo_calls(redo_calls);
    record(command, undo_calls, [&] { view_->object_replaced(old_object, new_object, command); });
}

void Edit_controller::record_specifications_edit(Undo_command::Call const& undo_call,
                                                 Undo_command::Call const& redo_call)
{
    redo_call();
    Undo_command command;
    command.add_redo_calls({redo_call});
    command.add_undo_calls({undo_call});
    undo_stack_->add_command(command);
}

void Edit_controller::set_ls(std::vector<int> const& languages)
{
    std::vector<int> old;
    specifications_->get_ls(&old);
    record_specifications_edit(boost::bind(&Map_specifications::set_ls, specifications_, old),
                               boost::bind(&Map_specifications::set_ls, specifications_, languages));
}

void Edit_controller::set_name(Korvane::MLString const& name)
{
    record_specifications_edit(
        boost::bind(&Map_specifications::set_name, specifications_, specifications_->name()),
        boost::bind(&Map_specifications::set_name, specifications_, name));
}

void Edit_controller::set_description(Korvane::MLString const& description)
{
    record_specifications_edit(
        boost::bind(&Map_specifications::set_description, specifications_, specifications_->description()),
        boost::bind(&Map_specifications::set_description, specifications_, description));
}

void Edit_controller::set_difficulty(Map_specifications::Difficulty difficulty)
{
    record_specifications_edit(
        boost::bind(&Map_specifications::set_difficulty, specifications_, specifications_->difficulty()),
        boost::bind(&Map_specifications::set_difficulty, specifications_, difficulty));
}

void Edit_controller::set_playability(Korvane::Player player, Korvane::Playability playability)
{
    record_specifications_edit(boost::bind(&Map_specifications::set_playability, specifications_, player,
                                            specifications_->playability(player)),
                               boost::bind(&Map_specifications::set_playability, specifications_, player,
                                            playability));
}

void Edit_controller::set_events(std::vector<Korvane::Map_event> const& events)
{
    std::vector<Korvane::Map_event> old;
    specifications_->get_events(&old);
    record_specifications_edit(boost::bind(&Map_specifications::set_events, specifications_, old),
                               boost::bind(&Map_specifications::set_events, specifications_, events));
}

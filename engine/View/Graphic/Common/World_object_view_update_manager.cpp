/*
 * Keeps the editor's lookup tables between map objects and what shows them, and works out the
 * dependency values that pick an object's picture. Three std::maps, each keyed by shared pointer
 * or by stream and tile, hold the chosen view, the scene entries and the stream entries. They are
 * filled and emptied through add, remove and clear, and read back through the getters. get_pairs
 * asks the view for its dependency names, visits the object once to pick the getter table of its
 * class, then fills or updates one pair per name.
 */
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>

#include <QRect>

#include <functional>

namespace Korvane {

namespace {

using Object_ptr = World_object_view_update_manager::Object_ptr;
// The value of one dependency for one object; empty when the object has none.
using Getter = QString (*)(Game const& game, Object_ptr const& object);
using Getters = std::map<QString, Getter>;

// The static_cast is right only because each table lists this getter under the class the visitor
// matched for the object.
template <class Object>
QString player_value(Game const&, Object_ptr const& object)
{
    return Dependency_manager::player_to_str(static_cast<Object const&>(*object).player());
}

// The terrain under the town's first trigger cell, which is where the game draws
// the town's ground; a town off the map or without a trigger cell has none.
QString town_terrain_value(Game const& game, Object_ptr const& object)
{
    // The game must have a map; a null map is dereferenced here.
    Map const& map = *game.map();
    if (!map.has_object(object))
        return QString();
    QPoint const position = map.object_position(object);
    QSize const size = object->size();
    // Map tiles run from (0,0) to one less than the map size on each axis, so contains rejects a
    // cell past any edge.
    QRect const tiles(QPoint(0, 0), map.size());
    // Columns are scanned before rows. For a 3x2 town with trigger cells at (2,0) and (1,1), (1,1)
    // is found first because x=1 comes before x=2.
    for (int x = 0; x < size.width(); ++x)
        for (int y = 0; y < size.height(); ++y) {
            if (object->passability(QPoint(x, y)) != trigger)
                continue;
            QPoint const tile = position + QPoint(x, y);
            // Objects may stick out of the map; an outside tile has no terrain.
            if (!tiles.contains(tile))
                return QString();
            return Dependency_manager::terrain_to_str(map.terrain(tile));
        }
    return QString();
}

QString town_has_castle_value(Game const&, Object_ptr const& object)
{
    bool enabled = false;
    bool built = false;
    // Only whether the castle is built decides the value.
    static_cast<Object_town const&>(*object).get_building("Castle", &enabled, &built);
    return Dependency_manager::town_has_castle_to_str(built);
}

QString const player_name = QStringLiteral("Player");

// The empty table a visitor keeps when no Visit overload below runs, so every name falls through
// to a default.
Getters const no_getters;
Getters const hero_getters{{player_name, &player_value<Object_hero>}};
Getters const town_getters{{player_name, &player_value<Object_town>},
                           {QStringLiteral("Terrain"), &town_terrain_value},
                           {QStringLiteral("TownHasCastle"), &town_has_castle_value}};
Getters const owned_getters{{player_name, &player_value<Object_owned>}};
Getters const lighthouse_getters{{player_name, &player_value<Object_lighthouse>}};

// Which getter table belongs to the object's class; the classes it does not list
// have no dependency values of their own.
class Getters_of_class : public BaseObjectVisitor,
                         public Loki::Visitor<Object_hero>,
                         public Loki::Visitor<Object_town>,
                         public Loki::Visitor<Object_owned>,
                         public Loki::Visitor<Object_lighthouse> {
public:
    void Visit(Object_hero&) override { getters = &hero_getters; }
    void Visit(Object_town&) override { getters = &town_getters; }
    void Visit(Object_owned&) override { getters = &owned_getters; }
    void Visit(Object_lighthouse&) override { getters = &lighthouse_getters; }

    // Each Visit above replaces this pointer, so it ends up on the table of the class that the
    // object's Accept dispatched to.
    Getters const* getters = &no_getters;
};

} // namespace

World_object_view_update_manager::World_object_view_update_manager(Game const& game,
                                                                   Dependency_manager const& dependencies)
    : game_(&game)
    , dependencies_(&dependencies)
{
}

// A copy shares the game, the dependency manager, the view pointers and the scene iterators, so
// both copies name the same scene entries.
World_object_view_update_manager::World_object_view_update_manager(World_object_view_update_manager const&) = default;
World_object_view_update_manager&
World_object_view_update_manager::operator=(World_object_view_update_manager const&) = default;
World_object_view_update_manager::~World_object_view_update_manager() = default;

void World_object_view_update_manager::get_pairs(Object_ptr const& object, View_ptr const& view,
                                                 Dependency_values* pairs) const
{
    std::vector<QString> names;
    view->get_dependencies_names(&names);
    // Most views name no dependency: their objects need not be visited.
    if (names.empty())
        return;
    // The object is visited only after it is known that the view names at least one dependency.
    Getters_of_class of_class;
    object->Accept(of_class);
    for (QString const& name : names) {
        auto const getter = of_class.getters->find(name);
        // An empty value means the class has no getter for the name, or its getter found nothing
        // (for example a town off the map).
        QString const value = getter != of_class.getters->end() ? getter->second(*game_, object) : QString();
        auto const pair = Dependency_manager::find(name, *pairs);
        // Trace: pairs = {Player: A}, names = Player, Terrain, object a hero. Player has a getter,
        // so its value replaces A. Terrain has no hero getter and is absent, so its default is
        // appended. An empty value for a name already in pairs leaves that pair as it was.
        if (!value.isEmpty()) {
            if (pair != pairs->end())
                pair->second = value;
            else
                pairs->emplace_back(name, value);
        } else if (pair == pairs->end()) {
            QString default_value;
            dependencies_->get_default_value(name, &default_value);
            pairs->emplace_back(name, default_value);
        }
    }
}

void World_object_view_update_manager::add_assoc(Object_ptr const& object, View_ptr const& view)
{
    views_.emplace(object, view);
}

void World_object_view_update_manager::remove_assoc(Object_ptr const& object)
{
    views_.erase(object);
}

World_object_view_update_manager::View_ptr World_object_view_update_manager::assoc(Object_ptr const& object) const
{
    // at throws std::out_of_range for an object that was never associated.
    return views_.at(object);
}

void World_object_view_update_manager::add(Object_ptr const& object, Object_entries const& entries)
{
    entries_.emplace(object, entries);
}

void World_object_view_update_manager::remove(Object_ptr const& object)
{
    entries_.erase(object);
}

World_object_view_update_manager::Object_entries
World_object_view_update_manager::get(Object_ptr const& object) const
{
    return entries_.at(object);
}

World_object_view_update_manager::Object_ptr World_object_view_update_manager::get(Object_entry const& entry) const
{
    // Only the map-scene entry is compared; the optional minimap entry is never matched.
    for (auto const& object : entries_)
        if (object.second.first == entry)
            return object.first;
    return Object_ptr();
}

void World_object_view_update_manager::add(Stream stream, QPoint const& tile, Stream_entry const& entry)
{
    streams_.emplace(std::make_pair(stream, tile), entry);
}

void World_object_view_update_manager::remove(Stream stream, QPoint const& tile)
{
    streams_.erase(std::make_pair(stream, tile));
}

boost::optional<World_object_view_update_manager::Stream_entry>
World_object_view_update_manager::get(Stream stream, QPoint const& tile) const
{
    // Unlike the object getters, an absent stream tile gives an empty optional rather than an
    // exception.
    auto const found = streams_.find(std::make_pair(stream, tile));
    if (found == streams_.end())
        return boost::none;
    return found->second;
}

void World_object_view_update_manager::get_all(Stream_listing* streams) const
{
    // The listing is appended to, not cleared, so anything the caller already put in it stays in
    // front.
    for (auto const& entry : streams_)
        streams->emplace_back(entry.first.first, entry.first.second, entry.second);
}

void World_object_view_update_manager::clear()
{
    // Only the bookkeeping is dropped; the scene items that the stored iterators point to are left
    // where they are.
    views_.clear();
    entries_.clear();
    streams_.clear();
}

} // namespace Korvane

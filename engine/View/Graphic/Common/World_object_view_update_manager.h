#ifndef KORVANE_WORLD_OBJECT_VIEW_UPDATE_MANAGER_H
#define KORVANE_WORLD_OBJECT_VIEW_UPDATE_MANAGER_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <korvaneengine_export.h>
#include <tovrik_qt/Geometry.h>

#include <QPoint>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/tuple/tuple.hpp>

#include <list>
#include <map>
#include <utility>
#include <vector>

namespace Korvane {

class Dependency_manager;
class Game;
class Object_base;

// The editor's bookkeeping between the map model and its scenes: the view chosen
// for each object, the scene entries that show each object (map scene first,
// minimap scene second, none where the minimap shows no objects) and each river or
// road piece, and the dependency values that select an object's picture. Objects are
// keyed by identity, so a copy of an object is another key. Entries are scene
// iterators, valid while the scene holds them.
class KORVANE_ENGINE_EXPORT World_object_view_update_manager {
public:
    using Object_ptr = boost::shared_ptr<Object_base>;
    using View_ptr = boost::shared_ptr<World_object_view_base>;
    using Object_entry = std::list<World_scene::Object_view_data>::iterator;
    using Object_entries = std::pair<Object_entry, boost::optional<Object_entry>>;
    using Stream_entry = std::list<World_scene::Stream_view_data>::iterator;
    using Stream_listing = std::vector<boost::tuple<Stream, QPoint, Stream_entry>>;

    // Both must outlive the manager.
    World_object_view_update_manager(Game const& game, Dependency_manager const& dependencies);
    World_object_view_update_manager(World_object_view_update_manager const& other);
    World_object_view_update_manager& operator=(World_object_view_update_manager const& other);
    ~World_object_view_update_manager();

    // Appends or updates one pair per dependency name of the view, in the view's
    // order: the object's own value where its class has one, else the default value
    // (empty for a name the dependency manager does not know). A pair already in
    // *pairs keeps its value unless the object has one of its own.
    void get_pairs(Object_ptr const& object, View_ptr const& view, Dependency_values* pairs) const;

    // Adding a key that is present keeps its old value; removing an absent key does
    // nothing. The getters expect a present key.
    void add_assoc(Object_ptr const& object, View_ptr const& view);
    void remove_assoc(Object_ptr const& object);
    View_ptr assoc(Object_ptr const& object) const;

    void add(Object_ptr const& object, Object_entries const& entries);
    void remove(Object_ptr const& object);
    Object_entries get(Object_ptr const& object) const;
    // The first object, in key order, whose map-scene entry this is; empty when none.
    // A linear search.
    Object_ptr get(Object_entry const& entry) const;

    void add(Stream stream, QPoint const& tile, Stream_entry const& entry);
    void remove(Stream stream, QPoint const& tile);
    boost::optional<Stream_entry> get(Stream stream, QPoint const& tile) const;
    // Appends every stream entry, ordered by stream, then x, then y.
    void get_all(Stream_listing* streams) const;

    void clear();

private:
    Game const* game_;
    Dependency_manager const* dependencies_;
    std::map<Object_ptr, View_ptr> views_;
    std::map<Object_ptr, Object_entries> entries_;
    std::map<std::pair<Stream, QPoint>, Stream_entry> streams_;
};

} // namespace Korvane

#endif

#pragma once

#include <editor/Src/Undo_command.h>

#include <engine/Model/MLString.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Model_types.h>

#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRegion>

#include <vector>

class Undo_stack;
class View_base;

namespace Korvane {
class Hero_pool;
class Map;
class Object_base;
}

// Carries out the view's edit requests. Each edit changes the model at once and adds
// one undo command to the pending ones; the view commits the gesture. The hero pool
// follows the heroes on the map, and a player who loses its last hero or town gets the
// default playability back, both undoably.
class Edit_controller {
public:
    using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

    Edit_controller(Korvane::Map* map, Korvane::Map_specifications* specifications, Korvane::Hero_pool* hero_pool,
                    Undo_stack* undo_stack, View_base* view);

    void set_terrain(Korvane::Terrain terrain, QRegion const& region);
    void add_stream(Korvane::Stream stream, QPoint const& tile);
    void remove_stream(Korvane::Stream stream, QPoint const& tile);
    void add_object(Object_ptr const& object, QPoint const& position);
    void remove_object(Object_ptr const& object);
    void replace_object(Object_ptr const& old_object, Object_ptr const& new_object);
    void set_ls(std::vector<int> const& languages);
    void set_name(Korvane::MLString const& name);
    void set_description(Korvane::MLString const& description);
    void set_difficulty(Korvane::Map_specifications::Difficulty difficulty);
    void set_playability(Korvane::Player player, Korvane::Playability playability);
    void set_events(std::vector<Korvane::Map_event> const& events);

private:
    // Runs the steps of a tile or object edit, which end with the view's notification,
    // then adds the command to the pending ones. Steps that fail take the edit back
    // whole, the view's recorded part included, before the failure goes on: no change
    // of the model stays without its command.
    template <typename Steps>
    void record(Undo_command& command, Undo_command::Calls const& undo_calls, Steps const& steps);
    // Records the two calls and makes the change with the redo call.
    void record_specifications_edit(Undo_command::Call const& undo_call, Undo_command::Call const& redo_call);

    Korvane::Map* map_;
    Korvane::Map_specifications* specifications_;
    Korvane::Hero_pool* hero_pool_;
    Undo_stack* undo_stack_;
    View_base* view_;
};

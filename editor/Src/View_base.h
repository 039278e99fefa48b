#pragma once

#include <engine/Model/MLString.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Model_types.h>

#include <tovrik/Filesystem/Wpath.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class Config;
class Undo_command;
class Undo_stack;

namespace Korvane {
class Game;
class Object_base;
}

// What the controllers need of the main window, and how the main window asks them for
// every change of the model. The view never changes the model itself: it calls the
// callbacks, which the application binds to the controllers before init.
class View_base {
public:
    using wpath = Tovrik::Filesystem::wpath;
    using Object_ptr = boost::shared_ptr<Korvane::Object_base>;

    virtual ~View_base();

    // File requests.
    boost::function<void(QSize const& size)> new_map_callback;
    boost::function<void(wpath const& path)> open_map_callback;
    boost::function<void()> close_map_callback;
    boost::function<void(wpath const& path)> save_map_callback;
    // Undo requests. A gesture is begin, any number of edits and commands, then commit
    // or discard.
    boost::function<void()> begin_callback;
    boost::function<void(Undo_command const& command)> add_command_callback;
    boost::function<void(QString const& description, bool modifying)> commit_callback;
    boost::function<void()> discard_callback;
    boost::function<void()> undo_callback;
    boost::function<void()> redo_callback;
    // Edit requests: each changes the model at once and adds its undo command.
    boost::function<void(Korvane::Terrain terrain, QRegion const& region)> set_terrain_callback;
    boost::function<void(Korvane::Stream stream, QPoint const& tile)> add_stream_callback;
    boost::function<void(Korvane::Stream stream, QPoint const& tile)> remove_stream_callback;
    boost::function<void(Object_ptr const& object, QPoint const& position)> add_object_callback;
    boost::function<void(Object_ptr const& object)> remove_object_callback;
    boost::function<void(Object_ptr const& old_object, Object_ptr const& new_object)> replace_object_callback;
    boost::function<void(std::vector<int> const& languages)> set_ls_callback;
    boost::function<void(Korvane::MLString const& name)> set_name_callback;
    boost::function<void(Korvane::MLString const& description)> set_description_callback;
    boost::function<void(Korvane::Map_specifications::Difficulty difficulty)> set_difficulty_callback;
    boost::function<void(Korvane::Player player, Korvane::Playability playability)> set_playability_callback;
    boost::function<void(std::vector<Korvane::Map_event> const& events)> set_events_callback;

    virtual void init(Config* settings, Korvane::Game* game, Undo_stack* undo_stack) = 0;
    // The language the view shows texts in; every map carries it.
    virtual int current_language() = 0;
    virtual void show() = 0;
    virtual void map_created() = 0;
    // The model part was read; the archive stands at the view data, which the view reads.
    virtual void map_opened(wpath const& path, boost::archive::binary_iarchive& archive,
                            std::uint16_t version) = 0;
    virtual void map_closed() = 0;
    // The model part is being written to path; the view writes its view data. The file
    // is written only afterwards, and may fail: path is not yet the map's path.
    virtual void save_view_data(wpath const& path, boost::archive::binary_oarchive& archive,
                                std::uint16_t version) = 0;
    // The file was written and the history marked saved: path is now the map's path.
    virtual void map_saved(wpath const& path) = 0;
    // The undo history or the saved state changed.
    virtual void update_actions() = 0;
    // After an edit of the model, before its command joins the pending ones: the view may
    // add calls of its own to the command and ask for further edits.
    virtual void terrain_changed(Korvane::Terrain terrain, QRegion const& region, Undo_command& command) = 0;
    virtual void stream_added(Korvane::Stream stream, QPoint const& tile, Undo_command& command) = 0;
    virtual void stream_removed(Korvane::Stream stream, QPoint const& tile, Undo_command& command) = 0;
    virtual void object_added(Object_ptr const& object, QPoint const& position, Undo_command& command) = 0;
    // position is where the object stood.
    virtual void object_removed(Object_ptr const& object, QPoint const& position, Undo_command& command) = 0;
    virtual void object_replaced(Object_ptr const& old_object, Object_ptr const& new_object,
                                 Undo_command& command) = 0;
};

// Runs the edits of a begun gesture; when they fail, the gesture's pending changes are
// taken back before the failure goes on, so that no later record takes them in.
template <typename Edits>
void discard_on_failure(View_base& view, Edits const& edits)
{
    try {
        edits();
    } catch (...) {
        view.discard_callback();
        throw;
    }
}

#pragma once

// A view without a window: it records what the controllers tell it, keeps its own
// picture of the objects on the map in step through undoable calls of its own, and
// reads a view data section as a list of bytes it wrote itself.

#include <editor/Src/Undo_command.h>
#include <editor/Src/View_base.h>

#include <engine/Model/Object_base.h>

#include <boost/bind/bind.hpp>

#include <map>
#include <string>
#include <vector>

namespace Editor_test {

class Fake_view : public View_base {
public:
    std::vector<std::string> log;
    int language = 37;
    // The objects the view shows, with the tile it shows each at.
    std::map<Korvane::Object_base*, QPoint> shown;
    int actions_updates = 0;
    wpath opened_path;
    wpath saved_path;
    // The map's path, as the view takes it after a save.
    wpath map_path;
    std::uint16_t opened_version = 0;
    // Runs inside map_opened and save_view_data with the archive, when set.
    boost::function<void(boost::archive::binary_iarchive&, std::uint16_t)> read_view_data;
    boost::function<void(boost::archive::binary_oarchive&, std::uint16_t)> write_view_data;

    void init(Config*, Korvane::Game*, Undo_stack*) override { log.push_back("init"); }
    int current_language() override { return language; }
    void show() override { log.push_back("show"); }
    void map_created() override { log.push_back("map_created"); }
    void map_opened(wpath const& path, boost::archive::binary_iarchive& archive, std::uint16_t version) override
    {
        log.push_back("map_opened");
        opened_path = path;
        opened_version = version;
        if (read_view_data)
            read_view_data(archive, version);
    }
    void map_closed() override
    {
        log.push_back("map_closed");
        shown.clear();
    }
    void save_view_data(wpath const& path, boost::archive::binary_oarchive& archive, std::uint16_t version) override
    {
        log.push_back("save_view_data");
        saved_path = path;
        if (write_view_data)
            write_view_data(archive, version);
    }
    void map_saved(wpath const& path) override
    {
        log.push_back("map_saved");
        map_path = path;
    }
    void update_actions() override { ++actions_updates; }
    void terrain_changed(Korvane::Terrain, QRegion const&, Undo_command& command) override
    {
        note("terrain_changed", command);
    }
    void stream_added(Korvane::Stream, QPoint const&, Undo_command& command) override { note("stream_added", command); }
    void stream_removed(Korvane::Stream, QPoint const&, Undo_command& command) override
    {
        note("stream_removed", command);
    }
    void object_added(Object_ptr const& object, QPoint const& position, Undo_command& command) override
    {
        note("object_added", command);
        show_object(object.get(), position);
        command.add_undo_calls({boost::bind(&Fake_view::hide_object, this, object.get())});
        command.add_redo_calls({boost::bind(&Fake_view::show_object, this, object.get(), position)});
    }
    void object_removed(Object_ptr const& object, QPoint const& position, Undo_command& command) override
    {
        note("object_removed", command);
        hide_object(object.get());
        command.add_undo_calls({boost::bind(&Fake_view::show_object, this, object.get(), position)});
        command.add_redo_calls({boost::bind(&Fake_view::hide_object, this, object.get())});
    }
    void object_replaced(Object_ptr const& old_object, Object_ptr const& new_object, Undo_command& command) override
    {
        note("object_replaced", command);
        QPoint const position = shown.at(old_object.get());
        hide_object(old_object.get());
        show_object(new_object.get(), position);
        command.add_undo_calls({boost::bind(&Fake_view::show_object, this, old_object.get(), position),
                                boost::bind(&Fake_view::hide_object, this, new_object.get())});
        command.add_redo_calls({boost::bind(&Fake_view::hide_object, this, old_object.get()),
                                boost::bind(&Fake_view::show_object, this, new_object.get(), position)});
    }

    void show_object(Korvane::Object_base* object, QPoint position) { shown[object] = position; }
    void hide_object(Korvane::Object_base* object) { shown.erase(object); }

private:
    // Marks the command, so that tests see where the view's calls stand among the
    // controller's.
    void note(std::string const& what, Undo_command& command)
    {
        log.push_back(what);
        command.add_undo_calls({boost::bind(&Fake_view::record, this, "view undo " + what)});
        command.add_redo_calls({boost::bind(&Fake_view::record, this, "view redo " + what)});
    }
    void record(std::string const& entry) { log.push_back(entry); }
};

}

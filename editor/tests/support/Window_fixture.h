#pragma once

// The main window over the build's sample data, wired to the model and the controllers
// as the application wires them, in a program folder of its own (so that the settings
// it writes stay in the test's folder). Messages are recorded instead of shown.

#include <editor/Src/Config.h>
#include <editor/Src/Edit_controller.h>
#include <editor/Src/File_controller.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Undo_controller.h>
#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>
#include <editor/Src/View_callbacks.h>
#include <editor/tests/support/Settings_fixture.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Map.h>
#include <engine/Model/Map_specifications.h>
#include <engine/tests/support/Picture_sets.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Editor_test {

inline fs::path const& sample_root()
{
    static fs::path const root(KORVANE_SAMPLE_ROOT);
    return root;
}

inline fs::path sample_graphic()
{
    return sample_root() / "Data" / "View" / "Graphic";
}

// A classic graphics root in folder: drawn ground tiles and rivers and roads, with the
// sample's object views beside them.
inline fs::path make_classic_root(fs::path const& folder)
{
    QString const base = QString::fromStdString(folder.string());
    korvane_test::write_classic_ground(base + "/Korvane2");
    korvane_test::write_classic_streams(base + "/Korvane3");
    for (char const* shared : {"xml", "objects", "Obstacles.xml"})
        fs::create_symlink(sample_graphic() / "Ovyx" / shared, folder / "Korvane2" / shared);
    return folder / "Korvane2";
}

// The window with its protected parts in reach of the tests; the graphics root may be
// another than the settings give.
class Test_window : public Form_main {
public:
    using Form_main::action_group_player;
    using Form_main::action_group_recent_maps;
    using Form_main::animation_manager;
    using Form_main::assistant;
    using Form_main::edit_object;
    using Form_main::first_tile;
    using Form_main::hruler_items;
    using Form_main::map_path;
    using Form_main::marked_area;
    using Form_main::marked_items;
    using Form_main::keyPressEvent;
    using Form_main::keyReleaseEvent;
    using Form_main::minimap_frame;
    using Form_main::on_drag_enter_request;
    using Form_main::on_drag_move_request;
    using Form_main::on_drag_tile_change_request;
    using Form_main::on_drop_request;
    using Form_main::on_start_drag_request;
    using Form_main::run_drag;
    using Form_main::minimap_pressed;
    using Form_main::object_factory;
    using Form_main::obstacles_options;
    using Form_main::on_minimap_mouse_move;
    using Form_main::on_minimap_mouse_press;
    using Form_main::on_minimap_mouse_release;
    using Form_main::on_tile_enter_ruler;
    using Form_main::on_tile_leave_ruler;
    using Form_main::on_view_map_hscrollbar_action_triggered;
    using Form_main::on_view_map_vscrollbar_action_triggered;
    using Form_main::scene;
    using Form_main::scene_hruler;
    using Form_main::scene_minimap;
    using Form_main::scene_vruler;
    using Form_main::shortcut_redo;
    using Form_main::stream_factory;
    using Form_main::terrain_backup;
    using Form_main::terrain_factory;
    using Form_main::terrain_matrix;
    using Form_main::terrain_stroke_finished;
    using Form_main::terrain_stroke_region;
    using Form_main::update_manager;
    using Form_main::view_hruler;
    using Form_main::view_map;
    using Form_main::view_minimap;
    using Form_main::view_vruler;
    using Form_main::viewport_size;
    using Form_main::volume_source;
    using Form_main::vruler_items;
    using Form_main::zoom;

    Tovrik::Filesystem::wpath root_override;

    template <class T = QAction>
    T* child(QString const& name) const
    {
        return findChild<T*>(name);
    }

protected:
    Tovrik::Filesystem::wpath graphics_root() const override
    {
        return root_override.empty() ? Form_main::graphics_root() : root_override;
    }
};

struct Window_fixture {
    // prepare runs on the window before init.
    explicit Window_fixture(std::function<void(Test_window&)> const& prepare = {})
    {
        previous_reporter = set_message_reporter(
            [this](QWidget*, QString const& message) { messages.push_back(message); });
        bind_view_callbacks(&window, &files, &undo, &edits);
        if (prepare)
            prepare(window);
        window.init(settings.get(), &game, &stack);
    }

    ~Window_fixture() { set_message_reporter(previous_reporter); }

    fs::path folder() const { return settings_files.root(); }

    // One gesture, committed as one modifying record.
    template <typename Edit>
    void edit(Edit const& change, QString const& description = "edit")
    {
        undo.begin();
        change();
        undo.commit(description, true);
    }

    // The sample's catalogue and translations beside the test's program folder.
    static std::unique_ptr<Config> linked_settings(Settings_fixture const& files)
    {
        fs::create_directory_symlink(sample_root() / "Data", files.root() / "Data");
        fs::create_directory_symlink(sample_root() / "editor" / "Localization",
                                     files.root() / "editor" / "Localization");
        return files.read();
    }

    Settings_fixture settings_files;
    std::unique_ptr<Config> settings{linked_settings(settings_files)};
    std::vector<QString> messages;
    Message_reporter previous_reporter;
    Korvane::Map map;
    Korvane::Map_specifications specifications;
    Korvane::Hero_pool pool;
    Korvane::Game game{&map, &specifications, &pool};
    Undo_stack stack;
    Test_window window;
    File_controller files{settings.get(), &map, &specifications, &pool, &stack, &window};
    Undo_controller undo{&stack, &window};
    Edit_controller edits{&map, &specifications, &pool, &stack, &window};
};

}

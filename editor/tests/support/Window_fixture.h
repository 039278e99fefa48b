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
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/tests/support/Picture_sets.h>

#include <editor/Src/View/Standard/Form/Form_object_tool/Object_transfer.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QStringList>
#include <QToolBar>

#include <algorithm>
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

// Links every entry of from into to, but makes the folders named in deep again, so that
// a test can take away or replace any piece of a catalogue without touching the sample.
inline void mirror_folder(fs::path const& from, fs::path const& to, std::vector<std::string> const& deep)
{
    fs::create_directories(to);
    for (fs::directory_iterator it(from), end; it != end; ++it) {
        fs::path const name = it->path().filename();
        if (std::find(deep.begin(), deep.end(), name.string()) != deep.end())
            mirror_folder(it->path(), to / name, deep);
        else
            fs::create_symlink(it->path(), to / name);
    }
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
    using Form_main::action_group_language;
    using Form_main::action_group_player;
    using Form_main::action_group_recent_maps;
    using Form_main::animation_manager;
    using Form_main::ask_open_file_name;
    using Form_main::ask_save_file_name;
    using Form_main::assistant;
    using Form_main::edit_object;
    using Form_main::first_tile;
    using Form_main::hruler_items;
    using Form_main::map_path;
    using Form_main::marked_area;
    using Form_main::marked_items;
    using Form_main::minimap_frame;
    using Form_main::run_drag;
    using Form_main::minimap_pressed;
    using Form_main::object_factory;
    using Form_main::obstacles_options;
    using Form_main::phone_search;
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
    // prepare runs on the window before init; a program folder other than a build
    // tree's (Debug, Release) makes an installed layout; arrange_settings may change
    // the shipped settings file before it is read.
    explicit Window_fixture(std::function<void(Test_window&)> const& prepare = {},
                            std::string const& program_folder_name = "Release",
                            std::function<void(Settings_fixture const&)> const& arrange_settings = {})
        : settings_files("config/Config.xml", program_folder_name)
        , settings([&] {
            if (arrange_settings)
                arrange_settings(settings_files);
            return linked_settings(settings_files);
        }())
    {
        previous_reporter = set_message_reporter([this](QWidget*, QString const& message, Message_kind kind) {
            messages.push_back(message);
            message_kinds.push_back(kind);
        });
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

    // Places the object of a catalogue view as the drop handler does: the view is
    // associated first, then the edit runs as one record.
    boost::shared_ptr<Korvane::Object_base> place(QString const& view_id, QPoint const& tile)
    {
        auto const view = window.object_factory->create(view_id);
        boost::shared_ptr<Korvane::Object_base> const object = window.object_factory->create(view);
        window.update_manager->add_assoc(object, view);
        edit([&] { window.add_object_callback(object, tile); });
        return object;
    }

    static QPointF centre(QPoint const& tile) { return QPointF(tile.x() * 32 + 16, tile.y() * 32 + 16); }

    // The object group of the tool bar of that name chosen, as its button does: its
    // palette page and the drag tool. False when the tool bar has no such group.
    bool choose_tool_bar_group(std::string const& name)
    {
        for (QAction* action : window.child<QToolBar>("toolbar")->actions()) {
            if (action->actionGroup() && action->data().value<std::string>() == name) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    // A drag event at the tile's middle, sent to the map scene as the view hands on the
    // window system's; whether the scene took it.
    bool send_drag(QEvent::Type type, QMimeData const& data, QPoint const& tile, QWidget* source)
    {
        window.view_map->ensureVisible(QRectF(centre(tile), QSizeF(1, 1)));
        QGraphicsSceneDragDropEvent event(type);
        event.setMimeData(&data);
        event.setSource(source);
        event.setScenePos(centre(tile));
        event.setScreenPos(window.view_map->viewport()->mapToGlobal(window.view_map->mapFromScene(centre(tile))));
        event.setPossibleActions(Qt::MoveAction);
        event.setProposedAction(Qt::MoveAction);
        event.setAccepted(false);
        QCoreApplication::sendEvent(window.scene, &event);
        return event.isAccepted();
    }

    // "WorldObject" bytes of this program dragged onto the tile and dropped there;
    // whether the scene took the enter and the drop.
    bool drop(QByteArray const& bytes, QPoint const& tile)
    {
        QMimeData data;
        data.setData(world_object_format, bytes);
        bool const entered = send_drag(QEvent::GraphicsSceneDragEnter, data, tile, &window);
        send_drag(QEvent::GraphicsSceneDragMove, data, tile, &window);
        return send_drag(QEvent::GraphicsSceneDrop, data, tile, &window) && entered;
    }

    // The sample's catalogue and translations where the settings' layout looks for
    // them: a build tree keeps the catalogue beside the base folder, an installed
    // program inside it.
    static std::unique_ptr<Config> linked_settings(Settings_fixture const& files)
    {
        std::unique_ptr<Config> config = files.read();
        fs::path const catalogue_parent = config->development_layout() ? files.root() : config->base_folder();
        fs::create_directory_symlink(sample_root() / "Data", catalogue_parent / "Data");
        fs::create_directory_symlink(sample_root() / "editor" / "Localization", config->localization_folder());
        return config;
    }

    Settings_fixture settings_files;
    std::unique_ptr<Config> settings;
    std::vector<QString> messages;
    std::vector<Message_kind> message_kinds;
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

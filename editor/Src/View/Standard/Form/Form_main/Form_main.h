#pragma once

#include <editor/Src/Game_texts.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Obstacles_placement_options.h>
#include <editor/Src/Phone_copy.h>
#include <editor/Src/View_base.h>
#include <editor/Src/View/Standard/Tool/Tool_base.h>

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/World_scene.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QSize>
#include <QSizeF>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Config;
class Drag_tool;
class Form_eraser_tool;
class Form_object_tool;
class Form_obstacle_tool;
class Form_river_tool;
class Form_road_tool;
class Form_terrain_tool;
class QDrag;
class QGraphicsSceneDragDropEvent;
class QCloseEvent;
class QKeyEvent;
class Flag_icons;
class Help_viewer;
class Obstacles_placer;
class GraphicsItemHNumber;
class GraphicsItemVNumber;
class QAction;
class QActionGroup;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QMenu;
class QProcess;
class QShortcut;

namespace Korvane {
class Animation_manager;
class Dependency_manager;
class Game;
class World_object_view_base;
class World_object_view_update_manager;
class World_stream_view_base;
class World_stream_view_factory_base;
class World_terrain_view_factory_base;
}

namespace Ui {
class Form_main;
}

// The editor's main window: the map and its minimap, the rulers, the menus and tool
// bar. It shows the model the controllers keep and asks them for every change through
// the callbacks of its view interface.
class Form_main : public QMainWindow, public View_base
{
    Q_OBJECT

public:
    struct Zoom {
        int level = 3;
        double scale_x = 1.0;
        double scale_y = 1.0;
    };
    // Asks for a file name: (parent, caption, folder or proposed file, filter); empty
    // when the user cancels.
    using File_name_asker =
        std::function<QString(QWidget* parent, QString const& caption, QString const& file, QString const& filter)>;
    using Marker = boost::shared_ptr<QGraphicsRectItem>;
    using Markers = std::pair<Marker, Marker>;
    // Strict order of tiles, by x, then y.
    struct Tile_order {
        bool operator()(QPoint const& a, QPoint const& b) const
        {
            return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
        }
    };

    explicit Form_main(Qt::WindowFlags flags = Qt::WindowFlags());
    ~Form_main() override;

    void init(Config* settings, Korvane::Game* game, Undo_stack* undo_stack) override;
    int current_language() override;
    void show() override;
    void map_created() override;
    void map_opened(wpath const& path, boost::archive::binary_iarchive& archive, std::uint16_t version) override;
    void map_closed() override;
    void save_view_data(wpath const& path, boost::archive::binary_oarchive& archive, std::uint16_t version) override;
    void map_saved(wpath const& path) override;
    void update_actions() override;
    void terrain_changed(Korvane::Terrain terrain, QRegion const& region, Undo_command& command) override;
    void stream_added(Korvane::Stream stream, QPoint const& tile, Undo_command& command) override;
    void stream_removed(Korvane::Stream stream, QPoint const& tile, Undo_command& command) override;
    void object_added(Object_ptr const& object, QPoint const& position, Undo_command& command) override;
    void object_removed(Object_ptr const& object, QPoint const& position, Undo_command& command) override;
    void object_replaced(Object_ptr const& old_object, Object_ptr const& new_object, Undo_command& command) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The player of the checked action.
    Korvane::Player current_player() const;
    // One tile on screen at the present zoom, in whole pixels.
    QSize tile_extent() const;
    // The current map's file name; "Untitled.map" for a map never saved.
    QString map_file_name() const;

    // Before the current map is discarded: asks to save it when it has changes; false
    // when the user cancels or the save fails.
    bool ask_save_changes();
    // Saves the map there and puts it first in the recent maps; a failure is reported
    // and gives false. A text too long for the file is named, and nothing is written.
    bool save_map_to(wpath const& path);
    // The translated name of a placed object's view, as labels name the object.
    QString object_view_name(Object_ptr const& object) const;

    // Scene helpers shared by the window's commands.
    void update_scroll_layout();
    void update_ruler_items();
    void sync_hruler_scroll();
    void sync_vruler_scroll();
    void scroll_to_tile(QPoint const& tile);
    void update_minimap_frame();
    void refresh_object_palette();
    void erase_area(QRegion const& region);
    void mark_obstacle_area(QRegion const& region);
    // Paints the scene rectangle into stem + suffix + ".png" and its preview.
    void make_screenshot(QRect const& source, QString const& suffix);
    // Takes every mark away in the pending record, so that undo brings them back.
    void clear_marks();
    void mark_tile(QPoint const& tile, Marker const& map_marker, Marker const& minimap_marker);
    void unmark_tile(QPoint const& tile, Marker const& map_marker, Marker const& minimap_marker);

    void add_recent_map();
    void keep_recent_maps(std::vector<wpath> const& maps);
    void update_recent_maps_menu();
    // One of the application data folder's own folders, made when it is not there;
    // raises Tovrik's file error naming the folder that could not be made.
    static QString made_folder(wpath const& folder);
    // The maps folder, where the file dialogs start. One that cannot be made stops
    // neither dialog: the designer is told why and may choose another folder.
    QString maps_folder_for_dialog();
    void apply_zoom();

    // Editing tools: the panels live as long as the window, the tools as long as a map.
    void create_tool_panels();
    void create_tools();
    void destroy_tools();
    // Shows the panel and makes current the tool that the checked actions select.
    void update_tool();
    Tool_base* current_tool() const { return current_tool_; }
    Drag_tool* drag_tool() const;
    Form_object_tool* object_palette() const { return object_panel; }
    // Readies a new object for placing: a random hero, a town with a free name. A game
    // text file that cannot be read is reported at the first town of the session only.
    void validate_object(Object_ptr& object);

protected slots:
    void on_action_new_map_triggered();
    void on_action_open_map_triggered();
    void on_action_save_map_triggered();
    bool on_action_save_map_as_triggered();
    void on_action_exit_triggered();
    void on_action_undo_triggered();
    void on_action_redo_triggered();
    void on_action_zoom_in_triggered();
    void on_action_zoom_out_triggered();
    void on_action_grid_triggered();
    void on_action_passability_triggered();
    void on_action_animation_triggered();
    void on_action_place_obstacles_triggered();
    void on_action_clear_marked_obstacles_area_triggered();
    void on_action_obstacles_placement_options_triggered();
    void on_action_help_topics_triggered();
    void on_action_about_triggered();
    void on_action_make_the_map_screenshot_entire_triggered();
    void on_action_make_the_map_screenshot_visible_triggered();
    void on_action_make_the_map_archive_triggered();
    void on_action_open_application_data_folder_triggered();
    void on_action_send_to_phone_triggered();
    void on_action_map_specifications_triggered();
    void on_action_localization_triggered();

protected:
    // Builds the window's widgets, actions, menus and tool bar; run once, before
    // anything else touches the window.
    void setup_ui();
    // Sets every visible text of the window from the current translations.
    void retranslate_ui();
    // Ties the actions into their groups and gives each choice its value; adds
    // the object view group actions and fills the Language menu. Needs the
    // settings and the flag icons.
    void setup_action_groups();
    // The second redo key, Ctrl+Shift+Z.
    void create_redo_shortcut();

    void prepare_scenes();
    void finish_scenes();
    // The graphics catalogue's root folder, whose name selects the graphics set.
    virtual wpath graphics_root() const;

    // Connected explicitly: the undo and redo drop-downs, the player group and the
    // map view's scroll bars.
    void on_action_undo_menu_triggered(QAction* action);
    void on_action_redo_menu_triggered(QAction* action);
    void on_action_group_player_triggered();
    void on_action_group_language_triggered();
    void on_action_group_recent_maps_triggered(QAction* action);
    void on_view_map_hscrollbar_value_changed(int value);
    void on_view_map_vscrollbar_value_changed(int value);
    void on_view_map_hscrollbar_action_triggered(int action);
    void on_view_map_vscrollbar_action_triggered(int action);
    void on_tile_leave_ruler(QPoint const& tile);
    void on_tile_enter_ruler(QPoint const& tile);
    void on_minimap_mouse_move(boost::optional<QPointF> const& position, QPoint const& global);
    void on_minimap_mouse_press(boost::optional<QPointF> const& position, QPoint const& global, Qt::MouseButton button);
    void on_minimap_mouse_release(boost::optional<QPointF> const& position, QPoint const& global,
                                  Qt::MouseButton button);
    void move_minimap_frame_to(QPointF const& target, QRectF const& frame_area);

    // Per-object scene work, on both scenes; recorded in undo and redo calls.
    void add_object_views(Object_ptr const& object, boost::shared_ptr<Korvane::World_object_view_base> const& view,
                          QPoint const& tile);
    void remove_object_views(Object_ptr const& object);
    void refresh_object_views(Object_ptr const& object);
    void move_object_views(Object_ptr const& from, Object_ptr const& to);
    bool minimap_shows_objects() const;
    void refresh_passability(QRect const& tiles);
    // The terrain view of a tile in both scenes and in the window's terrain copy.
    void set_terrain_views(QPoint const& tile, boost::shared_ptr<Korvane::World_terrain_view_base> const& view,
                           boost::shared_ptr<Korvane::World_terrain_view_base> const& mini_view);
    void set_matrix_terrain(QPoint const& tile, Korvane::Terrain terrain);
    // Makes the views of tiles follow terrain_matrix, with their undo and redo calls.
    void rebuild_terrain_views(QRegion const& tiles, Undo_command& command);
    void synchronise_streams(Korvane::Stream stream, QPoint const& tile, Undo_command& command);
    // Gives the tiles around tile that show no piece of stream the factory's piece.
    void complete_stream_views(Korvane::Stream stream, QPoint const& tile);
    // The tiles whose pieces of stream an edit at tile may change, on the map.
    QRect stream_neighbourhood(Korvane::Stream stream, QPoint const& tile) const;
    void set_stream_view(Korvane::Stream stream, QPoint const& tile,
                         boost::shared_ptr<Korvane::World_stream_view_base> const& view);
    void scroll_bar_value_changed(Qt::Orientation orientation, int value);
    void scroll_bar_action_triggered(Qt::Orientation orientation, int action);
    void set_ruler_highlight(QPoint const& tile, bool highlighted);
    void fill_undo_menu(QMenu* menu, std::vector<QString> const& descriptions, QAction const* icon_source);
    void run_steps(int count, boost::function<void()> const& step);
    QSize map_size() const;
    // Runs work; an error it raises becomes a message over the window.
    template <typename Work>
    void guarded(Work const& work);

    std::unique_ptr<Ui::Form_main> const ui;
    Config* config = nullptr;
    Korvane::Game* game = nullptr;
    Undo_stack* undo_stack = nullptr;
    Korvane::Animation_manager* animation_manager = nullptr;
    std::unique_ptr<Korvane::Dependency_manager> dependency_manager;
    std::unique_ptr<Korvane::World_object_view_update_manager> update_manager;
    Flag_icons* flag_icons = nullptr;
    QSizeF tile_size = QSizeF(-1, -1);
    QSize ruler_size;
    int language = 0;
    wpath map_path;
    bool recent_maps_failure_reported = false;
    Zoom zoom;
    QSize viewport_size = QSize(-1, -1);
    QPoint first_tile = QPoint(0, 0);
    std::unique_ptr<Korvane::World_terrain_view_factory_base> terrain_factory;
    std::unique_ptr<Korvane::World_stream_view_factory_base> stream_factory;
    std::unique_ptr<Korvane::World_object_view_factory_base> object_factory;

    QActionGroup* action_group_tool = nullptr;
    QActionGroup* action_group_terrain_brush = nullptr;
    QActionGroup* action_group_terrain = nullptr;
    QActionGroup* action_group_river = nullptr;
    QActionGroup* action_group_road = nullptr;
    QActionGroup* action_group_eraser_brush = nullptr;
    QActionGroup* action_group_obstacle_brush = nullptr;
    QActionGroup* action_group_player = nullptr;
    QActionGroup* action_group_language = nullptr;
    QActionGroup* action_group_recent_maps = nullptr;
    QShortcut* shortcut_redo = nullptr;

    QGraphicsView* view_map = nullptr;
    QGraphicsView* view_minimap = nullptr;
    QGraphicsView* view_hruler = nullptr;
    QGraphicsView* view_vruler = nullptr;
    Korvane::World_scene* scene = nullptr;
    Korvane::World_scene* scene_minimap = nullptr;
    QGraphicsScene* scene_hruler = nullptr;
    QGraphicsScene* scene_vruler = nullptr;
    QGraphicsRectItem* minimap_frame = nullptr;
    bool minimap_pressed = false;
    bool minimap_scrolling = false;
    std::vector<GraphicsItemHNumber*> hruler_items;
    std::vector<GraphicsItemVNumber*> vruler_items;
    Korvane::Terrain_matrix terrain_matrix;
    // The brush stroke being previewed: its start tile, whether it has ended, its
    // whole region, and the terrain before it began.
    QPoint stroke_start_tile;
    bool terrain_stroke_finished = false;
    QRegion terrain_stroke_region;
    Korvane::Terrain_matrix terrain_backup;
    // What the stroke paints with, as chosen when it began: the checked terrain, river
    // or road of the panel (none for the eraser and the obstacles). A choice made while
    // the stroke is held ends it first, as a record of what it painted.
    QAction const* stroke_choice = nullptr;
    Korvane::World_object_view_factory_base::Obstacles obstacles;
    Obstacles_placement_options obstacles_options;
    std::unique_ptr<Obstacles_placer> obstacles_placer;
    Phone_search phone_search;
    QRegion marked_area;
    std::map<QPoint, Markers, Tile_order> marked_items;
    Help_viewer* assistant = nullptr;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The window that gets the keyboard back follows Alt as it stands.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Map files dropped on the map.
    void on_scene_drag_enter(QGraphicsSceneDragDropEvent* event);
    void on_scene_drag_move(QGraphicsSceneDragDropEvent* event);
    void on_scene_drop(QGraphicsSceneDragDropEvent* event);
    // Closes the current map and opens the one at path; a file that cannot be opened
    // is reported and a new map takes its place.
    void open_map_from(wpath const& path);
    QString map_file_filter() const;
    // One undo record that removes the selected objects and brings them back with the
    // scroll position.
    void delete_selected_objects();
    // The file dialogs of Open and Save As; tests answer instead.
    File_name_asker ask_open_file_name;
    File_name_asker ask_save_file_name;

    void on_action_group_tool_triggered();
    void on_action_group_terrain_brush_triggered();
    void on_action_group_terrain_triggered();
    void on_action_group_river_triggered();
    void on_action_group_road_triggered();
    void on_action_group_eraser_brush_triggered();
    void on_action_group_obstacle_brush_triggered();

    // Gestures of the tools, each one undo record.
    void on_terrain_stroke_begin();
    void on_terrain_stroke_change(QRegion const& tiles);
    void on_terrain_stroke_end(QRegion const& tiles);
    void on_terrain_area_stroke_end(QRegion const& tiles);
    void on_erase_stroke_begin();
    void on_stream_stroke_change(QRegion const& tiles);
    void on_stream_stroke_end(QRegion const& tiles);
    void on_eraser_stroke_change(QRegion const& tiles);
    void on_eraser_stroke_end(QRegion const& tiles);
    void on_eraser_area_stroke_end(QRegion const& tiles);
    void on_obstacle_stroke_begin();
    void on_obstacle_stroke_change(QRegion const& tiles);
    void on_obstacle_stroke_end(QRegion const& tiles);
    void on_obstacle_area_stroke_end(QRegion const& tiles);
    void commit_mark_obstacles();
    void on_drag_leave_request(QGraphicsSceneDragDropEvent* event);
    void on_drag_enter_request(QGraphicsSceneDragDropEvent* event);
    void on_drag_move_request(QGraphicsSceneDragDropEvent* event);
    void on_drag_tile_change_request(QGraphicsSceneDragDropEvent* event, Korvane::World_scene::Tile const& new_tile,
                                     Korvane::World_scene::Tile const& old_tile);
    void on_drop_request(QGraphicsSceneDragDropEvent* event);
    void on_start_drag_request(Korvane::World_scene::Object_view_iterator view);
    void on_object_view_press_request(Korvane::World_scene::Position const& position, QPoint const& global,
                                      Qt::MouseButton button, Korvane::World_scene::Object_view_iterator view);
    void on_object_view_release_request(Korvane::World_scene::Position const& position, QPoint const& global,
                                        Qt::MouseButton button, Korvane::World_scene::Object_view_iterator view);
    void on_object_view_double_click_request(Korvane::World_scene::Object_view_iterator view);
    // Opens the property dialog of the object behind the view; a change becomes one
    // undo record. Alt held at the end keeps the drag tool.
    void edit_object(Korvane::World_scene::Object_view_iterator view);
    // Runs a QDrag of the window; tests replace it.
    std::function<void (QDrag&)> run_drag;

    Form_terrain_tool* terrain_panel = nullptr;
    Form_river_tool* river_panel = nullptr;
    Form_road_tool* road_panel = nullptr;
    Form_eraser_tool* eraser_panel = nullptr;
    Form_obstacle_tool* obstacle_panel = nullptr;
    Form_object_tool* object_panel = nullptr;
    std::array<std::unique_ptr<Tool_base>, 14> tools;

private:
    void setup_tool_group();
    void setup_language_menu();
    // The dependency table, the view factories and the obstacle catalogue.
    void read_catalogue();
    void create_factories();
    // The obstacle catalogue and its placer. A damaged catalogue costs automatic placement
    // its groups, an obstacle whose view cannot be loaded only that obstacle: the window
    // goes on, with one warning.
    void create_obstacles_placer();
    void setup_views();
    void setup_scenes();
    void connect_signals();
    // Everything the window made in init, scenes before the animation manager.
    void release_engine_objects();
    std::unique_ptr<Flag_icons> owned_flag_icons;
    // Makes the tool current: the old one is disconnected (and so deactivated), the
    // new one connected and activated.
    void make_current(Tool_base* tool);
    // Back to the tool of the checked actions, unless Alt still lends the drag tool.
    void reselect_tool_unless_alt();
    // The panel and the slot of the tool that the checked actions select.
    struct Tool_choice {
        QWidget* panel;
        std::size_t slot;
    };
    Tool_choice chosen_tool() const;
    // Lends the drag tool while Alt is down and gives the chosen tool back once it is up,
    // as the keyboard stands now: a menu, a dialog or another window may have taken the
    // release of Alt. Nothing changes in the middle of a gesture.
    void follow_alt_key();
    void begin_stroke();
    // A brush stroke is held, or an object of the map or the palette is being dragged:
    // the gesture's changes wait for its commit. Meanwhile the commands that walk the
    // history, save, replace the map or commit edits of their own are refused: none may
    // split the gesture, take its changes in or save half of it.
    bool gesture_held() const;
    bool stroke_held() const;
    // Ends what a held press of the current tool began as its release would: a stroke as
    // one record, a press on an object without a drag.
    void end_held_press();
    // Runs one step of the current stroke. A step that fails takes the whole stroke back
    // and ends it before it is reported, since the report's box takes the button's
    // release; the stroke's later steps, its end among them, do nothing.
    template <typename Step>
    void stroke_step(Step const& step);
    // Scrolls back to before on undo and to after on redo.
    void add_view_position_command(QPoint const& before, QPoint const& after);
    // Repairs the painted terrain, sets what the repair changed and set_anyway, and
    // commits the stroke.
    void commit_terrain(QRegion const& painted, QRegion const& set_anyway);
    Korvane::Terrain stroke_terrain() const;
    bool stream_erase_mode() const;
    // The dragged object, its view and its preview go; the drag of a placed object stays.
    void forget_dragged_object();

    Tool_base* current_tool_ = nullptr;
    bool stroke_failed = false;
    // The game texts that new towns are named from, kept for the session as the hero
    // dialog keeps its own for its edit: what could not be read is told once.
    Game_text_cache town_name_texts;
};

template <typename Work>
void Form_main::guarded(Work const& work)
{
    run_reporting(this, work);
}

// The main window's engine objects, the set-up of its views and scenes, and the life of
// a map in them: made, opened, saved and closed.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Font_list_reading.h>
#include <editor/Src/Help_viewer.h>
#include <editor/Src/Key_state.h>
#include <editor/Src/Map_view_data.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Obstacles_placer.h>
#include <editor/Src/Start_timeline.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/GraphicsItemNumber.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>
#include <engine/Model/Matrix.h>
#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/GraphicsItemGrid.h>
#include <engine/View/Graphic/Common/GraphicsItemPassability.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_ovyx.h>

#include <tovrik/Filesystem/Qt_path.h>
#include <tovrik_qt/Update_lock.h>

#include <boost/bind/bind.hpp>

#include <QActionGroup>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLayout>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <exception>
#include <stdexcept>
#include <utility>
#include <string>

using Korvane::World_scene;
using namespace boost::placeholders;

namespace {

// The minimap viewport's side in pixels; the view gets twice the frame width on top.
constexpr int minimap_extent = 192;
// The stack of tool panels also gets room for the frames and a vertical scroll bar.
constexpr int tool_panel_width = 198;
// The colour of the dashed rectangle that marks the map view's area on the minimap.
QColor const minimap_frame_colour(247, 173, 107, 255);

// A catalogue the editor cannot start with: the message names the file or folder.
template <typename Make>
auto made_from_catalogue(Tovrik::Filesystem::wpath const& path, Make const& make)
{
    // make's result is passed through unchanged; any exception becomes a runtime_error naming the
    // path and giving the first message.
    try {
        return make();
    } catch (...) {
        throw std::runtime_error(
            QCoreApplication::translate("Form_main", "The graphics catalogue %1 cannot be read.\n%2")
                .arg(Tovrik::Filesystem::qt_path(path), current_exception_text())
                .toStdString());
    }
}

// The own set lists the view of each tile's first stream; any other set lists them all.
Map_view_factories view_factories(Korvane::World_terrain_view_factory_base const& terrain,
                                  Korvane::World_stream_view_factory_base const& stream,
                                  Korvane::World_object_view_factory_base const& object)
{
    // The set is told by the stream factory's dynamic type alone.
    bool const own_set = dynamic_cast<Korvane::World_stream_view_factory_ovyx const*>(&stream) != nullptr;
    return {&terrain, &stream, &object, own_set ? Stream_view_layout::per_tile : Stream_view_layout::listed};
}

QSizeF minimap_tile_size(QGraphicsView const& minimap, QSize const& map_size)
{
    QSize const extent = minimap.maximumViewportSize();
    // Each map tile gets an equal share of the viewport: 192 pixels over a 64x48 map gives tiles
    // of 3 by 4 pixels.
    return QSizeF(double(extent.width()) / map_size.width(), double(extent.height()) / map_size.height());
}

}

void Form_main::init(Config* settings, Korvane::Game* game_holder, Undo_stack* stack)
{
    config = settings;
    game = game_holder;
    undo_stack = stack;
    // The help viewer does not exist until the first help request.
    assistant = nullptr;
    // Keys held before the first gesture count too: the first drag of a session copies
    // when C was pressed before it began.
    Key_state::current();
    {
        // Font_list_reading lives only while the catalogue is read, and its scope ends before
        // setup_ui makes the widgets.
        Font_list_reading const fonts;
        read_catalogue();
    }
    setup_ui();

    // The undo and redo tool buttons get a drop-down menu each. An entry chosen there goes to the
    // matching slot, inside guarded.
    for (auto const& [action, slot] : {std::make_pair(ui->action_undo, &Form_main::on_action_undo_menu_triggered),
                                       std::make_pair(ui->action_redo, &Form_main::on_action_redo_menu_triggered)}) {
        auto* button = qobject_cast<QToolButton*>(ui->toolbar->widgetForAction(action));
        auto* menu = new QMenu(this);
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setMenu(menu);
        // The slot is copied into the lambda, since the pair it came from ends with the loop.
        connect(menu, &QMenu::triggered, this, [this, slot = slot](QAction* chosen) {
            guarded([&] { (this->*slot)(chosen); });
        });
    }

    // The central layout keeps its margins except on the right.
    QMargins margins = centralWidget()->layout()->contentsMargins();
    margins.setRight(0);
    centralWidget()->layout()->setContentsMargins(margins);
    int const frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    int const scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With a frame width of 1, the minimap view is fixed at 194 by 194 pixels.
    ui->view_minimap->setFixedSize(minimap_extent + 2 * frame, minimap_extent + 2 * frame);
    ui->stack_tool->setFixedWidth(tool_panel_width + 2 * frame + scroll_bar);

    animation_manager = new Korvane::Animation_manager(this);
    // flag_icons points at owned_flag_icons; release_engine_objects clears both.
    owned_flag_icons = std::make_unique<Flag_icons>(config->flags_folder());
    flag_icons = owned_flag_icons.get();
    // A map tile measures 32 by 32 scene units; a ruler cell measures 16 by 16.
    tile_size = QSizeF(32, 32);
    ruler_size = QSize(16, 16);
    language = config->ui_language();
    first_tile = QPoint(0, 0);
    minimap_frame = nullptr;
    minimap_pressed = false;
    minimap_scrolling = false;

    // The action groups, the tool panels and the redo shortcut are made before the connects that
    // use them.
    setup_action_groups();
    create_tool_panels();
    create_redo_shortcut();
    connect(shortcut_redo, &QShortcut::activated, this, &Form_main::on_action_redo_triggered);
    connect(action_group_player, &QActionGroup::triggered, this,
            [this] { guarded([&] { on_action_group_player_triggered(); }); });
    connect(action_group_language, &QActionGroup::triggered, this,
            [this] { guarded([&] { on_action_group_language_triggered(); }); });
    connect(action_group_recent_maps, &QActionGroup::triggered, this,
            [this](QAction* action) { guarded([&] { on_action_group_recent_maps_triggered(action); }); });

    // The views come before the scenes, which setup_scenes attaches to view_map and view_minimap.
    setup_views();
    setup_scenes();

    ui->action_recent_maps->setMenu(new QMenu(this));
    update_recent_maps_menu();
    connect_signals();
    view_map->installEventFilter(this);
    // Installed after the scene's filter, so it sees the viewport's events first: a
    // press whose button is gone ends before the scene hands the event to the tool.
    view_map->viewport()->installEventFilter(this);
    // This sets the first title and action states, before any map is loaded.
    update_actions();
}

// The catalogue is read before the window's widgets are made: it needs none of them, and
// meanwhile the list of fonts that the widgets need is read.
void Form_main::read_catalogue()
{
    // The dependency manager comes first: the update manager takes a reference to it.
    dependency_manager = made_from_catalogue(config->dependencies_file(), [&] {
        return std::make_unique<Korvane::Dependency_manager>(config->dependencies_file());
    });
    update_manager = std::make_unique<Korvane::World_object_view_update_manager>(*game, *dependency_manager);
    // The factories come before the placer, which takes the object factory.
    create_factories();
    create_obstacles_placer();
}

Form_main::wpath Form_main::graphics_root() const
{
    return config->graphics_root();
}

void Form_main::create_factories()
{
    Tovrik::Filesystem::wpath const root = graphics_root();
    // The set is chosen by the graphics root's last folder name, so a root ending in Ovyx takes
    // the Ovyx factories. Any other name throws, and made_from_catalogue adds the path to the
    // message.
    std::string const set = root.filename().string();
    made_from_catalogue(root, [&] {
        if (set == "Korvane2") {
            terrain_factory = std::make_unique<Korvane::World_terrain_view_factory>(root);
            stream_factory = std::make_unique<Korvane::World_stream_view_factory>(root);
        } else if (set == "Ovyx") {
            terrain_factory = std::make_unique<Korvane::World_terrain_view_factory_ovyx>(root);
            stream_factory = std::make_unique<Korvane::World_stream_view_factory_ovyx>(root);
        } else {
            throw std::runtime_error(QCoreApplication::translate(
                "Form_main", "The graphics root must be a folder named Korvane2 or Ovyx.").toStdString());
        }
        object_factory = std::make_unique<Korvane::World_object_view_factory>(root);
        // The value only serves made_from_catalogue, which returns what make returns.
        return true;
    });
}

void Form_main::create_obstacles_placer()
{
    // The list is reset before reading and again on failure, so a half-read list is never used and
    // placement goes on without obstacles.
    obstacles = Korvane::World_object_view_factory_base::Obstacles();
    try {
        object_factory->get_obstacles(&obstacles);
    } catch (...) {
        obstacles = Korvane::World_object_view_factory_base::Obstacles();
        report_message(this, tr("Automatic obstacle placement goes on without obstacles.\n%1")
                                 .arg(current_exception_text()));
    }
    obstacles_options = Obstacles_placement_options();
    // Each group name is kept once, in first-seen order: groups rocks, trees, rocks give two
    // names.
    for (auto const& group : obstacles.groups) {
        std::vector<std::string>& names = obstacles_options.group_names;
        if (std::find(names.begin(), names.end(), group.name) == names.end())
            names.push_back(group.name);
    }
    obstacles_placer = std::make_unique<Obstacles_placer>(game, object_factory.get(), obstacles);
    // left_out lists the obstacles the placer could not use; the message lists them one per line.
    if (!obstacles_placer->left_out().isEmpty()) {
        report_message(this, tr("Automatic obstacle placement goes on without these obstacles:\n%1")
                                 .arg(obstacles_placer->left_out().join('\n')));
    }
}

void Form_main::setup_views()
{
    view_map = ui->view_map;
    view_minimap = ui->view_minimap;
    // The rulers are made in code beside the map view, with no frame and no scroll bars. They are
    // aligned top-left, so their numbers start at the scene's origin.
    view_hruler = new QGraphicsView(view_map->parentWidget());
    view_vruler = new QGraphicsView(view_map->parentWidget());
    for (QGraphicsView* ruler : {view_hruler, view_vruler}) {
        ruler->setFrameShape(QFrame::NoFrame);
        ruler->setFrameShadow(QFrame::Plain);
        ruler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ruler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ruler->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void Form_main::setup_scenes()
{
    scene = new World_scene(this, view_map, animation_manager);
    using Drag_event = QGraphicsSceneDragDropEvent*;
    // The scene's drag-and-drop signals go through guarded; the tile enter and leave signals are
    // bound directly.
    scene->drag_enter_sig.connect([this](Drag_event e) { guarded([&] { on_scene_drag_enter(e); }); });
    scene->drag_move_sig.connect([this](Drag_event e) { guarded([&] { on_scene_drag_move(e); }); });
    scene->drop_sig.connect([this](Drag_event e) { guarded([&] { on_scene_drop(e); }); });
    scene->tile_leave_sig.connect(boost::bind(&Form_main::on_tile_leave_ruler, this, _1));
    scene->tile_enter_sig.connect(boost::bind(&Form_main::on_tile_enter_ruler, this, _1));
    view_map->setScene(scene);
    // Qt deepens the spatial index of the items with their number, down to cells of two
    // tiles on the largest map, where building it for the first paint takes long and many
    // items lie in several cells; cells of about eight tiles there find the items of a
    // viewport or under the cursor as well.
    scene->setBspTreeDepth(10);

    scene_minimap = new World_scene(this, view_minimap, animation_manager);
    // The minimap always shows the whole map, so a spatial index of its items would only
    // cost the time and memory of building it.
    scene_minimap->setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_minimap->mouse_move_sig.connect(boost::bind(&Form_main::on_minimap_mouse_move, this, _1, _2));
    scene_minimap->mouse_press_sig.connect(boost::bind(&Form_main::on_minimap_mouse_press, this, _1, _2, _3));
    scene_minimap->mouse_release_sig.connect(boost::bind(&Form_main::on_minimap_mouse_release, this, _1, _2, _3));
    view_minimap->setScene(scene_minimap);
    QSize const minimap_size = view_minimap->maximumViewportSize();
    // The minimap's scene rectangle is its viewport in pixels, which the tile size from
    // minimap_tile_size divides among the tiles.
    scene_minimap->setSceneRect(0, 0, minimap_size.width(), minimap_size.height());

    scene_hruler = new QGraphicsScene(this);
    view_hruler->setScene(scene_hruler);
    scene_vruler = new QGraphicsScene(this);
    view_vruler->setScene(scene_vruler);
}

void Form_main::connect_signals()
{
    QScrollBar* const horizontal = view_map->horizontalScrollBar();
    QScrollBar* const vertical = view_map->verticalScrollBar();
    connect(horizontal, &QScrollBar::valueChanged, this,
            [this](int value) { guarded([&] { on_view_map_hscrollbar_value_changed(value); }); });
    connect(vertical, &QScrollBar::valueChanged, this,
            [this](int value) { guarded([&] { on_view_map_vscrollbar_value_changed(value); }); });
    connect(horizontal, &QScrollBar::actionTriggered, this,
            [this](int action) { guarded([&] { on_view_map_hscrollbar_action_triggered(action); }); });
    connect(vertical, &QScrollBar::actionTriggered, this,
            [this](int action) { guarded([&] { on_view_map_vscrollbar_action_triggered(action); }); });
}

void Form_main::release_engine_objects()
{
    // Markers are shared with the undo history; none may stay in a scene that goes.
    for (auto const& [tile, markers] : std::map<QPoint, Markers, Tile_order>(marked_items))
        unmark_tile(tile, markers.first, markers.second);
    // The scenes unregister their animations: they go before the animation manager,
    // which Qt would delete first, as the window's first child. What their going
    // sets off in the views finds them gone.
    destroy_tools();
    // QGraphicsScene deletes its items with it, so the minimap frame goes with scene_minimap and
    // its pointer is cleared first.
    minimap_frame = nullptr;
    delete std::exchange(scene, nullptr);
    delete std::exchange(scene_minimap, nullptr);
    // Ruler items are deleted here; the ruler scenes stay, as children of the window.
    for (GraphicsItemHNumber* item : hruler_items)
        delete item;
    hruler_items.clear();
    for (GraphicsItemVNumber* item : vruler_items)
        delete item;
    vruler_items.clear();
    delete assistant;
    assistant = nullptr;
    // Users go before what they use: the placer and the update manager go before the factories,
    // and the dependency manager goes last.
    obstacles_placer.reset();
    update_manager.reset();
    object_factory.reset();
    stream_factory.reset();
    terrain_factory.reset();
    flag_icons = nullptr;
    owned_flag_icons.reset();
    dependency_manager.reset();
}

int Form_main::current_language()
{
    return language;
}

void Form_main::show()
{
    // Without a window manager a maximised window keeps its size: take the screen.
    if (QScreen const* const shown_on = screen())
        setGeometry(shown_on->availableGeometry());
    showMaximized();
}

QSize Form_main::map_size() const
{
    // With no game the size is zero.
    return game ? game->map()->size() : QSize(0, 0);
}

void Form_main::prepare_scenes()
{
    // Updates stay off on all four views from prepare_scenes until finish_scenes. Callers run
    // prepare, fill the scenes, then finish.
    for (QGraphicsView* view : {view_map, view_minimap, view_hruler, view_vruler})
        view->setUpdatesEnabled(false);
    // The map scene uses tile_size; the minimap fits the whole map into its viewport.
    scene->init(tile_size, map_size());
    scene_minimap->init(minimap_tile_size(*view_minimap, map_size()), map_size());
}

void Form_main::finish_scenes()
{
    // The frame has a cosmetic dashed pen of width 0 and starts hidden at the origin, on top of
    // the minimap's other items.
    minimap_frame = new QGraphicsRectItem(QRectF());
    minimap_frame->setZValue(World_scene::foreground_zvalue);
    minimap_frame->setPos(0, 0);
    minimap_frame->hide();
    minimap_frame->setPen(QPen(QBrush(minimap_frame_colour), 0, Qt::DashLine));
    scene_minimap->addItem(minimap_frame);

    QSize const size = map_size();
    // There is one number item per column and per row, deleted again in map_closed or
    // release_engine_objects.
    for (int x = 0; x < size.width(); ++x) {
        hruler_items.push_back(new GraphicsItemHNumber(x));
        scene_hruler->addItem(hruler_items.back());
    }
    for (int y = 0; y < size.height(); ++y) {
        vruler_items.push_back(new GraphicsItemVNumber(y));
        scene_vruler->addItem(vruler_items.back());
    }
    update_scroll_layout();
    update_minimap_frame();
    update_ruler_items();
    update_actions();
    for (QGraphicsView* view : {view_map, view_minimap, view_hruler, view_vruler})
        view->setUpdatesEnabled(true);
    // Tools are made only once the scenes are complete; map_closed destroys them first.
    create_tools();
    Start_timeline::mark(Start_timeline::scenes_built);
}

void Form_main::map_created()
{
    Start_timeline::mark(Start_timeline::map_opened);
    prepare_scenes();
    Korvane::Map const& map = *game->map();
    // Every entry of the matrix takes the terrain of tile (0,0), and each tile's view is then
    // built from that entry.
    Korvane::assign(&terrain_matrix, map.size(), map.terrain(QPoint(0, 0)));
    for (int x = 0; x < map.size().width(); ++x) {
        for (int y = 0; y < map.size().height(); ++y) {
            QPoint const tile(x, y);
            auto const view = terrain_factory->create(Korvane::get(terrain_matrix, tile), -1);
            scene->set_terrain_view(tile, view);
            scene_minimap->set_terrain_view(tile, terrain_factory->create_mini_view(view));
        }
    }
    finish_scenes();
}

void Form_main::map_opened(wpath const& path, boost::archive::binary_iarchive& archive, std::uint16_t version)
{
    Start_timeline::mark(Start_timeline::map_opened);
    prepare_scenes();
    Korvane::Map const& map = *game->map();
    QSize const size = map.size();
    // The matrix is read from the map, while the views come from the file.
    map.get_terrain(&terrain_matrix);

    Map_view_data data;
    Map_view_factories const factories =
        view_factories(*terrain_factory, *stream_factory, *object_factory);
    // data.load fills terrain_views, stream_views, object_views and missing_object_views from the
    // archive.
    data.load(archive, version, map, factories);

    auto const terrain_view = [&](QPoint const& tile) -> boost::shared_ptr<Korvane::World_terrain_view_base> const& {
        // The views are listed column by column, as save_view_data writes them: with a height of
        // 40, tile (2,5) is entry 85.
        return data.terrain_views[std::size_t(tile.x()) * std::size_t(size.height()) + std::size_t(tile.y())];
    };
    scene->set_terrain_views(terrain_view);
    // Neighbouring tiles mostly show the same view: its minimap view is asked for once a run.
    boost::shared_ptr<Korvane::World_terrain_view_base> last_view, last_mini_view;
    scene_minimap->set_terrain_views([&](QPoint const& tile) {
        boost::shared_ptr<Korvane::World_terrain_view_base> const& view = terrain_view(tile);
        if (view != last_view) {
            last_view = view;
            last_mini_view = terrain_factory->create_mini_view(view);
        }
        return last_mini_view;
    });
    // The scenes hold the ground now: the list of a view per tile goes before the items
    // of the streams and objects are made, which take its memory.
    decltype(data.terrain_views)().swap(data.terrain_views);
    // Views from the file are set directly, with no undo records.
    for (Map_view_data::Stream_view const& entry : data.stream_views)
        set_stream_view(entry.stream, entry.tile, entry.view);
    // The file keeps only some stream views (one per tile in the own set, those of the
    // streams a tile holds in the classic set); the others are made again from the map.
    std::vector<QPoint> stream_tiles;
    map.get_stream_tiles(&stream_tiles);
    std::vector<Korvane::Stream> streams;
    for (QPoint const& tile : stream_tiles) {
        map.get_streams(tile, &streams);
        for (Korvane::Stream stream : streams)
            complete_stream_views(stream, tile);
    }
    std::vector<std::pair<Object_ptr, QPoint>> objects;
    map.get_placed_objects(&objects);
    // Room for all object views is reserved first; the minimap reserves only when it shows
    // objects.
    scene->reserve_object_views(objects.size());
    if (minimap_shows_objects())
        scene_minimap->reserve_object_views(objects.size());
    // object_views[i] is taken as the view of the i-th object from get_placed_objects.
    for (std::size_t i = 0; i < objects.size(); ++i)
        add_object_views(objects[i].first, data.object_views[i], objects[i].second);

    // The path is set before finish_scenes, whose update_actions enables the archive action from
    // it.
    map_path = path;
    finish_scenes();
    add_recent_map();
    update_recent_maps_menu();
    if (data.missing_object_views.empty())
        return;
    QStringList missing;
    for (std::exception_ptr const& error : data.missing_object_views) {
        // Each stored error is rethrown only to read its text.
        try {
            std::rethrow_exception(error);
        } catch (...) {
            missing.push_back(current_exception_text());
        }
    }
    report_message(this, tr("The map %1 names object views that the graphics catalogue cannot give. Their objects "
                            "are kept, drawn as placeholders, and saved as they were read.\n%2")
                             .arg(Tovrik::Filesystem::qt_path(path), missing.join('\n')));
}

void Form_main::save_view_data(wpath const&, boost::archive::binary_oarchive& archive, std::uint16_t version)
{
    Korvane::Map const& map = *game->map();
    Map_view_data data;
    // Terrain views are written column by column, the order map_opened reads them in.
    for (int x = 0; x < map.size().width(); ++x) {
        for (int y = 0; y < map.size().height(); ++y)
            data.terrain_views.push_back(scene->terrain_view(QPoint(x, y)));
    }
    Korvane::World_object_view_update_manager::Stream_listing streams;
    // Each listing entry gives a stream, its tile and its scene entry, whose view is saved.
    update_manager->get_all(&streams);
    for (auto const& entry : streams) {
        data.stream_views.push_back(
            {boost::get<0>(entry), boost::get<1>(entry), scene->stream_view(boost::get<2>(entry))});
    }
    std::vector<Object_ptr> objects;
    // Object views are saved in the order of get_objects.
    map.get_objects(&objects);
    for (Object_ptr const& object : objects)
        data.object_views.push_back(scene->object_view(update_manager->get(object).first));
    Map_view_factories const factories =
        view_factories(*terrain_factory, *stream_factory, *object_factory);
    data.save(archive, version, map, factories);
}

void Form_main::map_saved(wpath const& path)
{
    // Only the path changes on saving.
    map_path = path;
}

void Form_main::map_closed()
{
    // Tools go first, and no view repaints until the function returns.
    destroy_tools();
    Tovrik::Qt::Update_lock const map_lock(*view_map);
    Tovrik::Qt::Update_lock const minimap_lock(*view_minimap);
    Tovrik::Qt::Update_lock const hruler_lock(*view_hruler);
    Tovrik::Qt::Update_lock const vruler_lock(*view_vruler);

    // The marks are taken away over an ordered copy, tile by tile in Tile_order.
    for (auto const& [tile, markers] : std::map<QPoint, Markers, Tile_order>(marked_items))
        unmark_tile(tile, markers.first, markers.second);
    for (GraphicsItemHNumber* item : hruler_items) {
        scene_hruler->removeItem(item);
        delete item;
    }
    hruler_items.clear();
    for (GraphicsItemVNumber* item : vruler_items) {
        scene_vruler->removeItem(item);
        delete item;
    }
    vruler_items.clear();
    if (minimap_frame) {
        scene_minimap->removeItem(minimap_frame);
        delete minimap_frame;
        minimap_frame = nullptr;
    }
    // The minimap is cleared, then the update manager forgets its entries, then the map scene is
    // cleared.
    scene_minimap->clear();
    update_manager->clear();
    scene->clear();
    terrain_matrix.clear();
    if (zoom.level != 3) {
        zoom = Zoom();
        view_map->setTransform(QTransform());
    }
    // With the path cleared, update_actions disables the archive action.
    map_path.clear();
    update_scroll_layout();
    update_actions();
}

/*
 * Builds the main window's fixed parts: the designer-made widgets, the action groups, the Language
 * menu and the second redo shortcut. Each action carries the tool, terrain, stream, player or
 * language it chooses in its data, as a QVariant, so those types are registered before any is
 * stored. The Language menu lists English and every language that has a .qm file in the
 * localization folder, looked up in the settings by ISO code. File dialogs and drags go through
 * replaceable function members, which default to QFileDialog and a move drag.
 */
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Help_viewer.h>
#include <editor/Src/Obstacles_placer.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/GraphicsItemNumber.h>

#include <engine/View/Graphic/Common/Animation_manager.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Common/World_object_view_update_manager.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <QDrag>
#include <QFileDialog>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QShortcut>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// The group is owned by parent and, as a QActionGroup is by default, exclusive: checking one
// action unchecks the others.
QActionGroup* make_group(QObject* parent, std::initializer_list<QAction*> actions)
{
    auto* group = new QActionGroup(parent);
    for (QAction* action : actions)
        group->addAction(action);
    return group;
}

template <class Value>
QActionGroup* make_group(QObject* parent, std::initializer_list<std::pair<QAction*, Value>> actions)
{
    auto* group = new QActionGroup(parent);
    for (auto const& [action, value] : actions) {
        // The value is stored as a QVariant, which needs its type declared as a meta type.
        action->setData(QVariant::fromValue(value));
        group->addAction(action);
    }
    return group;
}

// Streams of a river or road kind, then its eraser, which holds all of them.
QActionGroup* make_stream_group(QObject* parent,
                                std::initializer_list<std::pair<QAction*, Korvane::Stream>> streams,
                                QAction* eraser)
{
    QActionGroup* const group = make_group(parent, streams);
    // The eraser's data lists every stream of the group in the order given: the river eraser holds
    // clear, icy, muddy and lava. It joins the same exclusive group, so choosing it unchecks the
    // streams.
    StreamGroup erased;
    for (auto const& stream : streams)
        erased.streams.push_back(stream.second);
    eraser->setData(QVariant::fromValue(erased));
    group->addAction(eraser);
    return group;
}

// Translation files and ISO codes are matched without regard to case.
boost::optional<Language_entry> language_of_iso_code(Config const& config, QString const& iso_code)
{
    // The first entry whose code matches, ignoring case, wins: "EN" finds the entry of "en".
    for (int i = 0; i < config.language_count(); ++i) {
        Language_entry const& entry = config.language_at(i);
        if (entry.iso_code.compare(iso_code, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return boost::none;
}

void add_language_of_iso_code(Config const& config, QString const& iso_code, std::vector<int>* ids)
{
    boost::optional<Language_entry> const entry = language_of_iso_code(config, iso_code);
    if (!entry) {
        qWarning() << "The language list of the settings has no language of the ISO code" << iso_code;
        return;
    }
    // A language already listed keeps its first place, so English stays first even when a
    // translation file names it too.
    if (std::find(ids->begin(), ids->end(), entry->id) == ids->end())
        ids->push_back(entry->id);
}

// English, the source language, first; then the language of every translation
// file of the Localization folder, each once.
std::vector<int> interface_languages(Config const& config)
{
    std::vector<int> ids;
    add_language_of_iso_code(config, QStringLiteral("en"), &ids);
    // The whole stem must end in an underscore and two word characters: editor_de gives de,
    // editor_pt_br gives br, and editor_deu gives nothing.
    static QRegularExpression const code_suffix(QRegularExpression::anchoredPattern(".*?_(\\w\\w)"));
    boost::system::error_code error;
    // A missing or unreadable folder ends the loop, leaving at most English.
    for (boost::filesystem::directory_iterator it(config.localization_folder(), error), end;
         !error && it != end; it.increment(error)) {
        boost::filesystem::path const& path = it->path();
        if (!boost::filesystem::is_regular_file(it->status())
            || QString::fromStdString(path.extension().string())
                       .compare(QLatin1String(".qm"), Qt::CaseInsensitive) != 0)
            continue;
        QRegularExpressionMatch const match =
            code_suffix.match(QString::fromStdString(path.stem().string()));
        if (match.hasMatch())
            add_language_of_iso_code(config, match.captured(1), &ids);
    }
    return ids;
}

}

// The widgets are not built here; setup_ui does that.
Form_main::Form_main(Qt::WindowFlags flags)
    : QMainWindow(nullptr, flags)
    , ui(std::make_unique<Ui::Form_main>())
    , ask_open_file_name([](QWidget* parent, QString const& caption, QString const& folder, QString const& filter) {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    })
    , ask_save_file_name([](QWidget* parent, QString const& caption, QString const& file, QString const& filter) {
        return QFileDialog::getSaveFileName(parent, caption, file, filter);
    })
    , run_drag([](QDrag& drag) { drag.exec(Qt::MoveAction); })
{
}

// The body runs before the members are destroyed, so the engine objects go while ui and the
// factories still exist.
Form_main::~Form_main()
{
    release_engine_objects();
}

void Form_main::setup_ui()
{
    ui->setupUi(this);
}

void Form_main::retranslate_ui()
{
    ui->retranslateUi(this);
}

void Form_main::setup_action_groups()
{
    // Registered first, because the groups below store these types as action data.
    register_action_value_types();
    setup_tool_group();

    action_group_terrain_brush = make_group(this, {ui->action_terrain_brush_1x1,
        ui->action_terrain_brush_2x2, ui->action_terrain_brush_4x4, ui->action_terrain_brush_area});

    action_group_terrain = make_group<Korvane::Terrain>(this, {
        {ui->action_terrain_beach, Korvane::Beach}, {ui->action_terrain_desert, Korvane::Desert},
        {ui->action_terrain_dirt, Korvane::Dirt}, {ui->action_terrain_grass, Korvane::Grass},
        {ui->action_terrain_lava, Korvane::Lava}, {ui->action_terrain_snow, Korvane::Snow},
        {ui->action_terrain_swamp, Korvane::Swamp}, {ui->action_terrain_wasteland, Korvane::Wasteland},
        {ui->action_terrain_ocean, Korvane::Ocean}});
    // Dirt, not the beach checked in the form, is the terrain at start.
    ui->action_terrain_dirt->setChecked(true);

    action_group_river = make_stream_group(this, {
        {ui->action_river_clear, Korvane::River_clear}, {ui->action_river_icy, Korvane::River_icy},
        {ui->action_river_muddy, Korvane::River_muddy}, {ui->action_river_lava, Korvane::River_lava}},
        ui->action_eraser_river);

    action_group_road = make_stream_group(this, {
        {ui->action_road_dirt, Korvane::Road_dirt}, {ui->action_road_gravel, Korvane::Road_gravel},
        {ui->action_road_cobblestone, Korvane::Road_cobblestone}},
        ui->action_eraser_road);
    // Cobblestone, not the dirt road checked in the form, is the road at start.
    ui->action_road_cobblestone->setChecked(true);

    action_group_eraser_brush = make_group(this, {ui->action_eraser_brush_1x1,
        ui->action_eraser_brush_2x2, ui->action_eraser_brush_4x4, ui->action_eraser_brush_area});
    action_group_obstacle_brush = make_group(this, {ui->action_obstacle_solid_brush_1x1,
        ui->action_obstacle_solid_brush_2x2, ui->action_obstacle_solid_brush_4x4,
        ui->action_obstacle_solid_brush_area});

    action_group_player = make_group<Korvane::Player>(this, {
        {ui->action_player_none, Korvane::None}, {ui->action_player_red, Korvane::Red},
        {ui->action_player_blue, Korvane::Blue}, {ui->action_player_green, Korvane::Green},
        {ui->action_player_yellow, Korvane::Yellow}});

    setup_language_menu();

    action_group_recent_maps = new QActionGroup(this);
    // Not exclusive: a recent map is a command, not a lasting choice.
    action_group_recent_maps->setExclusive(false);
}

void Form_main::setup_tool_group()
{
    // The five fixed tools carry an empty name, and each object view group's action carries the
    // group's untranslated name, which tells the groups apart.
    std::vector<std::pair<QAction*, std::string>> tools = {
        {ui->action_tool_terrain, std::string()}, {ui->action_tool_river, std::string()},
        {ui->action_tool_road, std::string()}, {ui->action_tool_eraser, std::string()},
        {ui->action_tool_obstacle, std::string()}};
    std::vector<Object_view_group> groups;
    // The settings fill the list of object view groups, one tool action each.
    config->get_object_view_groups(&groups);
    for (Object_view_group const& group : groups) {
        auto* action = new QAction(group.icon(),
            QCoreApplication::translate("Object_view_group", group.name.c_str()), this);
        action->setStatusTip(QCoreApplication::translate("Object_view_group", group.status_tip.c_str()));
        action->setCheckable(true);
        // Group actions follow the form's own actions on the tool bar, in the settings' order, and
        // are owned by the window.
        ui->toolbar->addAction(action);
        tools.emplace_back(action, group.name);
    }
    action_group_tool = new QActionGroup(this);
    for (auto const& [action, name] : tools) {
        action->setData(QVariant::fromValue(name));
        action_group_tool->addAction(action);
    }
}

void Form_main::setup_language_menu()
{
    std::vector<QAction*> actions;
    for (int id : interface_languages(*config)) {
        Language_entry const language = config->get_language(id);
        QString const name = QCoreApplication::translate("Language", language.name.c_str());
        auto* action = new QAction(make_flag_icon(*flag_icons, language.country_code), name, this);
        // The translated name is lowercased into the tip: German gives "Select the german
        // language".
        action->setStatusTip(
            QCoreApplication::translate("", "Select the %1 language").arg(name.toLower()));
        action->setData(id);
        action->setCheckable(true);
        // Only the settings' interface language starts checked; the exclusive group keeps it the
        // one choice.
        action->setChecked(id == config->ui_language());
        actions.push_back(action);
    }
    // Sorted by the shown, translated name; the sort is stable, so equal names keep the order of
    // interface_languages.
    std::stable_sort(actions.begin(), actions.end(),
                     [](QAction const* a, QAction const* b) { return a->text() < b->text(); });
    action_group_language = new QActionGroup(this);
    for (QAction* action : actions) {
        action_group_language->addAction(action);
        ui->menu_Language->addAction(action);
    }
}

void Form_main::create_redo_shortcut()
{
    // The key text is translated, so a translation may bind another key; the shortcut works while
    // the window is the active one.
    shortcut_redo = new QShortcut(
        QKeySequence(QCoreApplication::translate("Form_main", "Ctrl+Shift+Z")), this);
    shortcut_redo->setContext(Qt::WindowShortcut);
}

/*
 * Checks that the main window's setup produces what it should, through a Window subclass that
 * builds the generated part and, when given settings and flag icons, adds the action groups and
 * the second redo shortcut. The first tests run with no settings and compare the window against a
 * table of expected actions and fixed lists of menu and tool bar entries. The Window_settings
 * fixture copies the build's settings file for each test and lets a test edit it or fill its own
 * Localization folder before the settings are first read. It then checks the action groups, the
 * object view group tools and the language menu. The last tests load the shipped Russian
 * translation and its source file.
 */
#include <editor/Src/Config.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include <editor/tests/support/Marking_translator.h>
#include <editor/tests/support/Qt_printers.h>
#include <editor/tests/support/Settings_fixture.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Editor_test;

namespace {

// Resource prefix for the generated icons; a row's icon file is appended to it, so "new.png" is
// looked up as ":/Images/Images/new.png".
QString const images = QStringLiteral(":/Images/Images/");
// Flag images from the sample tree, loaded once per Window_settings test into the flags member and
// used for the language menu icons.
fs::path const sample_flags = fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags";
// The sample's shipped translation files; tests read them in place or copy them into the fixture's
// own Localization folder.
QString const sample_localization = QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization");

// The window as its initialisation sets it up: the generated part, then, given
// settings, the action groups and the redo shortcut. between runs after the
// generated part.
class Window : public Form_main
{
public:
    // With no settings the constructor stops after setup_ui and the between hook, so tests of the
    // generated part need neither a settings file nor flag images. The hook runs before the groups
    // are set up, which lets a test connect to the generated actions and observe what setup then
    // does to them.
    explicit Window(Config* settings = nullptr, Flag_icons* flags = nullptr,
                    std::function<void(Window&)> const& between = {})
    {
        config = settings;
        flag_icons = flags;
        setup_ui();
        if (between)
            between(*this);
        if (!settings)
            return;
        setup_action_groups();
        create_redo_shortcut();
    }

    using Form_main::action_group_eraser_brush;
    using Form_main::action_group_language;
    using Form_main::action_group_obstacle_brush;
    using Form_main::action_group_player;
    using Form_main::action_group_recent_maps;
    using Form_main::action_group_river;
    using Form_main::action_group_road;
    using Form_main::action_group_terrain;
    using Form_main::action_group_terrain_brush;
    using Form_main::action_group_tool;
    using Form_main::shortcut_redo;

    // Looks up a descendant by object name and type, recursively as findChild does by default. It
    // uses EXPECT rather than ASSERT because gtest's fatal assertions only work in void functions,
    // so a missing child is reported by name and the caller gets nullptr.
    template <class T = QAction>
    T* child(QString const& name) const
    {
        T* const found = findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

// Turns a menu's or tool bar's action list into comparable names. A separator becomes "separator",
// an entry that opens a submenu becomes the submenu's object name, such as
// "menu_make_the_map_screenshot" inside Tools, and any other action becomes its own object name.
std::vector<std::string> names_of(QList<QAction*> const& actions)
{
    std::vector<std::string> names;
    for (QAction const* action : actions) {
        if (action->isSeparator())
            names.push_back("separator");
        else if (action->menu())
            names.push_back(action->menu()->objectName().toStdString());
        else
            names.push_back(action->objectName().toStdString());
    }
    return names;
}

// Visible texts in list order, used for the language menu, whose actions are compared by what the
// user reads rather than by object name.
std::vector<QString> texts_of(QList<QAction*> const& actions)
{
    std::vector<QString> texts;
    for (QAction const* action : actions)
        texts.push_back(action->text());
    return texts;
}

// QIcon has no equality, so icons are compared as 32x32 images rendered from each.
QImage picture(QIcon const& icon)
{
    return icon.pixmap(32, 32).toImage();
}

// ---------------------------------------------------------------- generated part

struct Action_row
{
    // Object name used to find the action; also the test name of its parameterised instance.
    char const* name;
    char const* text;
    // Key sequence text, or nullptr for an action with no shortcut.
    char const* shortcut;
    // File name under the images prefix, or nullptr for an action with no icon.
    char const* icon;
    bool checkable;
    bool checked;
    bool enabled;
    char const* status_tip;
    // An explicit tool tip, or nullptr when Qt's derived tip is expected.
    char const* tool_tip;
};

// gtest calls this to print a parameter, so failures name only the row instead of dumping every
// field.
void PrintTo(Action_row const& row, std::ostream* os)
{
    *os << row.name;
}

// One row per generated action, in the order the generated part creates them as direct children of
// the window; the count test depends on that order. In the table only the two obstacle placement
// commands start disabled, and only three rows give an explicit tool tip.
std::vector<Action_row> const action_table = {
    {"action_new_map", "&New...", "Ctrl+N", "new.png", false, false, true, "Create a new map", nullptr},
    {"action_open_map", "&Open...", "Ctrl+O", "open.png", false, false, true, "Open an existing map", nullptr},
    {"action_save_map", "&Save", "Ctrl+S", "save.png", false, false, true, "Save the current map", nullptr},
    {"action_undo", "Undo", "Ctrl+Z", "undo.png", false, false, true, "Undo the last action", nullptr},
    {"action_redo", "Redo", "Ctrl+Y", "redo.png", false, false, true, "Redo the previously undone action", nullptr},
    {"action_zoom_in", "Zoom In", "Ctrl++", "zoom_in.png", false, false, true, "Zoom in the view of the map", nullptr},
    {"action_zoom_out", "Zoom Out", "Ctrl+-", "zoom_out.png", false, false, true, "Zoom out the view of the map", nullptr},
    {"action_tool_terrain", "Terrain Tool", nullptr, "tool_terrain.png", true, true, true, "Place terrain", nullptr},
    {"action_tool_river", "River Tool", nullptr, "tool_river.png", true, false, true, "Place rivers", nullptr},
    {"action_terrain_brush_1x1", "1x1-Tile Brush", nullptr, "brush_1x1.png", true, true, true, nullptr, nullptr},
    {"action_terrain_brush_2x2", "2x2-Tile Brush", nullptr, "brush_2x2.png", true, false, true, nullptr, nullptr},
    {"action_terrain_brush_4x4", "4x4-Tile Brush", nullptr, "brush_4x4.png", true, false, true, nullptr, nullptr},
    {"action_terrain_brush_area", "Area Brush", nullptr, "brush_area.png", true, false, true, nullptr, nullptr},
    {"action_terrain_beach", "Beach", nullptr, "terrain_beach.png", true, true, true, nullptr, nullptr},
    {"action_terrain_desert", "Dead", nullptr, "terrain_desert.png", true, false, true, nullptr, nullptr},
    {"action_terrain_dirt", "Dirt", nullptr, "terrain_dirt.png", true, false, true, nullptr, nullptr},
    {"action_terrain_grass", "Grass", nullptr, "terrain_grass.png", true, false, true, nullptr, nullptr},
    {"action_terrain_lava", "Volcanic", nullptr, "terrain_lava.png", true, false, true, nullptr, nullptr},
    {"action_terrain_snow", "Snow", nullptr, "terrain_snow.png", true, false, true, nullptr, nullptr},
    {"action_terrain_swamp", "Swamp", nullptr, "terrain_swamp.png", true, false, true, nullptr, nullptr},
    {"action_terrain_wasteland", "Mountain", nullptr, "terrain_wasteland.png", true, false, true, nullptr, nullptr},
    {"action_terrain_ocean", "Ocean", nullptr, "terrain_ocean.png", true, false, true, nullptr, nullptr},
    {"action_river_clear", "Clear Rivers", nullptr, "river_clear.png", true, true, true, nullptr, nullptr},
    {"action_river_icy", "Icy Rivers", nullptr, "river_icy.png", true, false, true, nullptr, nullptr},
    {"action_grid", "Grid", "Ctrl+G", "grid.png", true, false, true, "Display the tile grid", nullptr},
    {"action_passability", "Passability", "Ctrl+P", "passability.png", true, false, true, "Display the passability of the objects on the map", nullptr},
    {"action_animation", "Animation", "Ctrl+A", nullptr, true, false, true, "Animate the map", nullptr},
    {"action_save_map_as", "Save As...", nullptr, nullptr, false, false, true, "Save the current map with a new name", nullptr},
    {"action_player_none", "No Player", "Ctrl+0", nullptr, true, true, true, "Select no player", nullptr},
    {"action_player_blue", "Player 2 (blue)", "Ctrl+2", nullptr, true, false, true, "Select the blue player", nullptr},
    {"action_player_green", "Player 3 (green)", "Ctrl+3", nullptr, true, false, true, "Select the green player", nullptr},
    {"action_player_red", "Player 1 (red)", "Ctrl+1", nullptr, true, false, true, "Select the red player", nullptr},
    {"action_player_yellow", "Player 4 (yellow)", "Ctrl+4", nullptr, true, false, true, "Select the yellow player", nullptr},
    {"action_river_muddy", "Muddy Rivers", nullptr, "river_muddy.png", true, false, true, nullptr, nullptr},
    {"action_river_lava", "Lava Rivers", nullptr, "river_lava.png", true, false, true, nullptr, nullptr},
    {"action_eraser_river", "River Eraser", nullptr, "eraser_river.png", true, false, true, nullptr, nullptr},
    {"action_road_dirt", "Dirt Roads", nullptr, "road_dirt.png", true, true, true, nullptr, nullptr},
    {"action_road_gravel", "Gravel Roads", nullptr, "road_gravel.png", true, false, true, nullptr, nullptr},
    {"action_road_cobblestone", "Cobblestone Roads", nullptr, "road_cobblestone.png", true, false, true, nullptr, nullptr},
    {"action_eraser_road", "Road Eraser", nullptr, "eraser_road.png", true, false, true, nullptr, nullptr},
    {"action_tool_road", "Road Tool", nullptr, "tool_road.png", true, false, true, "Place roads", nullptr},
    {"action_map_specifications", "Map Specifications...", "Ctrl+Return", nullptr, false, false, true, "Modify map specifications", nullptr},
    {"action_tool_eraser", "Eraser", nullptr, "tool_eraser.png", true, false, true, "Erase objects", nullptr},
    {"action_eraser_brush_1x1", "1x1-Tile Brush", nullptr, "brush_1x1.png", true, true, true, nullptr, nullptr},
    {"action_eraser_brush_2x2", "2x2-Tile Brush", nullptr, "brush_2x2.png", true, false, true, nullptr, nullptr},
    {"action_eraser_brush_4x4", "4x4-Tile Brush", nullptr, "brush_4x4.png", true, false, true, nullptr, nullptr},
    {"action_eraser_brush_area", "Area Brush", nullptr, "brush_area.png", true, false, true, nullptr, nullptr},
    {"action_help_topics", "Help Topics", "F1", "help.ico", false, false, true, "List help topics", nullptr},
    {"action_about", "About Map Editor...", nullptr, "about.png", false, false, true, "Display program information, version number and copyright", nullptr},
    {"action_exit", "Exit", nullptr, nullptr, false, false, true, "Quit the map editor", nullptr},
    {"action_send_to_phone", "Sen&d To Phone...", "Ctrl+D", "cellphone.png", false, false, true, "Copy the map to a phone", nullptr},
    {"action_tool_obstacle", "Obstacle Tool", nullptr, "tool_obstacle.png", true, false, true, "Automatically place obstacles", nullptr},
    {"action_obstacle_solid_brush_1x1", "1x1-Tile Solid Brush", nullptr, "brush_1x1.png", true, true, true, nullptr, nullptr},
    {"action_obstacle_solid_brush_2x2", "2x2-Tile Solid Brush", nullptr, "brush_2x2.png", true, false, true, nullptr, nullptr},
    {"action_obstacle_solid_brush_4x4", "4x4-Tile Solid Brush", nullptr, "brush_4x4.png", true, false, true, nullptr, nullptr},
    {"action_obstacle_solid_brush_area", "Solid Area Brush", nullptr, "brush_area.png", true, false, true, nullptr, nullptr},
    {"action_place_obstacles", "Place Obstacles", nullptr, "tool_obstacle.png", false, false, false, nullptr, nullptr},
    {"action_clear_marked_obstacles_area", "Clear Marked Obstacles Area", nullptr, "delete.png", false, false, false, nullptr, nullptr},
    {"action_obstacles_placement_options", "Options...", nullptr, nullptr, false, false, true, nullptr, nullptr},
    {"action_recent_maps", "Recent Maps", nullptr, nullptr, false, false, true, "The list of recently opened maps", "Recent Maps"},
    {"action_localization", "Localization...", "Ctrl+L", nullptr, false, false, true, "Localize the map", nullptr},
    {"action_open_application_data_folder", "Open Application Data Folder...", nullptr, "open_folder.png", false, false, true, "Open Application Data Folder", "Open Application Data Folder"},
    {"action_make_the_map_screenshot_entire", "Entire Map", nullptr, nullptr, false, false, true, "Make the screenshot of the entire map. The screenshot will be placed to the 'Screenshots' subfolder of the application data folder.", nullptr},
    {"action_make_the_map_screenshot_visible", "Visible Area", nullptr, nullptr, false, false, true, "Make the screenshot of the visible area of the map. The screenshot will be placed to the 'Screenshots' subfolder of the application data folder.", "Visible Area"},
    {"action_make_the_map_archive", "Make The Map Archive", nullptr, "winzip.png", false, false, true, "Make the map archive. The archive will be placed to the 'Archives' subfolder of the application data folder.", nullptr},
};

// Qt's own tool tip of an action without one: its text without "..." and
// mnemonic marks.
QString shown_tool_tip(QString text)
{
    // Worked examples: "&New..." gives "New", and "Sen&d To Phone..." gives "Send To Phone".
    return text.remove(QStringLiteral("...")).remove(QLatin1Char('&'));
}

// Built without settings, so only generated actions exist; the prefix filter ignores any other
// direct child QAction, and the separate count check reports a change in size even if table and
// window change together.
TEST(Main_window_generated, action_table_has_65_actions_in_order)
{
    Window const window;
    std::vector<std::string> names;
    for (QAction const* action : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (action->objectName().startsWith("action_"))
            names.push_back(action->objectName().toStdString());
    std::vector<std::string> expected;
    for (Action_row const& row : action_table)
        expected.push_back(row.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), 65u);
}

// Parameterised over action_table, giving one test per generated action.
class Generated_action : public ::testing::TestWithParam<Action_row>
{
};

TEST_P(Generated_action, text_shortcut_icon_state_and_tips)
{
    Action_row const& row = GetParam();
    Window const window;
    QAction const* action = window.child(row.name);
    ASSERT_NE(action, nullptr);
    // Each action must be owned by the window itself, not by a menu or the tool bar.
    EXPECT_EQ(action->parent(), &window);
    EXPECT_EQ(action->text(), row.text);
    // A row without a shortcut expects an empty QKeySequence.
    EXPECT_EQ(action->shortcut(), row.shortcut ? QKeySequence(row.shortcut) : QKeySequence());
    if (row.icon) {
        ASSERT_FALSE(action->icon().isNull()) << row.icon;
        // The ASSERT stops before rendering a null icon, so a missing icon fails with its file
        // name instead of a picture mismatch.
        EXPECT_EQ(picture(action->icon()), picture(QIcon(images + row.icon)));
    } else {
        EXPECT_TRUE(action->icon().isNull());
    }
    EXPECT_EQ(action->isCheckable(), row.checkable);
    EXPECT_EQ(action->isChecked(), row.checked);
    EXPECT_EQ(action->isEnabled(), row.enabled);
    EXPECT_EQ(action->statusTip(), row.status_tip ? row.status_tip : "");
    // Rows without a tool tip expect the one Qt derives from the text, for example "Map
    // Specifications..." gives "Map Specifications".
    EXPECT_EQ(action->toolTip(), row.tool_tip ? QString(row.tool_tip) : shown_tool_tip(row.text));
}

// Gives each instance the action's name as its test name, for example
// Actions/Generated_action.text_shortcut_icon_state_and_tips/action_grid; every name in the table
// is a valid identifier, as gtest requires.
std::string action_name(::testing::TestParamInfo<Action_row> const& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Actions, Generated_action, ::testing::ValuesIn(action_table), action_name);

// While the marking translator is alive, the expectations require each text to come back with its
// context in brackets. This shows that the window title, action texts, tips and menu titles all go
// through translation in the Form_main context.
TEST(Main_window_generated, texts_are_translated_in_form_main)
{
    Marking_translator translator;
    Window const window;
    EXPECT_EQ(window.windowTitle(), "[Form_main]Korvane 2.5 Map Editor");
    EXPECT_EQ(window.child("action_grid")->text(), "[Form_main]Grid");
    EXPECT_EQ(window.child("action_grid")->statusTip(), "[Form_main]Display the tile grid");
    EXPECT_EQ(window.child("action_recent_maps")->toolTip(), "[Form_main]Recent Maps");
    EXPECT_EQ(window.child<QMenu>("menu_File")->title(), "[Form_main]&File");
    EXPECT_EQ(window.child<QMenu>("menu_make_the_map_screenshot")->title(),
              "[Form_main]Make The Map Screenshot");
}

// The menu bar must hold the seven top menus in this order; each menu is then checked for title,
// parent and entries.
TEST(Main_window_generated, menus_in_bar_order_with_their_entries)
{
    Window const window;
    QMenuBar const* bar = window.child<QMenuBar>("menubar");
    ASSERT_EQ(window.menuBar(), bar);
    EXPECT_EQ(names_of(bar->actions()),
              (std::vector<std::string>{"menu_File", "menu_Edit", "menu_View", "menuTools",
                                        "menu_Player", "menu_Language", "menu_Help"}));
    struct Menu { char const* name; char const* title; std::vector<std::string> entries; };
    std::vector<Menu> const menus = {
        {"menu_File", "&File", {"action_new_map", "action_open_map", "action_save_map",
            "action_save_map_as", "separator", "action_send_to_phone", "separator",
            "action_recent_maps", "separator", "action_exit"}},
        {"menu_Edit", "&Edit", {"action_undo", "action_redo"}},
        {"menu_View", "&View", {"action_zoom_in", "action_zoom_out", "separator", "action_grid",
            "action_passability", "action_animation"}},
        {"menuTools", "&Tools", {"action_map_specifications", "action_localization",
            "menu_make_the_map_screenshot", "action_make_the_map_archive",
            "action_open_application_data_folder"}},
        {"menu_make_the_map_screenshot", "Make The Map Screenshot",
            {"action_make_the_map_screenshot_entire", "action_make_the_map_screenshot_visible"}},
        {"menu_Player", "&Player", {"action_player_none", "action_player_red", "action_player_blue",
            "action_player_green", "action_player_yellow"}},
        {"menu_Language", "&Language", {}},
        {"menu_Help", "&Help", {"action_help_topics", "separator", "action_about"}},
    };
    for (Menu const& menu : menus) {
        SCOPED_TRACE(menu.name);
        QMenu const* found = window.child<QMenu>(menu.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->title(), menu.title);
        // The screenshot submenu is owned by the Tools menu, where it appears as an entry; every
        // other menu is owned by the bar.
        EXPECT_EQ(found->parent(), std::string(menu.name) == "menu_make_the_map_screenshot"
                                       ? static_cast<QObject const*>(window.child<QMenu>("menuTools"))
                                       : bar);
        EXPECT_EQ(names_of(found->actions()), menu.entries);
    }
}

std::vector<std::string> const tool_bar_entries = {
    "action_new_map", "action_open_map", "action_save_map", "separator", "action_send_to_phone",
    "separator", "action_undo", "action_redo", "separator", "action_zoom_in", "action_zoom_out",
    "separator", "action_grid", "action_passability", "separator", "action_tool_terrain",
    "action_tool_river", "action_tool_road", "action_tool_eraser", "action_tool_obstacle"};

// The tool bar must be fixed horizontally at the top; the Window_settings tests add the object
// view group tools after these 20 entries.
TEST(Main_window_generated, tool_bar_of_20_items_at_the_top)
{
    Window const window;
    QToolBar* bar = window.child<QToolBar>("toolbar");
    EXPECT_EQ(names_of(bar->actions()), tool_bar_entries);
    EXPECT_EQ(bar->parent(), &window);
    EXPECT_FALSE(bar->isMovable());
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
}

// Actions whose names mark them as panel choices (brushes, terrains, rivers, roads, erasers and
// the obstacle placement commands) must not be added to any widget, while every other named action
// must be. Example: "action_tool_eraser" starts with "action_tool_", so it is not a panel action,
// and "action_tool_obstacle" contains "obstacle" but not "obstacles", so it must sit in a menu or
// the tool bar.
TEST(Main_window_generated, panel_actions_are_in_no_menu_and_not_in_the_tool_bar)
{
    Window const window;
    for (QAction const* action : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        QString const name = action->objectName();
        bool const panel_action = name.contains("brush") || name.startsWith("action_terrain_")
            || name.startsWith("action_river_") || name.startsWith("action_road_")
            || name.startsWith("action_eraser_") || name.contains("obstacles");
        if (panel_action) {
            EXPECT_TRUE(action->associatedObjects().isEmpty()) << name.toStdString();
        } else if (name.startsWith("action_")) {
            EXPECT_FALSE(action->associatedObjects().isEmpty()) << name.toStdString();
        }
    }
}

// Fixes the generated widget tree: names, the window and menu bar sizes, the map view's tracking
// and alignment, and the fixed-width minimap and tool stack beside it.
TEST(Main_window_generated, widget_tree_names_and_sizes)
{
    Window const window;
    EXPECT_EQ(window.objectName(), "Form_main");
    EXPECT_EQ(window.size(), QSize(880, 641));
    EXPECT_EQ(window.windowTitle(), "Korvane 2.5 Map Editor");
    EXPECT_EQ(window.centralWidget(), window.child<QWidget>("centralwidget"));
    EXPECT_EQ(window.statusBar(), window.child<QStatusBar>("statusbar"));
    EXPECT_EQ(window.child<QMenuBar>("menubar")->geometry(), QRect(0, 0, 880, 23));

    QGraphicsView const* map = window.child<QGraphicsView>("view_map");
    EXPECT_EQ(map->parent(), window.centralWidget());
    EXPECT_TRUE(map->hasMouseTracking());
    EXPECT_EQ(map->alignment(), Qt::AlignLeft | Qt::AlignTop);

    QGraphicsView const* minimap = window.child<QGraphicsView>("view_minimap");
    EXPECT_EQ(minimap->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(minimap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(minimap->minimumSize(), QSize(192, 192));
    EXPECT_EQ(minimap->maximumSize(), QSize(192, 192));

    QStackedWidget const* stack = window.child<QStackedWidget>("stack_tool");
    EXPECT_EQ(stack->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(stack->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(stack->minimumSize(), QSize(188, 16));
    // 16777215 is Qt's QWIDGETSIZE_MAX, so only the width is fixed.
    EXPECT_EQ(stack->maximumSize(), QSize(188, 16777215));
    // The stack starts with a single page, which is current.
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->widget(0)->objectName(), "page");
    EXPECT_EQ(stack->currentIndex(), 0);

    // The strips above and left of the map keep room for the rulers.
    auto const* grid = window.child<QGridLayout>("gridLayout");
    ASSERT_NE(grid, nullptr);
    QSpacerItem* above = grid->itemAtPosition(0, 1)->spacerItem();
    QSpacerItem* left = grid->itemAtPosition(1, 0)->spacerItem();
    ASSERT_TRUE(above && left);
    EXPECT_EQ(above->sizeHint(), QSize(20, 16));
    EXPECT_EQ(above->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(above->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(left->sizeHint(), QSize(16, 20));
    EXPECT_EQ(left->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(left->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget(), map);

    // The minimap sits above the tool stack in the right-hand column.
    auto const* column = window.child<QVBoxLayout>("vboxLayout");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->itemAt(0)->widget(), minimap);
    EXPECT_EQ(column->itemAt(1)->widget(), stack);
}

// ---------------------------------------------------------------- groups

// The settings file that the build generates beside the program.
fs::path sample_settings()
{
    // Looks in the Debug output folder first, then Release, and returns an empty path when neither
    // holds the file; SetUp treats the empty path as a failure.
    for (char const* program_folder : {"Debug", "Release"}) {
        fs::path const file = fs::path(KORVANE_SAMPLE_ROOT) / "editor" / program_folder / "Config.xml";
        if (fs::exists(file))
            return file;
    }
    return {};
}

// Settings read from the sample settings file, possibly edited first, with a
// Localization folder of the test's own.
class Window_settings : public ::testing::Test
{
protected:
    // Copies the build's settings file to the fixture's shipped_file path, so edits by one test
    // never reach another.
    void SetUp() override
    {
        ASSERT_FALSE(sample_settings().empty());
        fs::copy_file(sample_settings(), fixture.shipped_file());
    }

    // Replaces the first occurrence of from with to in this test's copy. The ASSERT makes a
    // changed sample file fail loudly instead of quietly testing unedited settings. Edits must
    // come before the first call to settings(), because that call reads and caches the file.
    void edit_settings(std::string const& from, std::string const& to)
    {
        std::string text = file_text(fixture.shipped_file());
        std::size_t const at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        write_text(fixture.shipped_file(), text.replace(at, from.size(), to));
    }

    // The test's own Localization folder under the fixture root, created on each call if absent,
    // so it reappears after a test removes it.
    QString localization() const
    {
        QString const folder = QString::fromStdString((fixture.root() / "editor" / "Localization").string());
        QDir().mkpath(folder);
        return folder;
    }

    // The files are created empty: the language menu cases below vary only the file names.
    void add_translation_files(std::vector<QString> const& names)
    {
        for (QString const& name : names) {
            QFile file(localization() + '/' + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
    }

    // Reads the settings file once and caches it, so every Window in a test shares one Config,
    // which lives as long as the fixture.
    Config& settings()
    {
        if (!config)
            config = fixture.read();
        return *config;
    }

    Settings_fixture fixture{""};
    std::unique_ptr<Config> config;
    // Flag images for the language menu, shared by every Window built in a test.
    Flag_icons flags{sample_flags};
};

struct Group_row
{
    char const* name;
    // Pointer to the window's group member, read with window.*row.group, so one table covers every
    // group.
    QActionGroup* Window::*group;
    // Expected actions in group order, each with the data value it must carry.
    std::vector<std::pair<std::string, QVariant>> actions;
    char const* type_name;   // nullptr: the actions carry no value
    // Whether checking one action of the group unchecks the others.
    bool exclusive;
    // Object name of the action expected to be checked after setup, or nullptr when none is.
    char const* checked;
};

// The four brushes of a group, which carry no value.
std::vector<std::pair<std::string, QVariant>> brushes(std::string const& prefix)
{
    // For example, the prefix "action_terrain_brush_" gives action_terrain_brush_1x1, _2x2, _4x4
    // and _area, each with an invalid QVariant as expected data.
    std::vector<std::pair<std::string, QVariant>> actions;
    for (char const* size : {"1x1", "2x2", "4x4", "area"})
        actions.emplace_back(prefix + size, QVariant());
    return actions;
}

// Wraps any value in a QVariant, so comparing it with an action's data also checks the stored
// type.
template <class T>
QVariant value(T const& v)
{
    return QVariant::fromValue(v);
}

// One row per group made by setup_action_groups. The expected start choices for terrain (dirt) and
// road (cobblestone) differ from the generated checked states (beach and dirt roads), so setup
// must change them.
std::vector<Group_row> group_table()
{
    using namespace Korvane;
    // The five tool actions are compared with a default std::string of the same type that the
    // object view group actions carry, where those hold their group name.
    std::string const none;
    return {
        {"tool", &Window::action_group_tool,
         {{"action_tool_terrain", value(none)}, {"action_tool_river", value(none)},
          {"action_tool_road", value(none)}, {"action_tool_eraser", value(none)},
          {"action_tool_obstacle", value(none)}},
         "std::string", true, "action_tool_terrain"},
        {"terrain_brush", &Window::action_group_terrain_brush, brushes("action_terrain_brush_"),
         nullptr, true, "action_terrain_brush_1x1"},
        {"terrain", &Window::action_group_terrain,
         {{"action_terrain_beach", value(Beach)}, {"action_terrain_desert", value(Desert)},
          {"action_terrain_dirt", value(Dirt)}, {"action_terrain_grass", value(Grass)},
          {"action_terrain_lava", value(Lava)}, {"action_terrain_snow", value(Snow)},
          {"action_terrain_swamp", value(Swamp)}, {"action_terrain_wasteland", value(Wasteland)},
          {"action_terrain_ocean", value(Ocean)}},
         "Korvane::Terrain", true, "action_terrain_dirt"},
        {"river", &Window::action_group_river,
         {{"action_river_clear", value(River_clear)}, {"action_river_icy", value(River_icy)},
          {"action_river_muddy", value(River_muddy)}, {"action_river_lava", value(River_lava)},
          {"action_eraser_river", value(StreamGroup{{River_clear, River_icy, River_muddy, River_lava}})}},
         "Korvane::Stream", true, "action_river_clear"},
        {"road", &Window::action_group_road,
         {{"action_road_dirt", value(Road_dirt)}, {"action_road_gravel", value(Road_gravel)},
          {"action_road_cobblestone", value(Road_cobblestone)},
          {"action_eraser_road", value(StreamGroup{{Road_dirt, Road_gravel, Road_cobblestone}})}},
         "Korvane::Stream", true, "action_road_cobblestone"},
        {"eraser_brush", &Window::action_group_eraser_brush, brushes("action_eraser_brush_"),
         nullptr, true, "action_eraser_brush_1x1"},
        {"obstacle_brush", &Window::action_group_obstacle_brush,
         brushes("action_obstacle_solid_brush_"), nullptr, true, "action_obstacle_solid_brush_1x1"},
        {"player", &Window::action_group_player,
         {{"action_player_none", value(None)}, {"action_player_red", value(Red)},
          {"action_player_blue", value(Blue)}, {"action_player_green", value(Green)},
          {"action_player_yellow", value(Yellow)}},
         "Korvane::Player", true, "action_player_none"},
        {"recent_maps", &Window::action_group_recent_maps, {}, nullptr, false, nullptr},
    };
}

// Checks owner, exclusiveness, action order, data values and types, and the checked action of each
// group.
TEST_F(Window_settings, groups_hold_their_actions_in_order_with_their_values)
{
    Window window(&settings(), &flags);
    for (Group_row const& row : group_table()) {
        SCOPED_TRACE(row.name);
        QActionGroup const* group = window.*row.group;
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->parent(), &window);
        EXPECT_EQ(group->isExclusive(), row.exclusive);
        QList<QAction*> const actions = group->actions();
        // The tool group goes on with the object view groups of the settings.
        ASSERT_GE(actions.size(), qsizetype(row.actions.size()));
        for (std::size_t i = 0; i < row.actions.size(); ++i) {
            auto const& [name, expected] = row.actions[i];
            SCOPED_TRACE(name);
            QAction const* action = actions[qsizetype(i)];
            EXPECT_EQ(action->objectName().toStdString(), name);
            EXPECT_EQ(action->parent(), &window);
            EXPECT_EQ(action->data(), expected);
            // Value-less groups must hold invalid data, which the brushes table also expects.
            if (!row.type_name) {
                EXPECT_FALSE(action->data().isValid());
                continue;
            }
            // Starts-with test: in the river and road groups the eraser entry holds a StreamGroup
            // of every stream of its kind instead of a single stream. The eraser brushes also
            // match this prefix but are handled by the branch above.
            QString const type = name.rfind("action_eraser_", 0) == 0 ? "StreamGroup" : row.type_name;
            EXPECT_EQ(action->data().metaType(), QMetaType::fromName(type.toLatin1()));
        }
        // Groups with no expected choice, such as recent maps, must have no checked action.
        EXPECT_EQ(group->checkedAction(), row.checked ? window.child(row.checked) : nullptr);
    }
    // The recent maps group starts empty and is the only non-exclusive one.
    EXPECT_EQ(window.action_group_recent_maps->actions().size(), 0);
}

// Each eraser must list its kind's streams in the same order as the group's own stream actions.
TEST_F(Window_settings, erasers_hold_every_stream_of_their_kind_in_order)
{
    Window window(&settings(), &flags);
    using Streams = std::vector<Korvane::Stream>;
    EXPECT_EQ(window.child("action_eraser_river")->data().value<StreamGroup>().streams,
              (Streams{Korvane::River_clear, Korvane::River_icy, Korvane::River_muddy, Korvane::River_lava}));
    EXPECT_EQ(window.child("action_eraser_road")->data().value<StreamGroup>().streams,
              (Streams{Korvane::Road_dirt, Korvane::Road_gravel, Korvane::Road_cobblestone}));
    // The names used in group_table must resolve to the registered meta types, or the type
    // comparisons above would match nothing.
    EXPECT_EQ(QMetaType::fromName("Korvane::Stream").name(), QMetaType::fromType<Korvane::Stream>().name());
    EXPECT_EQ(QMetaType::fromName("std::string"), QMetaType::fromType<std::string>());
}

// Start choices must be set by checking, not by triggering, so no triggered handler runs during
// setup.
TEST_F(Window_settings, start_choices_are_set_without_triggering)
{
    int triggered = 0;
    int dirt_toggled = 0;
    // The hook runs after the generated part and before the groups are set up, so these
    // connections count everything the group setup does.
    Window window(&settings(), &flags, [&](Window& generated) {
        for (QAction* action : generated.findChildren<QAction*>())
            QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
        QObject::connect(generated.child("action_terrain_dirt"), &QAction::toggled, [&] { ++dirt_toggled; });
    });
    EXPECT_TRUE(window.child("action_terrain_dirt")->isChecked());
    EXPECT_FALSE(window.child("action_terrain_beach")->isChecked());
    EXPECT_TRUE(window.child("action_road_cobblestone")->isChecked());
    EXPECT_FALSE(window.child("action_road_dirt")->isChecked());
    // Dirt starts unchecked in the generated part, so setup checks it once; setChecked emits
    // toggled but never triggered.
    EXPECT_EQ(dirt_toggled, 1);
    EXPECT_EQ(triggered, 0);
}

// The sample settings hold ten object view groups. Each one adds a checkable tool after the
// obstacle tool, both in the tool bar and in the tool group.
TEST_F(Window_settings, object_view_groups_follow_the_obstacle_tool)
{
    Window window(&settings(), &flags);
    std::vector<Object_view_group> groups;
    settings().get_object_view_groups(&groups);
    ASSERT_EQ(groups.size(), 10u);
    QList<QAction*> const bar = window.child<QToolBar>("toolbar")->actions();
    QList<QAction*> const tools = window.action_group_tool->actions();
    // 20 generated tool bar entries plus 10 groups give 30; the 5 tools plus 10 groups give 15.
    ASSERT_EQ(bar.size(), 30);
    ASSERT_EQ(tools.size(), 15);
    EXPECT_EQ(bar[19], window.child("action_tool_obstacle"));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(groups[i].name);
        // The tool bar's generated entries end with the obstacle tool at index 19, so group i is
        // at 20 + i there and at 5 + i in the tool group.
        QAction const* action = bar[qsizetype(20 + i)];
        EXPECT_EQ(tools[qsizetype(5 + i)], action);
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->text().toStdString(), groups[i].name);
        EXPECT_EQ(action->statusTip().toStdString(), groups[i].status_tip);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
        EXPECT_EQ(action->data().value<std::string>(), groups[i].name);
        ASSERT_FALSE(action->icon().isNull());
        EXPECT_EQ(picture(action->icon()), picture(QIcon(groups[i].icon_path)));
    }
    // The first group of the sample settings must come first.
    EXPECT_EQ(bar[20]->text(), "Heroes");
}

// Group names and tips are translated in the Object_view_group context, not Form_main.
TEST_F(Window_settings, object_view_group_texts_are_translated_as_groups)
{
    Marking_translator translator;
    Window window(&settings(), &flags);
    QAction const* heroes = window.child<QToolBar>("toolbar")->actions().at(20);
    EXPECT_EQ(heroes->text(), "[Object_view_group]Heroes");
    EXPECT_EQ(heroes->statusTip(), "[Object_view_group]Place heroes of the four races");
}

// The tools and the object groups stand side by side in the tool bar, told apart by their
// tips alone: in English and in every language that ships, no two read the same.
TEST_F(Window_settings, tools_and_object_groups_read_differently_in_every_shipped_language)
{
    // The empty code stands for English, run with no translator installed.
    QStringList languages = {QString()};
    for (QString const& file : QDir(sample_localization).entryList({"editor_*.qm"}, QDir::Files))
        languages << file.mid(7, file.size() - 10);
    // entryList sorts by name, so the shipped languages appear in this fixed order.
    ASSERT_EQ(languages, (QStringList{"", "de", "fr", "ru"}));
    for (QString const& iso : languages) {
        SCOPED_TRACE(iso.toStdString());
        QTranslator editor_texts;
        QTranslator game_texts;
        // Each QTranslator removes itself from the application when destroyed at the end of its
        // iteration, so every language is checked alone.
        if (!iso.isEmpty()) {
            ASSERT_TRUE(editor_texts.load(sample_localization + "/editor_" + iso + ".qm"));
            ASSERT_TRUE(game_texts.load(sample_localization + "/game_" + iso + ".qm"));
            QCoreApplication::installTranslator(&editor_texts);
            QCoreApplication::installTranslator(&game_texts);
        }
        Window window(&settings(), &flags);
        QList<QAction*> const choices = window.action_group_tool->actions();
        ASSERT_EQ(choices.size(), 15);
        for (qsizetype i = 0; i < choices.size(); ++i) {
            // Every pair is compared once: with 15 choices that is 105 comparisons per language.
            EXPECT_FALSE(choices[i]->toolTip().isEmpty()) << i;
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_NE(choices[i]->toolTip(), choices[j]->toolTip()) << j << " and " << i;
        }
    }
}

// An empty object view group list must leave only the five built-in tools and the tool bar exactly
// as generated.
TEST_F(Window_settings, no_object_view_groups_leaves_the_five_tools)
{
    std::string const text = file_text(fixture.shipped_file());
    std::size_t const from = text.find("<ObjectViewGroupList>");
    std::size_t const to = text.find("</ObjectViewGroupList>");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    // The cut runs from the opening tag up to the closing tag; putting back only the opening tag
    // leaves an empty list element.
    edit_settings(text.substr(from, to - from), "<ObjectViewGroupList>");
    Window window(&settings(), &flags);
    EXPECT_EQ(window.action_group_tool->actions().size(), 5);
    EXPECT_EQ(names_of(window.child<QToolBar>("toolbar")->actions()), tool_bar_entries);
}

// Ctrl+Shift+Z must redo as well as Ctrl+Y, from anywhere in the window.
TEST_F(Window_settings, second_redo_key_is_window_wide)
{
    Window window(&settings(), &flags);
    QShortcut const* redo = window.shortcut_redo;
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(redo->parent(), &window);
    EXPECT_EQ(redo->key(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(redo->key().toString(), "Ctrl+Shift+Z");
    EXPECT_EQ(redo->context(), Qt::WindowShortcut);
    EXPECT_TRUE(redo->isEnabled());
}

// ---------------------------------------------------------------- language menu

struct Language_case
{
    char const* name;
    std::vector<QString> files;
    std::vector<QString> texts;
};

// The language menu lists each language from the settings once, whether named by a file or not.
// The no_files case shows English is always offered. menu_fixture shows repeated codes add one
// entry and that "fra" and a hyphen are not taken as codes. codes_ignore_case shows code case does
// not matter and en adds no second English. unknown_code shows codes missing from the settings are
// dropped. stems_only shows names without the underscore-code.qm form are ignored. The expected
// texts are in alphabetical order.
TEST_F(Window_settings, language_menu_offers_english_and_each_translated_language_once)
{
    std::vector<Language_case> const cases = {
        {"no_files", {}, {"English"}},
        {"menu_fixture", {"a_ru.qm", "b_ru.qm", "c_fra.qm", "d-de.qm", "e_ru.QM"}, {"English", "Русский"}},
        {"codes_ignore_case", {"x_RU.qm", "y_De.qm", "z_EN.qm"}, {"Deutsch", "English", "Русский"}},
        {"unknown_code", {"a_zz.qm", "b_fr.qm"}, {"English", "Français"}},
        {"stems_only", {"ru.qm", "a_ru.ts", "b_ru.qm.bak", "c_ru_.qm"}, {"English"}},
    };
    for (Language_case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's files. For no_files the folder stays absent while the window
        // is built.
        QDir(localization()).removeRecursively();
        add_translation_files(c.files);
        Window window(&settings(), &flags);
        EXPECT_EQ(texts_of(window.child<QMenu>("menu_Language")->actions()), c.texts);
        // The language group must hold exactly the menu's actions, in the menu's order.
        EXPECT_EQ(window.action_group_language->actions(), window.child<QMenu>("menu_Language")->actions());
    }
}

// Only the names of the test data files are used; add_translation_files creates empty files with
// those names.
TEST_F(Window_settings, language_menu_of_the_menu_fixture)
{
    for (QString const& name : QDir(QStringLiteral(KORVANE_TEST_DATA "/localization/menu")).entryList(QDir::Files))
        add_translation_files({name});
    Window window(&settings(), &flags);
    EXPECT_EQ(texts_of(window.child<QMenu>("menu_Language")->actions()),
              (std::vector<QString>{"English", "Русский"}));
}

// Qt's own translations lie beside the editor's and name the same languages.
TEST_F(Window_settings, language_menu_of_the_sample_tree)
{
    // Qt's own qtbase files, copied along with the editor's, must not add menu entries of their
    // own.
    QStringList const files = QDir(sample_localization).entryList({"*.qm"}, QDir::Files);
    for (char const* qt_translation : {"qtbase_de.qm", "qtbase_fr.qm", "qtbase_ru.qm"})
        ASSERT_TRUE(files.contains(qt_translation)) << qt_translation;
    for (QString const& name : files)
        ASSERT_TRUE(QFile::copy(sample_localization + '/' + name, localization() + '/' + name));
    Window window(&settings(), &flags);
    QList<QAction*> const actions = window.child<QMenu>("menu_Language")->actions();
    struct Expected { QString text; int id; char const* country; QString tip; bool checked; };
    std::vector<Expected> const expected = {
        {"Deutsch", 39, "DE", "Select the deutsch language", false},
        {"English", 37, "GB", "Select the english language", true},
        {"Français", 40, "FR", "Select the français language", false},
        {"Русский", 38, "RU", "Select the русский language", false},
    };
    ASSERT_EQ(actions.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        QAction const* action = actions[qsizetype(i)];
        EXPECT_EQ(action->text(), expected[i].text);
        EXPECT_EQ(action->data(), QVariant(expected[i].id));
        EXPECT_EQ(action->statusTip(), expected[i].tip);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_EQ(action->isChecked(), expected[i].checked);
        EXPECT_EQ(action->parent(), &window);
        EXPECT_EQ(action->actionGroup(), window.action_group_language);
        // The icon must match the flag built for the language's country code and must not be
        // blank.
        EXPECT_EQ(picture(action->icon()), picture(make_flag_icon(flags, expected[i].country)));
        EXPECT_FALSE(picture(action->icon()).isNull());
    }
}

// The checked language follows UILanguage: changing its id to Russian's 38 checks Русский instead
// of English.
TEST_F(Window_settings, language_menu_checks_the_interface_language)
{
    edit_settings("<UILanguage Id=\"37\"/>", "<UILanguage Id=\"38\"/>");
    add_translation_files({"a_ru.qm"});
    Window window(&settings(), &flags);
    QAction const* checked = window.action_group_language->checkedAction();
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), "Русский");
}

TEST_F(Window_settings, language_menu_without_english_in_the_settings)
{
    edit_settings("<Language Id=\"37\" Name=\"English\" IsoCode=\"en\" CountryCode=\"GB\" GoogleCode=\"en\"/>", "");
    add_translation_files({"a_ru.qm", "b_en.qm"});
    Window window(&settings(), &flags);
    EXPECT_EQ(texts_of(window.child<QMenu>("menu_Language")->actions()), (std::vector<QString>{"Русский"}));
}

// The name is translated in the Language context. The tip is translated with an empty context, and
// the name inside it is lowercased and translated in a separate "language" context.
TEST_F(Window_settings, language_names_and_tips_are_translated)
{
    Marking_translator translator;
    Window window(&settings(), &flags);
    QAction const* english = window.child<QMenu>("menu_Language")->actions().at(0);
    EXPECT_EQ(english->text(), "[Language]English");
    EXPECT_EQ(english->statusTip(), "[]Select the [language]english language");
}

// ---------------------------------------------------------------- translations

TEST(Main_window_translations, russian_menus_keep_every_shortcut)
{
    // Russian texts must replace the English ones while every action keeps the same shortcut.
    QTranslator russian;
    ASSERT_TRUE(russian.load(sample_localization + "/editor_ru.qm"));
    QCoreApplication::installTranslator(&russian);
    {
        // The window lives in its own scope so it is destroyed before the translator is removed.
        Window const window;
        EXPECT_EQ(window.child<QMenu>("menu_File")->title(), "&Файл");
        EXPECT_EQ(window.child<QMenu>("menu_Language")->title(), "&Язык");
        for (Action_row const& row : action_table) {
            SCOPED_TRACE(row.name);
            QAction const* action = window.child(row.name);
            // Every action text must differ from the English one, so no action is left
            // untranslated.
            EXPECT_NE(action->text(), row.text);
            if (row.status_tip) {
                EXPECT_NE(action->statusTip(), row.status_tip);
            }
            if (!row.shortcut)
                continue;
            EXPECT_FALSE(action->shortcut().isEmpty());
            // Key_unknown would mean the shortcut text in the translation could not be parsed as a
            // key.
            EXPECT_NE(action->shortcut()[0].key(), Qt::Key_unknown);
            EXPECT_EQ(action->shortcut(), QKeySequence(row.shortcut));
        }
    }
    QCoreApplication::removeTranslator(&russian);
}

// Reads the Russian source file as XML.
TEST(Main_window_translations, every_russian_entry_is_finished)
{
    QFile file(QStringLiteral(KORVANE_TEST_DATA "/../../translations/editor_ru.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    QDomNodeList const messages = document.elementsByTagName("message");
    // More than 100 messages guards against reading an empty or unrelated file, where the loop
    // below would pass vacuously.
    EXPECT_GT(messages.size(), 100);
    for (int i = 0; i < messages.size(); ++i) {
        QDomElement const message = messages.at(i).toElement();
        QDomElement const translation = message.firstChildElement("translation");
        SCOPED_TRACE(message.firstChildElement("source").text().toStdString());
        // A type attribute on a translation, such as "unfinished", marks it as not done; every
        // translation must lack one and must be non-empty.
        EXPECT_FALSE(translation.hasAttribute("type"));
        EXPECT_FALSE(translation.text().isEmpty());
    }
}

}

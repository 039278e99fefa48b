#pragma once

#include <QMainWindow>

#include <memory>

class Config;
class Flag_icons;
class QActionGroup;
class QShortcut;

namespace Ui {
class Form_main;
}

// The editor's main window.
class Form_main : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form_main(Qt::WindowFlags flags = Qt::WindowFlags());
    ~Form_main() override;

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

    std::unique_ptr<Ui::Form_main> const ui;
    Config* config = nullptr;
    Flag_icons* flag_icons = nullptr;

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

private:
    void setup_tool_group();
    void setup_language_menu();
};

#pragma once

#include <editor/Src/View/Standard/Tool_panel.h>

#include <memory>

namespace Ui {
class Form_obstacle_tool;
}

// The obstacle tool's placing, clearing and marking-brush buttons.
// It has no behaviour of its own: the main window gives every button one of
// its actions.
class Form_obstacle_tool : public Tool_panel
{
    Q_OBJECT

public:
    explicit Form_obstacle_tool(QWidget* parent);
    ~Form_obstacle_tool() override;

    // The buttons, for the main window to assign its actions to.
    std::unique_ptr<Ui::Form_obstacle_tool> const ui;
};

#pragma once

#include <editor/Src/View/Standard/Tool_panel.h>

#include <memory>

namespace Ui {
class Form_terrain_tool;
}

// The terrain tool's brush and terrain buttons.
// It has no behaviour of its own: the main window gives every button one of
// its actions.
class Form_terrain_tool : public Tool_panel
{
    Q_OBJECT

public:
    explicit Form_terrain_tool(QWidget* parent);
    ~Form_terrain_tool() override;

    // The buttons, for the main window to assign its actions to.
    std::unique_ptr<Ui::Form_terrain_tool> const ui;
};

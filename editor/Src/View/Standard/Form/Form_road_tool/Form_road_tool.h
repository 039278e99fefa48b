#pragma once

#include <editor/Src/View/Standard/Tool_panel.h>

#include <memory>

namespace Ui {
class Form_road_tool;
}

// The road tool's road kind and eraser buttons.
// It has no behaviour of its own: the main window gives every button one of
// its actions.
class Form_road_tool : public Tool_panel
{
    Q_OBJECT

public:
    explicit Form_road_tool(QWidget* parent);
    ~Form_road_tool() override;

    // The buttons, for the main window to assign its actions to.
    std::unique_ptr<Ui::Form_road_tool> const ui;
};

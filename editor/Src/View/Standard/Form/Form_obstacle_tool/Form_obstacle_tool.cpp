/*
 * Builds the obstacle tool's buttons from its designer form; the destructor is defined here, where
 * the Ui class is complete.
 */
#include <editor/Src/View/Standard/Form/Form_obstacle_tool/Form_obstacle_tool.h>

#include "ui_Form_obstacle_tool.h"

Form_obstacle_tool::Form_obstacle_tool(QWidget* parent)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_obstacle_tool>())
{
    ui->setupUi(this);
}

Form_obstacle_tool::~Form_obstacle_tool() = default;

/*
 * Builds the terrain tool's buttons from its designer form; the destructor is defined here, where
 * the Ui class is complete.
 */
#include <editor/Src/View/Standard/Form/Form_terrain_tool/Form_terrain_tool.h>

#include "ui_Form_terrain_tool.h"

Form_terrain_tool::Form_terrain_tool(QWidget* parent)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_terrain_tool>())
{
    ui->setupUi(this);
}

Form_terrain_tool::~Form_terrain_tool() = default;

/*
 * Builds the river tool's buttons from its designer form; the destructor is defined here, where
 * the Ui class is complete.
 */
#include <editor/Src/View/Standard/Form/Form_river_tool/Form_river_tool.h>

#include "ui_Form_river_tool.h"

Form_river_tool::Form_river_tool(QWidget* parent)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_river_tool>())
{
    ui->setupUi(this);
}

Form_river_tool::~Form_river_tool() = default;

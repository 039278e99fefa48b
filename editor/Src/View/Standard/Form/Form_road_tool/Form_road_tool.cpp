/*
 * Builds the road tool's buttons from its designer form; the destructor is defined here, where the
 * Ui class is complete.
 */
#include <editor/Src/View/Standard/Form/Form_road_tool/Form_road_tool.h>

#include "ui_Form_road_tool.h"

Form_road_tool::Form_road_tool(QWidget* parent)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_road_tool>())
{
    ui->setupUi(this);
}

Form_road_tool::~Form_road_tool() = default;

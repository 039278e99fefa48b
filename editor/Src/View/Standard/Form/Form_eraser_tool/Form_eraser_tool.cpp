/*
 * Tool panel whose only state is its generated form, built in the constructor.
 */
#include <editor/Src/View/Standard/Form/Form_eraser_tool/Form_eraser_tool.h>

#include "ui_Form_eraser_tool.h"

Form_eraser_tool::Form_eraser_tool(QWidget* parent)
    : Tool_panel(parent)
    , ui(std::make_unique<Ui::Form_eraser_tool>())
{
    ui->setupUi(this);
}

Form_eraser_tool::~Form_eraser_tool() = default;

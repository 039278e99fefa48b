#include <editor/Src/View/Standard/Form/Form_new_map/Form_new_map.h>

#include "ui_Form_new_map.h"

#include <QButtonGroup>

Form_new_map::Form_new_map(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Form_new_map>()), size_group_(new QButtonGroup(this))
{
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    size_group_->setExclusive(true);
    // The object names speak of other sizes than the buttons offer: the ids hold.
    size_group_->addButton(ui->button_36x36, 32);
    size_group_->addButton(ui->button_72x72, 48);
    size_group_->addButton(ui->button_108x108, 64);
    size_group_->addButton(ui->button_144x144, 96);
}

Form_new_map::~Form_new_map() = default;

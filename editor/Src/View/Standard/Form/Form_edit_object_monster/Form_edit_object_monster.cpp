/*
 * Dialog that edits one monster's creature count, its disposition and whether it never flees. The
 * constructor copies the monster's values into radio buttons, a check box and a spin box, and the
 * getters read the widgets back when asked. A stored quantity of 0 selects the random button and a
 * disabled spin box held at 0. Any other quantity selects the custom button, with the spin box
 * ranged from 1.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_monster/Form_edit_object_monster.h>

#include "ui_Form_edit_object_monster.h"

#include <editor/Src/View/Standard/Creature_slots.h>

#include <engine/Model/Object_monster.h>

#include <QRadioButton>

namespace {

// The buttons in disposition order; one outside the table shows as the last.
QRadioButton* disposition_button(Ui::Form_edit_object_monster const& ui, int disposition)
{
    QRadioButton* const buttons[] = {ui.button_disposition_compliant, ui.button_disposition_friendly,
                                     ui.button_disposition_aggressive, ui.button_disposition_hostile};
    // Example: disposition 2 gives the aggressive button, and -1 or 4 gives the savage button.
    if (disposition >= 0 && disposition < int(std::size(buttons)))
        return buttons[disposition];
    return ui.button_disposition_savage;
}

}

Form_edit_object_monster::Form_edit_object_monster(QWidget* parent, Korvane::Object_monster const& monster)
    : QDialog(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::Form_edit_object_monster>())
{
    ui->setupUi(this);
    int const stored = monster.quantity();
    // Checking a button in code sends no click, so the count is set up here.
    if (stored == 0) {
        ui->button_random_quantity->setChecked(true);
    } else {
        ui->button_custom_quantity->setChecked(true);
    }
    disposition_button(*ui, monster.disposition())->setChecked(true);
    ui->checkbox_monster_never_flees->setChecked(monster.never_flees());
    if (stored == 0)
        set_random_quantity();
    else
        set_custom_quantity(stored);
}

Form_edit_object_monster::~Form_edit_object_monster() = default;

int Form_edit_object_monster::quantity() const
{
    return ui->button_random_quantity->isChecked() ? 0 : ui->spin_custom_quantity->value();
}

Korvane::Disposition Form_edit_object_monster::disposition() const
{
    // Tries each value below Savage in turn and returns the first whose button is checked. When
    // none of those is checked, the savage button is the one left, so Savage is returned.
    for (int value = Korvane::Compliant; value < Korvane::Savage; ++value)
        if (disposition_button(*ui, value)->isChecked())
            return Korvane::Disposition(value);
    return Korvane::Savage;
}

bool Form_edit_object_monster::never_flees() const
{
    return ui->checkbox_monster_never_flees->isChecked();
}

void Form_edit_object_monster::on_button_random_quantity_clicked()
{
    set_random_quantity();
}

void Form_edit_object_monster::on_button_custom_quantity_clicked()
{
    // Switching to a custom count always starts from 1, whatever the box showed before.
    set_custom_quantity(1);
}

void Form_edit_object_monster::set_random_quantity()
{
    ui->spin_custom_quantity->setRange(0, max_amount);
    // The range is lowered to include 0 so that the disabled box can show the 0 that quantity()
    // reports for a random count.
    ui->spin_custom_quantity->setValue(0);
    ui->spin_custom_quantity->setEnabled(false);
}

// The spin box bounds a stored count outside its range.
void Form_edit_object_monster::set_custom_quantity(int quantity)
{
    ui->spin_custom_quantity->setRange(1, max_amount);
    ui->spin_custom_quantity->setValue(quantity);
    ui->spin_custom_quantity->setEnabled(true);
}

/*
 * Moves an amount and its give-or-take choice between one row's spin box and radio buttons.
 */
#include <editor/Src/View/Standard/Amount_row.h>

#include <QRadioButton>
#include <QSpinBox>

void Amount_row::show(int value, bool gives) const
{
    amount->setValue(value);
    (gives ? give : take)->setChecked(true);
}

int Amount_row::value() const
{
    return amount->value();
}

bool Amount_row::gives() const
{
    return give->isChecked();
}

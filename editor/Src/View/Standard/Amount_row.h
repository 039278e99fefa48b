#pragma once

class QRadioButton;
class QSpinBox;

// An amount that an event gives or takes: its spin box and the two radio buttons
// of one frame, which exclude each other.
struct Amount_row {
    QSpinBox* amount;
    QRadioButton* give;
    QRadioButton* take;

    // The spin box clamps the amount into its range.
    void show(int value, bool gives) const;
    int value() const;
    bool gives() const;
};

// The resource rows of a form whose widgets follow the common names (spin_ore,
// button_give_ore, button_take_ore, ...), in the order of Korvane::Resource.
template <class Form>
Amount_row resource_row(Form const& ui, int resource)
{
    Amount_row const rows[] = {
        {ui.spin_ore, ui.button_give_ore, ui.button_take_ore},
        {ui.spin_wood, ui.button_give_wood, ui.button_take_wood},
        {ui.spin_mercury, ui.button_give_mercury, ui.button_take_mercury},
        {ui.spin_sulfur, ui.button_give_sulfur, ui.button_take_sulfur},
        {ui.spin_crystal, ui.button_give_crystal, ui.button_take_crystal},
        {ui.spin_gold, ui.button_give_gold, ui.button_take_gold}};
    return rows[resource];
}

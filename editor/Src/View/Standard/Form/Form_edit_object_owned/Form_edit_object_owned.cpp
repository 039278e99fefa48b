/*
 * Dialog for choosing the owner of an ownable site. The player combo box is filled from the main
 * window's player actions with the site's current player preselected, and player() later reads the
 * selection from that box.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>

#include "ui_Form_edit_object_owned.h"

#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <engine/Model/Object_owned.h>

Form_edit_object_owned::Form_edit_object_owned(QWidget* parent, Korvane::Object_owned const& object,
                                               QActionGroup const* player_action_group)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_edit_object_owned>())
{
    ui->setupUi(this);
    // Random, Orange and Purple are not offered: such an owner shows as no player.
    fill_player_combo(ui->combobox_player, player_action_group, true, object.player());
}

Form_edit_object_owned::~Form_edit_object_owned() = default;

Korvane::Player Form_edit_object_owned::player() const
{
    return current_player_of_combo(ui->combobox_player);
}

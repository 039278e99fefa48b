/*
 * Dialog for choosing a lighthouse's owner. The constructor fills the player combo box from the
 * main window's player actions and preselects the lighthouse's current player. player() reads the
 * choice back from that same box, so the lighthouse itself is not kept after construction.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_lighthouse/Form_edit_object_lighthouse.h>

#include "ui_Form_edit_object_lighthouse.h"

#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>

#include <engine/Model/Object_lighthouse.h>

Form_edit_object_lighthouse::Form_edit_object_lighthouse(QWidget* parent, Korvane::Object_lighthouse const& object,
                                                         QActionGroup const* player_action_group)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_edit_object_lighthouse>())
{
    ui->setupUi(this);
    // Random, Orange and Purple are not offered: such an owner shows as no player.
    fill_player_combo(ui->combobox_player, player_action_group, true, object.player());
}

Form_edit_object_lighthouse::~Form_edit_object_lighthouse() = default;

Korvane::Player Form_edit_object_lighthouse::player() const
{
    return current_player_of_combo(ui->combobox_player);
}

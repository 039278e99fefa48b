/*
 * Opens the map specifications dialog on the game's current specifications and the languages they
 * hold texts for. Only an accepted dialog reaches apply_map_specifications, which records the
 * change on the undo stack.
 */
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Map_specifications_edit.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map_specifications.h>

void Form_main::on_action_map_specifications_triggered()
{
    guarded([this] {
        if (gesture_held())
            return;
        Korvane::Map_specifications const& specifications = *game->map_specifications();
        std::vector<int> languages;
        // get_ls fills the list of languages that is shown in the dialog.
        specifications.get_ls(&languages);
        Form_map_specifications dialog(this, &specifications, config, flag_icons, languages, current_language(),
                                       action_group_player);
        if (run_dialog(dialog) == QDialog::Accepted)
            apply_map_specifications(dialog, specifications, *this, *undo_stack);
    });
}

/*
 * Lets the user edit the map's translated texts. The texts are gathered from the game, with each
 * object named by its view's name in the interface language, and edited as copies in a modal
 * dialog. They are written back through apply_localization_texts, onto the undo stack, only when
 * the dialog is accepted.
 */
#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_localization/Form_localization.h>
#include <editor/Src/View/Standard/Form/Form_localization/Localization_edit.h>

#include <engine/View/Graphic/Common/World_object_view_update_manager.h>

#include <QCoreApplication>

QString Form_main::object_view_name(Object_ptr const& object) const
{
    return QCoreApplication::translate("Object_view", update_manager->get(object).first->view->name().c_str());
}

void Form_main::on_action_localization_triggered()
{
    guarded([this] {
        // Nothing opens while a press on the map is still held.
        if (gesture_held())
            return;
        Game_text_cache cache;
        Localization_sources const sources{*config, *object_factory, current_language(), cache};
        Localization_texts const built = build_localization_texts(
            *game, sources, [this](Object_ptr const& object) { return object_view_name(object); });
        // The cache is reported on before the dialog and again after it, since the apply step
        // reads game texts through the same sources.
        report_unreadable_game_texts(this, &cache);
        // The dialog edits copies, so built stays as it was gathered and is passed to the apply
        // step beside the edited languages and rows.
        std::vector<int> languages = built.languages;
        std::vector<Localization_row> rows = built.rows;
        Form_localization dialog(this, *config, *flag_icons, &languages, current_language(), &rows);
        if (run_dialog(dialog) == QDialog::Accepted)
            apply_localization_texts(built, languages, rows, sources, *this, *undo_stack);
        report_unreadable_game_texts(this, &cache);
    });
}

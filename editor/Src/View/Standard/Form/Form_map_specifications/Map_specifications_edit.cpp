/*
 * Compares the accepted dialog with the model part by part and calls the view only for what
 * differs, all between one begin and one commit, so any number of changes becomes a single undo
 * step.
 */
#include <editor/Src/View/Standard/Form/Form_map_specifications/Map_specifications_edit.h>

#include <editor/Src/Undo_stack.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>
#include <editor/Src/View_base.h>

#include <QCoreApplication>

namespace {

void edit_changes(Form_map_specifications const& dialog, Korvane::Map_specifications const& specs, View_base& view)
{
    Korvane::MLString const name = dialog.name();
    if (name != specs.name())
        view.set_name_callback(name);
    Korvane::MLString const description = dialog.description();
    if (description != specs.description())
        view.set_description_callback(description);
    if (dialog.difficulty() != specs.difficulty())
        view.set_difficulty_callback(dialog.difficulty());
    std::vector<std::pair<Korvane::Player, Korvane::Playability>> playabilities;
    dialog.playabilities(&playabilities);
    for (auto const& [player, playability] : playabilities)
        if (playability != specs.playability(player))
            view.set_playability_callback(player, playability);
    // The model's events are fetched into a vector so the whole list can be compared at once: a
    // changed order alone counts as a change and replaces the entire list.
    std::vector<Korvane::Map_event> events;
    specs.get_events(&events);
    if (dialog.events() != events)
        view.set_events_callback(dialog.events());
}

}

void apply_map_specifications(Form_map_specifications const& dialog, Korvane::Map_specifications const& specs,
                              View_base& view, Undo_stack const& undo_stack)
{
    view.begin_callback();
    discard_on_failure(view, [&] { edit_changes(dialog, specs, view); });
    // If every part matched, no callback ran and nothing is pending, so the begun edit is left
    // without a commit and no empty record appears.
    if (undo_stack.has_pending())
        view.commit_callback(QCoreApplication::translate("", "Edit map specifications"), true);
}

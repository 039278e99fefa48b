/*
 * Edits the event of a map object through a dialog that reads and writes a hero event. The
 * constructor copies the object's event once and fills the message, the players, the computer
 * flag, six creature slots, experience, spell points and resources. get_event builds a new hero
 * event from the widgets; it reads the object again only to keep the message's other languages.
 * Changing a slot's creature combo runs that slot's rule, which resets and enables or disables its
 * count.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>

#include "ui_Form_edit_object_event.h"

#include <editor/Src/View/Standard/Amount_row.h>
#include <editor/Src/View/Standard/Creature_slots.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <engine/Model/Object_event.h>

namespace {

// Returns a copy of the object's hero event, filled through the out-parameter.
Korvane::Hero_event event_of(Korvane::Object_event const& object)
{
    Korvane::Hero_event event;
    object.get_event(&event);
    return event;
}

}

Form_edit_object_event::Form_edit_object_event(QWidget* parent,
                                               Korvane::World_object_view_factory_base const* view_factory,
                                               Korvane::Object_event const* object, Config* config,
                                               Flag_icons* flag_icons, std::vector<int> const& languages,
                                               int current_language)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_edit_object_event>())
    , view_factory(view_factory)
    , object(object)
    , config(config)
    , flag_icons(flag_icons)
    , languages(languages)
    , current_language(current_language)
{
    ui->setupUi(this);
    // One copy serves all the fields below, so the object is not asked again for each one.
    Korvane::Hero_event const event = event_of(*object);
    fill_plain_text(ui->edit_message, event.message().GetString(current_language));
    ui->checkbox_player_red->setChecked(event.applicability(Korvane::Red));
    ui->checkbox_player_blue->setChecked(event.applicability(Korvane::Blue));
    ui->checkbox_player_green->setChecked(event.applicability(Korvane::Green));
    ui->checkbox_player_yellow->setChecked(event.applicability(Korvane::Yellow));
    // Any playability other than Human_only checks the box, so Computer_only also shows as
    // checked.
    ui->checkbox_allow_computer_trigger_event->setChecked(event.playability() != Korvane::Human_only);
    ui->checkbox_cancel_after_first_visit->setChecked(event.cancel_after_first_visit());

    // One creature list serves all six slots; each show fills its combo from it.
    std::vector<std::pair<QString, int>> const creatures = fill_creature_combo(*view_factory, true);
    for (int slot = 0; slot < Korvane::Hero_event::creature_slot_count; ++slot) {
        int creature = 0;
        int count = 0;
        event.get_creature(slot, &creature, &count);
        // show sets the count after filling the combo, because filling runs the rule, which resets
        // the count.
        creature_slot(*ui, slot).show(creatures, creature, count);
    }

    ui->spin_experience->setValue(event.experience());
    // The same two variables are reused for spell points and for every resource.
    int amount = 0;
    bool give = true;
    event.get_spell_points(&amount, &give);
    spell_points_row().show(amount, give);
    for (int resource = 0; resource < Korvane::resource_count; ++resource) {
        event.get_resource(Korvane::Resource(resource), &amount, &give);
        resource_row(*ui, resource).show(amount, give);
    }
    // The helper gets the message field and the event's full multilingual message to show the
    // other languages.
    new ShowTranslationsHelper(this, config, flag_icons, languages, current_language, ui->edit_message,
                               event.message());
}

Form_edit_object_event::~Form_edit_object_event() = default;

// The event is rebuilt from the widgets, so a field that no widget shows is not copied from the
// object.
Korvane::Hero_event Form_edit_object_event::get_event() const
{
    Korvane::Hero_event event;
    // The message of the object's current event is the base, so the texts of languages other than
    // the current one are kept.
    event.set_message(Korvane::SetStringCopy(event_of(*object).message(), current_language,
                                             read_plain_text(ui->edit_message)));
    event.set_applicability(Korvane::Red, ui->checkbox_player_red->isChecked());
    event.set_applicability(Korvane::Blue, ui->checkbox_player_blue->isChecked());
    event.set_applicability(Korvane::Green, ui->checkbox_player_green->isChecked());
    event.set_applicability(Korvane::Yellow, ui->checkbox_player_yellow->isChecked());
    // Only two values come back: a stored Computer_only returns as Human_or_computer when the box
    // stays checked.
    event.set_playability(ui->checkbox_allow_computer_trigger_event->isChecked() ? Korvane::Human_or_computer
                                                                                 : Korvane::Human_only);
    event.set_cancel_after_first_visit(ui->checkbox_cancel_after_first_visit->isChecked());
    for (int slot = 0; slot < Korvane::Hero_event::creature_slot_count; ++slot) {
        // A slot set to "None" gives creature -1; the rule sets its count to 0 unless a kept
        // stored count was shown.
        auto const [creature, count] = creature_slot(*ui, slot).value();
        event.set_creature(slot, creature, count);
    }
    event.set_experience(ui->spin_experience->value());
    event.set_spell_points(spell_points_row().value(), spell_points_row().gives());
    for (int resource = 0; resource < Korvane::resource_count; ++resource)
        event.set_resource(Korvane::Resource(resource), resource_row(*ui, resource).value(),
                           resource_row(*ui, resource).gives());
    return event;
}



// Built fresh on each call from the three spell-point widgets, like the rows resource_row returns.
Amount_row Form_edit_object_event::spell_points_row() const
{
    return {ui->spin_spell_points, ui->button_spell_points_give, ui->button_spell_points_take};
}


// Qt connects these slots by name in setupUi; each runs the rule of its own slot, counting from 0.
void Form_edit_object_event::on_combobox_monster_1_name_currentIndexChanged(int)
{
    creature_slot(*ui, 0).apply_rule();
}

void Form_edit_object_event::on_combobox_monster_2_name_currentIndexChanged(int)
{
    creature_slot(*ui, 1).apply_rule();
}

void Form_edit_object_event::on_combobox_monster_3_name_currentIndexChanged(int)
{
    creature_slot(*ui, 2).apply_rule();
}

void Form_edit_object_event::on_combobox_monster_4_name_currentIndexChanged(int)
{
    creature_slot(*ui, 3).apply_rule();
}

void Form_edit_object_event::on_combobox_monster_5_name_currentIndexChanged(int)
{
    creature_slot(*ui, 4).apply_rule();
}

void Form_edit_object_event::on_combobox_monster_6_name_currentIndexChanged(int)
{
    creature_slot(*ui, 5).apply_rule();
}

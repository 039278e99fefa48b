/*
 * Fills the dialog's widgets from a map event for the current language and builds a new event from
 * them. The button group's ids are the playability values, so the checked id converts straight
 * back. The period combo holds days between repeats as item data. Each resource goes through its
 * Amount_row, found by index with resource_row. Translation helpers show the texts of the other
 * languages beside the name and message fields.
 */
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>

#include "ui_Form_edit_map_event.h"

#include <editor/Src/View/Standard/Amount_row.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <QButtonGroup>

Form_edit_map_event::Form_edit_map_event(QWidget* parent, Korvane::Map_event const* event, Config* config,
                                         Flag_icons* flag_icons, std::vector<int> const& languages,
                                         int current_language)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_edit_map_event>())
    , event(event)
    , config(config)
    , flag_icons(flag_icons)
    , languages(languages)
    , current_language(current_language)
    , playability_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    // Only one playability button can be checked at a time, so checkedId names a single value.
    playability_group->setExclusive(true);
    // Each button's id is its playability value, so playability() and checkedId() need no lookup
    // table.
    playability_group->addButton(ui->button_playability_human_or_computer, Korvane::Human_or_computer);
    playability_group->addButton(ui->button_playability_human_only, Korvane::Human_only);
    playability_group->addButton(ui->button_playability_computer_only, Korvane::Computer_only);
    // The period items must exist before findData can select the event's period.
    fill_periods();

    // Only the current language's text is edited; the others stay in event->name() for get_event.
    ui->edit_name->fill(event->name().GetString(current_language));
    fill_plain_text(ui->edit_message, event->message().GetString(current_language));
    ui->checkbox_player_red->setChecked(event->applicability(Korvane::Red));
    ui->checkbox_player_blue->setChecked(event->applicability(Korvane::Blue));
    ui->checkbox_player_green->setChecked(event->applicability(Korvane::Green));
    ui->checkbox_player_yellow->setChecked(event->applicability(Korvane::Yellow));
    // A playability the editor never writes leaves the form's choice.
    if (QAbstractButton* const button = playability_group->button(event->playability()))
        button->setChecked(true);
    ui->spin_time->setValue(event->time());
    // findData gives -1 for a period missing from the list, which leaves the combo with no
    // selection.
    ui->combobox_period->setCurrentIndex(ui->combobox_period->findData(event->period()));
    for (int resource = 0; resource < Korvane::resource_count; ++resource) {
        int amount = 0;
        bool give = true;
        event->get_resource(Korvane::Resource(resource), &amount, &give);
        // For example, an event taking 500 gold shows 500 with the take button checked.
        resource_row(*ui, resource).show(amount, give);
    }
    // Matches the rule in on_edit_name_textEdited, because setting the text here does not emit
    // textEdited.
    ui->button_ok->setEnabled(!ui->edit_name->text().isEmpty());
    // Each helper gets the field and the event's full multilingual text, so the translations of
    // the other languages can be shown.
    new ShowTranslationsHelper(this, config, flag_icons, languages, current_language, ui->edit_name,
                               event->name());
    new ShowTranslationsHelper(this, config, flag_icons, languages, current_language, ui->edit_message,
                               event->message());
}

Form_edit_map_event::~Form_edit_map_event() = default;

void Form_edit_map_event::fill_periods()
{
    // Each item's data is the number of days between repeats, and 0 means the event does not
    // repeat.
    std::vector<std::pair<QString, int>> const periods = {
        {tr("Never"), 0}, {tr("Every day"), 1}, {tr("Every 2 days"), 2}, {tr("Every 3 days"), 3},
        {tr("Every 4 days"), 4}, {tr("Every 5 days"), 5}, {tr("Every 6 days"), 6}, {tr("Every 7 days"), 7},
        {tr("Every 14 days"), 14}, {tr("Every 21 days"), 21}, {tr("Every 28 days"), 28}};
    // No item is to be chosen here: the event's period is chosen by its data.
    fill_combo(ui->combobox_period, periods, -1);
}

Korvane::Map_event Form_edit_map_event::get_event() const
{
    Korvane::Map_event result;
    // The copy keeps every other language's name and replaces only the current language with the
    // field's text.
    result.set_name(Korvane::SetStringCopy(event->name(), current_language, ui->edit_name->text()));
    result.set_message(Korvane::SetStringCopy(event->message(), current_language,
                                              read_plain_text(ui->edit_message)));
    result.set_applicability(Korvane::Red, ui->checkbox_player_red->isChecked());
    result.set_applicability(Korvane::Blue, ui->checkbox_player_blue->isChecked());
    result.set_applicability(Korvane::Green, ui->checkbox_player_green->isChecked());
    result.set_applicability(Korvane::Yellow, ui->checkbox_player_yellow->isChecked());
    result.set_playability(Korvane::Playability(playability_group->checkedId()));
    result.set_time(ui->spin_time->value());
    // The period is the chosen item's day count, e.g. 14 for "Every 14 days".
    result.set_period(current_value_of_combo(ui->combobox_period));
    for (int resource = 0; resource < Korvane::resource_count; ++resource)
        result.set_resource(Korvane::Resource(resource), resource_row(*ui, resource).value(),
                            resource_row(*ui, resource).gives());
    return result;
}

// Qt connects this slot by its name in setupUi; textEdited fires only for user edits.
void Form_edit_map_event::on_edit_name_textEdited(QString const& text)
{
    // Blanks make a name too.
    ui->button_ok->setEnabled(!text.isEmpty());
}

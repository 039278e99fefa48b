/*
 * A dialog for the map's specifications: name and description in the given language, difficulty,
 * each listed player's playability, and the list of timed events. The constructor fills the
 * widgets from specs, which is only read. Edits to playability and events are kept in
 * player_playabilities and event_list, and name(), description(), difficulty(), playabilities()
 * and events() give the edited values back to the caller. The event list is kept in day order, and
 * adding or editing goes through Form_edit_map_event. Every change ends in update_events_list,
 * which rebuilds the list widget and then resets the buttons from the selection.
 */
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>

#include "ui_Form_map_specifications.h"

#include <editor/Src/View/Standard/Dialog_runner.h>
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <tovrik_qt/Signals_lock.h>
#include <tovrik_qt/Update_lock.h>

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>

#include <algorithm>

namespace {

void check_button_of(QButtonGroup* group, int id)
{
    // A value no button stands for leaves the choice as it is.
    if (QAbstractButton* const button = group->button(id))
        button->setChecked(true);
}

}

Form_map_specifications::Form_map_specifications(QWidget* parent, Korvane::Map_specifications const* specs,
                                                 Config* config, Flag_icons* flag_icons,
                                                 std::vector<int> const& ls, int language,
                                                 QActionGroup const* player_action_group)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_map_specifications>())
    , specs(specs)
    , config(config)
    , flag_icons(flag_icons)
    , ls(ls)
    , language(language)
    , difficulty_group(new QButtonGroup(this))
    , playability_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    // The button ids are the enum values, so checkedId() turns straight back into a difficulty or
    // a playability in difficulty() and on_button_group_playability_clicked.
    difficulty_group->setExclusive(true);
    difficulty_group->addButton(ui->button_difficulty_easy, Korvane::Map_specifications::Easy);
    difficulty_group->addButton(ui->button_difficulty_normal, Korvane::Map_specifications::Normal);
    difficulty_group->addButton(ui->button_difficulty_hard, Korvane::Map_specifications::Hard);
    difficulty_group->addButton(ui->button_difficulty_expert, Korvane::Map_specifications::Expert);
    difficulty_group->addButton(ui->button_difficulty_impossible, Korvane::Map_specifications::Impossible);
    playability_group->setExclusive(true);
    playability_group->addButton(ui->button_playability_human_or_computer, Korvane::Human_or_computer);
    playability_group->addButton(ui->button_playability_human_only, Korvane::Human_only);
    playability_group->addButton(ui->button_playability_computer_only, Korvane::Computer_only);
    // With both options off, the delegate keeps a selected event in its active colours when the
    // list loses the focus.
    ui->list_events->setItemDelegate(new ItemDelegate(this, false, false));

    ui->edit_name->fill(specs->name().GetString(language));
    fill_plain_text(ui->edit_description, specs->description().GetString(language));
    check_button_of(difficulty_group, specs->difficulty());
    fill_players(player_action_group);

    specs->get_events(&event_list);
    // The first event starts selected when there is one.
    update_events_list(event_list.empty() ? -1 : 0);

    connect(ui->combobox_player, qOverload<int>(&QComboBox::activated), this,
            &Form_map_specifications::update_player_specs);
    connect(playability_group, &QButtonGroup::buttonClicked, this,
            &Form_map_specifications::on_button_group_playability_clicked);
    // Both helpers are parented to the dialog and live as long as it does.
    new ShowTranslationsHelper(this, config, flag_icons, ls, language, ui->edit_name, specs->name());
    new ShowTranslationsHelper(this, config, flag_icons, ls, language, ui->edit_description,
                               specs->description());
}

Form_map_specifications::~Form_map_specifications() = default;

void Form_map_specifications::fill_players(QActionGroup const* player_action_group)
{
    for (QAction const* action : player_action_group->actions()) {
        Korvane::Player const player = action->data().value<Korvane::Player>();
        // Only real players with at least one town or hero are listed, and only listed players get
        // a playability entry.
        if (player == Korvane::None || specs->towns_count(player) + specs->heroes_count(player) <= 0)
            continue;
        player_playabilities[player] = specs->playability(player);
        ui->combobox_player->addItem(action->icon(), action->text(), QVariant::fromValue(player));
    }
    // With no player listed, a placeholder entry stands in and the player and playability controls
    // are disabled.
    if (ui->combobox_player->count() == 0) {
        ui->combobox_player->addItem(tr("No players on map"));
        ui->combobox_player->setEnabled(false);
        ui->groupbox_playability->setEnabled(false);
        return;
    }
    update_player_specs();
}

Korvane::MLString Form_map_specifications::name() const
{
    return Korvane::SetStringCopy(specs->name(), language, ui->edit_name->text());
}

Korvane::MLString Form_map_specifications::description() const
{
    return Korvane::SetStringCopy(specs->description(), language, read_plain_text(ui->edit_description));
}

Korvane::Map_specifications::Difficulty Form_map_specifications::difficulty() const
{
    return Korvane::Map_specifications::Difficulty(difficulty_group->checkedId());
}

void Form_map_specifications::playabilities(
    std::vector<std::pair<Korvane::Player, Korvane::Playability>>* out) const
{
    // Appends one pair per listed player; entries already in out stay.
    out->insert(out->end(), player_playabilities.begin(), player_playabilities.end());
}

std::vector<Korvane::Map_event> const& Form_map_specifications::events() const
{
    return event_list;
}

// A player may become computer-only only while another listed player stays open to
// a human.
void Form_map_specifications::update_player_specs()
{
    // The count includes the shown player. For example, with A human only, B computer only and C
    // open to both, showing A counts 2 and the button stays enabled. If C were computer only as
    // well, the count would be 1 and the button would be disabled for A. A player already computer
    // only can always keep the choice.
    Korvane::Player const player = current_player_of_combo(ui->combobox_player);
    auto const shown = player_playabilities.find(player);
    if (shown == player_playabilities.end())
        return;
    check_button_of(playability_group, shown->second);
    auto const human_playable = std::count_if(player_playabilities.begin(), player_playabilities.end(),
        [](auto const& entry) { return entry.second != Korvane::Computer_only; });
    ui->button_playability_computer_only->setEnabled(shown->second == Korvane::Computer_only
                                                     || human_playable > 1);
}

void Form_map_specifications::on_button_group_playability_clicked()
{
    auto const shown = player_playabilities.find(current_player_of_combo(ui->combobox_player));
    if (shown != player_playabilities.end())
        shown->second = Korvane::Playability(playability_group->checkedId());
}

// The list is rebuilt from event_list, and row, which must be a valid row or -1, is selected
// again. The selection handler is then called directly, so the buttons follow the new contents.
void Form_map_specifications::update_events_list(int row)
{
    {
        Tovrik::Qt::Signals_lock const signals_lock(*ui->list_events);
        Tovrik::Qt::Update_lock const update_lock(*ui->list_events);
        ui->list_events->clear();
        for (Korvane::Map_event const& event : event_list)
            ui->list_events->addItem(tr("Day %1 - %2").arg(event.time()).arg(event.name().GetString(language)));
        if (row >= 0)
            ui->list_events->item(row)->setSelected(true);
    }
    on_list_events_itemSelectionChanged();
}

int Form_map_specifications::selected_event_row() const
{
    QList<QListWidgetItem*> const selected = ui->list_events->selectedItems();
    return selected.isEmpty() ? -1 : ui->list_events->row(selected.first());
}

bool Form_map_specifications::same_day(int row, int other) const
{
    // Both rows must be valid indexes into event_list.
    return event_list[std::size_t(row)].time() == event_list[std::size_t(other)].time();
}

void Form_map_specifications::on_list_events_itemSelectionChanged()
{
    int const row = selected_event_row();
    int const count = int(event_list.size());
    ui->button_add_event->setEnabled(count < max_events);
    ui->button_edit_event->setEnabled(row >= 0);
    ui->button_remove_event->setEnabled(row >= 0);
    ui->button_remove_all_events->setEnabled(count > 0);
    // Moves are allowed only between neighbours on the same day, so that the list stays in day
    // order.
    ui->button_move_event_up->setEnabled(row > 0 && same_day(row, row - 1));
    ui->button_move_event_down->setEnabled(row >= 0 && row < count - 1 && same_day(row, row + 1));
}

void Form_map_specifications::on_list_events_itemActivated(QListWidgetItem* item)
{
    int const row = ui->list_events->row(item);
    if (row >= 0)
        edit_event(row);
}

void Form_map_specifications::on_button_add_event_clicked()
{
    if (int(event_list.size()) < max_events)
        edit_event(-1);
}

void Form_map_specifications::on_button_edit_event_clicked()
{
    int const row = selected_event_row();
    if (row >= 0)
        edit_event(row);
}

void Form_map_specifications::edit_event(int row)
{
    // A new event starts from a default Map_event.
    Korvane::Map_event const shown = row < 0 ? Korvane::Map_event() : event_list[std::size_t(row)];
    Form_edit_map_event dialog(this, &shown, config, flag_icons, ls, language);
    if (run_dialog(dialog) != QDialog::Accepted)
        return;
    Korvane::Map_event const edited = dialog.get_event();
    // An edit that keeps the day replaces the event in place, so it keeps its position among that
    // day's events.
    if (row >= 0 && edited.time() == shown.time()) {
        event_list[std::size_t(row)] = edited;
        update_events_list(row);
        return;
    }
    // Otherwise the event is removed and appended. The stable sort keeps the order within each
    // day, so the appended event ends up last of its day, and that row is selected. For example,
    // days [1, 3, 3, 5] plus a new day-3 event become [1, 3, 3, 3, 5]. The reverse search stops on
    // index 3, rend minus it is 4, and row 3 is selected.
    if (row >= 0)
        event_list.erase(event_list.begin() + row);
    event_list.push_back(edited);
    std::stable_sort(event_list.begin(), event_list.end(),
                     [](Korvane::Map_event const& a, Korvane::Map_event const& b) { return a.time() < b.time(); });
    auto const last_of_day = std::find_if(event_list.rbegin(), event_list.rend(),
        [&](Korvane::Map_event const& event) { return event.time() == edited.time(); });
    update_events_list(int(event_list.rend() - last_of_day) - 1);
}

void Form_map_specifications::on_button_remove_event_clicked()
{
    int const row = selected_event_row();
    if (row < 0)
        return;
    event_list.erase(event_list.begin() + row);
    int const count = int(event_list.size());
    // The selection stays on the same row, or moves to the new last row. For example, removing row
    // 2 of three events selects row 1.
    update_events_list(count == 0 ? -1 : std::min(row, count - 1));
}

void Form_map_specifications::on_button_remove_all_events_clicked()
{
    event_list.clear();
    update_events_list(-1);
}

void Form_map_specifications::on_button_move_event_up_clicked()
{
    int const row = selected_event_row();
    if (row > 0 && same_day(row, row - 1))
        swap_events(row, row - 1);
}

void Form_map_specifications::on_button_move_event_down_clicked()
{
    int const row = selected_event_row();
    if (row >= 0 && row < int(event_list.size()) - 1 && same_day(row, row + 1))
        swap_events(row, row + 1);
}

void Form_map_specifications::swap_events(int row, int other)
{
    std::swap(event_list[std::size_t(row)], event_list[std::size_t(other)]);
    // The selection follows the moved event to its new row.
    update_events_list(other);
}

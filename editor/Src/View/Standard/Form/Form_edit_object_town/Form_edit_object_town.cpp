/*
 * Dialog that edits one town: its owner, its name in the current language, six garrison slots and
 * up to twelve building rows. The constructor reads the town and the map's other towns into the
 * widgets and remembers the other names. The getters rebuild their results from the widgets and
 * the stored town each time they are called. Each building row pairs a name label with an enabled
 * box and a built box. update_buildings keeps built only under enabled and styles the labels, and
 * every box change reruns it through the auto-connected slots. Right-clicking a building label
 * shows the shared details popup while the button is held.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_town/Form_edit_object_town.h>

#include "ui_Form_edit_object_town.h"

#include <editor/Src/View/Standard/Bold_text.h>
#include <editor/Src/View/Standard/Creature_slots.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>

#include <engine/Model/Game.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Matches the six creature slots of the form; both the constructor and garrison() walk slots 0 to
// 5.
constexpr int garrison_slot_count = 6;

QString building_name_text(std::string const& name)
{
    // Translated in the Building_name context, so the labels and the details popup show the same
    // text.
    return QCoreApplication::translate("Building_name", name.c_str());
}

}

Form_edit_object_town::Form_edit_object_town(QWidget* parent, Object_details_popup* details_popup,
                                             Korvane::Game const* game,
                                             Korvane::World_object_view_factory_base const* view_factory,
                                             Korvane::Object_town const* town, Config* config,
                                             Flag_icons* flag_icons, std::vector<int> const& languages,
                                             int current_language, QActionGroup const* player_action_group)
    : QDialog(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::Form_edit_object_town>())
    , details_popup(details_popup)
    , view_factory(view_factory)
    , town(town)
    , current_language(current_language)
{
    ui->setupUi(this);

    QString const own_name = town->name().GetString(current_language);
    std::vector<Korvane::Map_specifications::Object_ptr> towns;
    game->map_specifications()->get_towns(&towns);
    // Every town whose name in the current language equals the edited town's own name is skipped.
    // This way the edited town itself never blocks its unchanged name.
    for (auto const& object : towns) {
        QString const other = static_cast<Korvane::Object_town const&>(*object).name().GetString(current_language);
        if (other != own_name)
            other_town_names.push_back(other);
    }

    fill_player_combo(ui->combobox_player, player_action_group, true, town->player());
    // Filling sends no textEdited, so the stored name is not checked.
    ui->edit_name->fill(own_name);

    // One creature list feeds all six slots. Each slot starts at creature -1 and count 0, which is
    // what is shown if get_creature leaves them untouched.
    std::vector<std::pair<QString, int>> const creatures = fill_creature_combo(*view_factory, false);
    for (int slot = 0; slot < garrison_slot_count; ++slot) {
        int creature = -1;
        int count = 0;
        town->get_creature(slot, &creature, &count);
        creature_slot(*ui, slot).show(creatures, creature, count);
    }

    // There are twelve fixed rows. A town with more buildings than rows has the extra ones neither
    // shown nor returned by buildings().
    building_rows = {
        {ui->label_building_name_1, ui->checkbox_building_enabled_1, ui->checkbox_building_built_1},
        {ui->label_building_name_2, ui->checkbox_building_enabled_2, ui->checkbox_building_built_2},
        {ui->label_building_name_3, ui->checkbox_building_enabled_3, ui->checkbox_building_built_3},
        {ui->label_building_name_4, ui->checkbox_building_enabled_4, ui->checkbox_building_built_4},
        {ui->label_building_name_5, ui->checkbox_building_enabled_5, ui->checkbox_building_built_5},
        {ui->label_building_name_6, ui->checkbox_building_enabled_6, ui->checkbox_building_built_6},
        {ui->label_building_name_7, ui->checkbox_building_enabled_7, ui->checkbox_building_built_7},
        {ui->label_building_name_8, ui->checkbox_building_enabled_8, ui->checkbox_building_built_8},
        {ui->label_building_name_9, ui->checkbox_building_enabled_9, ui->checkbox_building_built_9},
        {ui->label_building_name_10, ui->checkbox_building_enabled_10, ui->checkbox_building_built_10},
        {ui->label_building_name_11, ui->checkbox_building_enabled_11, ui->checkbox_building_built_11},
        {ui->label_building_name_12, ui->checkbox_building_enabled_12, ui->checkbox_building_built_12},
    };
    std::vector<std::string> const names = building_names();
    // Example: a town with 9 buildings fills rows 0 to 8, and rows 9 to 11 get no stored state.
    std::size_t const shown = std::min(names.size(), building_rows.size());
    // Enabled is set before built. setupUi has already connected the slots, so each setChecked
    // here runs update_buildings, which clears built on a row that is not enabled.
    for (std::size_t i = 0; i < shown; ++i) {
        bool enabled = false;
        bool built = false;
        town->get_building(names[i], &enabled, &built);
        building_rows[i].enabled->setChecked(enabled);
        building_rows[i].built->setChecked(built);
    }
    // All twelve labels are watched, including rows without a building; eventFilter ignores those
    // by index.
    for (Building_row const& row : building_rows)
        row.name_label->installEventFilter(this);
    // Measured in bold, so that the column keeps its width whichever names are built.
    for (std::size_t i = 0; i < shown; ++i)
        building_rows[i].name_label->setText(bold_text(building_name_text(names[i])));
    // The layout is activated so that width() gives each bold label's laid-out width before the
    // widest is taken.
    ui->tab_buildings->layout()->activate();
    int widest = 0;
    for (Building_row const& row : building_rows)
        widest = std::max(widest, std::max(row.name_label->width(), row.name_label->sizeHint().width()));
    for (Building_row const& row : building_rows)
        row.name_label->setMinimumWidth(widest);
    // Only now are the labels of unbuilt buildings turned back to plain text and the disabled ones
    // greyed, with the widths already fixed.
    update_buildings();

    // Attached once the name field holds the current language's text; it is given the stored name
    // with all its languages.
    new ShowTranslationsHelper(this, config, flag_icons, languages, current_language, ui->edit_name, town->name());
}

Form_edit_object_town::~Form_edit_object_town() = default;

Korvane::Player Form_edit_object_town::player() const
{
    return current_player_of_combo(ui->combobox_player);
}

Korvane::MLString Form_edit_object_town::name() const
{
    return Korvane::SetStringCopy(town->name(), current_language, ui->edit_name->text());
}

std::vector<std::pair<int, int>> Form_edit_object_town::garrison() const
{
    std::vector<std::pair<int, int>> army;
    for (int slot = 0; slot < garrison_slot_count; ++slot)
        army.push_back(creature_slot(*ui, slot).value());
    return army;
}

std::vector<std::tuple<std::string, bool, bool>> Form_edit_object_town::buildings() const
{
    std::vector<std::tuple<std::string, bool, bool>> result;
    std::vector<std::string> const names = building_names();
    // Bounded as in the constructor, so only rows that received a building name are reported.
    for (std::size_t i = 0; i < names.size() && i < building_rows.size(); ++i)
        result.emplace_back(names[i], building_rows[i].enabled->isChecked(), building_rows[i].built->isChecked());
    return result;
}

bool Form_edit_object_town::eventFilter(QObject* watched, QEvent* event)
{
    // Checks whether the watched object is one of the building name labels; any other object or
    // event goes straight to QDialog.
    auto const row = std::find_if(building_rows.begin(), building_rows.end(),
                                  [watched](Building_row const& r) { return r.name_label == watched; });
    bool const press = event->type() == QEvent::MouseButtonPress;
    bool const release = event->type() == QEvent::MouseButtonRelease;
    if (row != building_rows.end() && (press || release)
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // A press shows the popup and a release hides it, so the popup stays up only while the
        // right button is held on the label.
        if (release) {
            details_popup->hide();
        } else {
            std::vector<std::string> const names = building_names();
            std::size_t const i = std::size_t(row - building_rows.begin());
            // Rows past the town's building count have no building to describe, so a press there
            // shows nothing.
            if (i < names.size()) {
                Korvane::World_object_view_factory_base::Building_info info;
                view_factory->get_building_info(town->race(), names[i], &info);
                details_popup->show(this, QCoreApplication::translate("", "Building Details"),
                                    building_name_text(names[i]), info.pixmap,
                                    QCoreApplication::translate("Building_description", info.description.c_str()),
                                    static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            }
        }
    }
    // The decision whether to stop the event is left to QDialog for the labels as for everything
    // else.
    return QDialog::eventFilter(watched, event);
}

void Form_edit_object_town::on_edit_name_textEdited(QString const& text)
{
    bool ok = true;
    QPoint const place = ui->edit_name->mapToGlobal(QPoint(0, 0));
    // Both checks run on every edit. A name taken by another town replaces the empty-name tooltip,
    // and the tooltip is hidden only when both checks pass.
    if (text.isEmpty()) {
        ok = false;
        QToolTip::showText(place, tr("Town name cannot be empty"));
    }
    if (std::find(other_town_names.begin(), other_town_names.end(), text) != other_town_names.end()) {
        ok = false;
        QToolTip::showText(place, tr("This town name already exists"));
    } else if (ok) {
        QToolTip::hideText();
    }
    // OK stays disabled until an edit yields a name that is neither empty nor another town's.
    ui->button_ok->setEnabled(ok);
}



std::vector<std::string> Form_edit_object_town::building_names() const
{
    std::vector<std::string> names;
    town->get_building_names(&names);
    return names;
}

void Form_edit_object_town::update_buildings()
{
    std::vector<std::string> const names = building_names();
    // Example: unchecking enabled on a built row first clears built, which re-enters this method
    // through the built box's slot. The row then shows a plain, greyed name and a disabled built
    // box.
    for (std::size_t i = 0; i < names.size() && i < building_rows.size(); ++i) {
        Building_row const& row = building_rows[i];
        bool const enabled = row.enabled->isChecked();
        if (!enabled && row.built->isChecked())
            row.built->setChecked(false);
        bool const built = row.built->isChecked();
        QString const text = building_name_text(names[i]);
        // Bold marks built buildings; the label widths fixed in the constructor already allow for
        // bold text.
        row.name_label->setText(built ? bold_text(text) : text);
        row.name_label->setEnabled(enabled);
        row.built->setEnabled(enabled);
    }
}

void Form_edit_object_town::on_combobox_monster_1_name_currentIndexChanged(int)
{
    // Each of the six creature combo boxes passes its own slot index, 0 to 5, to that slot's rule
    // after a change.
    creature_slot(*ui, 0).apply_rule();
}

void Form_edit_object_town::on_combobox_monster_2_name_currentIndexChanged(int)
{
    creature_slot(*ui, 1).apply_rule();
}

void Form_edit_object_town::on_combobox_monster_3_name_currentIndexChanged(int)
{
    creature_slot(*ui, 2).apply_rule();
}

void Form_edit_object_town::on_combobox_monster_4_name_currentIndexChanged(int)
{
    creature_slot(*ui, 3).apply_rule();
}

void Form_edit_object_town::on_combobox_monster_5_name_currentIndexChanged(int)
{
    creature_slot(*ui, 4).apply_rule();
}

void Form_edit_object_town::on_combobox_monster_6_name_currentIndexChanged(int)
{
    creature_slot(*ui, 5).apply_rule();
}

void Form_edit_object_town::on_checkbox_building_enabled_1_stateChanged(int)
{
    // Every enabled and built box, in each of the twelve rows, reruns update_buildings over all
    // rows.
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_2_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_3_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_4_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_5_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_6_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_7_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_8_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_9_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_10_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_11_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_enabled_12_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_1_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_2_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_3_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_4_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_5_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_6_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_7_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_8_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_9_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_10_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_11_stateChanged(int)
{
    update_buildings();
}

void Form_edit_object_town::on_checkbox_building_built_12_stateChanged(int)
{
    update_buildings();
}

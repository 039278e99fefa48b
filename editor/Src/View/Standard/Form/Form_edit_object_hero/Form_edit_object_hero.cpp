/*
 * Builds a dialog that shows one hero object and reads the designer's choices back through the
 * public getters, without writing to the hero. The constructor fills each tab from the hero and
 * the view factory. The order matters: fill_identities runs before fill_secondary_skills, whose
 * update reads identity(), and fill_primary_skills runs before fill_spells, whose update reads
 * primary_rows. primary_rows and secondary_rows tie each check box to its picture, name and value
 * widget; the update methods enforce the school pairs, the spell lock and the skill cap. A right
 * press on a skill or spell opens the shared details popup, and a right release hides it. The
 * biography keeps the stored text beside the identity's default, and a translations helper is
 * rebuilt for each identity.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_hero/Form_edit_object_hero.h>

#include "ui_Form_edit_object_hero.h"

#include <editor/Src/Message_reporter.h>
#include <editor/Src/View/Standard/Bold_text.h>
#include <editor/Src/View/Standard/Creature_slots.h>
#include <editor/Src/View/Standard/Form/Form_main/Combo_boxes.h>
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>
#include <editor/Src/View/Standard/Form/Form_main/ItemDelegate.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>
#include <editor/Src/View/Standard/Plain_text_field.h>

#include <engine/Model/Game.h>
#include <engine/Model/Hero_pool.h>
#include <engine/Model/Object_hero.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// With twelve secondary rows, once eight are checked the other four unchecked rows are disabled by
// update_secondary_skills.
constexpr int max_secondary_skills = 8;
// Each level combo gets the levels 0 to 2, and each item's data equals its index, so
// findData(level) returns the same number.
constexpr int secondary_skill_level_count = 3;
// A spell's table row divided by this count, plus first_school_row, gives its school's primary
// row: spell 20 gives 20 / 9 = 2, plus 2, which is row 4.
constexpr int spells_per_school = 9;
// Rows 0 and 1 (attack and defence) are always on; the schools from row 2 on
// come in pairs.
constexpr int first_school_row = 2;

// Uses the engine text as the source key in the given translation context; Qt returns the source
// text itself when no translation is loaded.
QString translated(char const* context, std::string const& text)
{
    return QCoreApplication::translate(context, text.c_str());
}

bool is_right_button(QEvent const* event, QEvent::Type type)
{
    // The type is checked first, so the cast to QMouseEvent is made only for mouse press and
    // release events.
    return event->type() == type && static_cast<QMouseEvent const*>(event)->button() == Qt::RightButton;
}

// Rows line up when every name is as wide as the widest of them, laid out in bold.
void align_names(QWidget* page, std::vector<QLabel*> const& names)
{
    // Activating the layout gives the labels their laid-out widths; sizeHint covers labels that
    // are not laid out yet because the dialog is not shown.
    page->layout()->activate();
    int widest = 0;
    // Callers set the names in bold before this runs, so the minimum fits the bold form, and a
    // name later shown plain keeps the same width.
    for (QLabel const* name : names)
        widest = std::max({widest, name->width(), name->sizeHint().width()});
    for (QLabel* name : names)
        name->setMinimumWidth(widest);
}

}

Form_edit_object_hero::Form_edit_object_hero(QWidget* parent, Object_details_popup* details_popup,
                                             Korvane::Game const* game,
                                             Korvane::World_object_view_factory_base const* view_factory,
                                             Korvane::Object_hero const& hero, Config* config,
                                             Flag_icons* flag_icons, int current_language,
                                             QActionGroup const* player_action_group,
                                             std::vector<int> const& languages)
    : QDialog(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::Form_edit_object_hero>())
    , details_popup(details_popup)
    , game(game)
    , view_factory(view_factory)
    , hero(hero)
    , config(config)
    , flag_icons(flag_icons)
    , languages(languages)
    , current_language(current_language)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so from here on the fill steps
    // can trigger those slots unless signals are blocked.
    ui->setupUi(this);
    // A hero always belongs to one of the players.
    fill_player_combo(ui->combobox_player, player_action_group, false, hero.player());
    // Must come before fill_secondary_skills, because update_secondary_skills reads identity() to
    // lock every row for a random hero.
    fill_identities();
    fill_creatures();
    // Must come before fill_spells: fill_spells ends with update_primary_skills, which walks
    // primary_rows.
    fill_primary_skills();
    fill_spells();
    fill_secondary_skills();
    int const id = identity();
    // An empty stored biography makes init_biography fall back to the identity's default.
    init_biography(hero_info(id), id, hero.biography());
    // Connected last, so that filling the list does not reset skills and biography.
    connect(ui->combobox_name, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Form_edit_object_hero::on_combobox_name_current_index_changed);
}

// Defined here, where the ui header is included, so the unique_ptr can delete a complete type.
Form_edit_object_hero::~Form_edit_object_hero() = default;

Korvane::Player Form_edit_object_hero::player() const
{
    return current_player_of_combo(ui->combobox_player);
}

int Form_edit_object_hero::identity() const
{
    return current_value_of_combo(ui->combobox_name);
}

std::vector<std::pair<int, int>> Form_edit_object_hero::creatures() const
{
    // One pair per slot, in slot order 0 to creature_slot_count - 1, taken from what each slot's
    // widgets show.
    std::vector<std::pair<int, int>> army;
    for (int slot = 0; slot < Korvane::Object_hero::creature_slot_count; ++slot)
        army.push_back(creature_slot(*ui, slot).value());
    return army;
}

std::vector<int> Form_edit_object_hero::primary_skills() const
{
    std::vector<int> values;
    // Attack and defence have no check box and always report their spin value. A school row whose
    // box is unchecked reports -1, whatever its spin box holds.
    for (Skill_row const& row : primary_rows)
        values.push_back(row.enabled && !row.enabled->isChecked() ? -1
                                                                  : static_cast<QSpinBox*>(row.value)->value());
    return values;
}

std::vector<Korvane::Spell> Form_edit_object_hero::spells() const
{
    std::vector<Korvane::Spell> chosen;
    // Row i holds spell i, as set in fill_spells, which is why the result comes out ascending; the
    // id is still read from the item's data, not from the row.
    for (int row = 0; row < ui->table_spells->rowCount(); ++row) {
        QTableWidgetItem const* item = ui->table_spells->item(row, 0);
        if (item->checkState() == Qt::Checked)
            chosen.push_back(Korvane::Spell(item->data(Qt::UserRole).toInt()));
    }
    return chosen;
}

std::vector<std::pair<Korvane::Secondary_skill, Korvane::Secondary_skill_level>>
Form_edit_object_hero::secondary_skills() const
{
    std::vector<std::pair<Korvane::Secondary_skill, Korvane::Secondary_skill_level>> skills;
    // A row's index is its Secondary_skill value; only checked rows are returned, each with the
    // level stored as its combo's data.
    for (std::size_t skill = 0; skill < secondary_rows.size(); ++skill) {
        Skill_row const& row = secondary_rows[skill];
        if (row.enabled->isChecked())
            skills.emplace_back(Korvane::Secondary_skill(skill),
                                Korvane::Secondary_skill_level(
                                    current_value_of_combo(static_cast<QComboBox*>(row.value))));
    }
    return skills;
}

// A random hero carries no biography: the texts kept from an identity chosen
// before would show in no language the designer sees.
Korvane::MLString Form_edit_object_hero::biography() const
{
    if (identity() == Korvane::random_hero)
        return Korvane::MLString();
    // Only the current language takes the edited text; the other languages keep what
    // biography_text held.
    Korvane::MLString text = biography_text;
    text.SetString(current_language, read_plain_text(ui->edit_biography));
    // An unchanged default is returned empty, so the hero stores no biography that only repeats
    // its identity's.
    return text == default_biography ? Korvane::MLString() : text;
}

void Form_edit_object_hero::showEvent(QShowEvent* event)
{
    // The base class shows the dialog first, so the report opens over the shown window.
    QDialog::showEvent(event);
    report_unreadable_game_texts(this, &game_texts);
}

bool Form_edit_object_hero::eventFilter(QObject* watched, QEvent* event)
{
    // Only right-button presses and releases are handled here; every path still returns the base
    // class's answer, so the event goes on to the watched widget.
    bool const press = is_right_button(event, QEvent::MouseButtonPress);
    bool const release = is_right_button(event, QEvent::MouseButtonRelease);
    if (!press && !release)
        return QDialog::eventFilter(watched, event);
    // A release hides the popup only when it lands on a widget this dialog watches; releases on
    // other widgets leave the popup as it is.
    if (release) {
        bool const ours = watched == ui->table_spells->viewport()
                          || std::any_of(primary_rows.begin(), primary_rows.end(),
                                         [watched](Skill_row const& r) { return r.picture == watched || r.name == watched; })
                          || std::any_of(secondary_rows.begin(), secondary_rows.end(),
                                         [watched](Skill_row const& r) { return r.picture == watched || r.name == watched; });
        if (ours)
            details_popup->hide();
        return QDialog::eventFilter(watched, event);
    }
    // The popup is placed at the screen position of the press.
    QPoint const global_position = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (watched == ui->table_spells->viewport()) {
        // The filter sits on the viewport, so the event's position is already in the viewport
        // coordinates that itemAt expects.
        QTableWidgetItem const* item
            = ui->table_spells->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A press on empty table space opens nothing.
        if (item) {
            Korvane::World_object_view_factory_base::Spell_info info;
            view_factory->get_spell_info(Korvane::Spell(item->data(Qt::UserRole).toInt()), &info);
            show_details(QCoreApplication::translate("", "Spell Details"), translated("Spell_name", info.name),
                         info.pixmap, translated("Spell_description", info.description), global_position);
        }
        return QDialog::eventFilter(watched, event);
    }
    // A row's index is its Primary_skill value, the same mapping that fill_primary_skills uses.
    for (std::size_t skill = 0; skill < primary_rows.size(); ++skill) {
        if (primary_rows[skill].picture == watched || primary_rows[skill].name == watched) {
            Korvane::World_object_view_factory_base::Primary_skill_info info;
            view_factory->get_primary_skill_info(Korvane::Primary_skill(skill), &info);
            show_details(QCoreApplication::translate("", "Primary Skill Details"),
                         translated("Primary_skill_name", info.name), info.pixmap,
                         translated("Primary_skill_description", info.description), global_position);
            return QDialog::eventFilter(watched, event);
        }
    }
    for (std::size_t skill = 0; skill < secondary_rows.size(); ++skill) {
        if (secondary_rows[skill].picture == watched || secondary_rows[skill].name == watched) {
            Korvane::World_object_view_factory_base::Secondary_skill_info info;
            view_factory->get_secondary_skill_info(Korvane::Secondary_skill(skill), &info);
            show_details(QCoreApplication::translate("", "Secondary Skill Details"),
                         translated("Secondary_skill_name", info.name), info.pixmap,
                         translated("Secondary_skill_description", info.description), global_position);
            // Stops at the first matching row; the event then goes to the base class like the
            // other paths.
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Form_edit_object_hero::on_combobox_name_current_index_changed()
{
    try {
        // Catches anything apply_identity throws, so the failure becomes a message box instead of
        // leaving the slot.
        apply_identity();
    } catch (...) {
        // The biography keeps what it had; the reason names the file at fault.
        report_message(this, tr("The game texts cannot be read.") + '\n' + current_exception_text());
    }
}

// The identity's portrait, default secondary skills and default biography.
void Form_edit_object_hero::apply_identity()
{
    // Only the portrait, secondary skills and biography follow the identity; the army, primary
    // skills and spells keep what the designer set.
    int const id = identity();
    Hero_info const info = hero_info(id);
    ui->label_portrait->setPixmap(info.pixmap);
    for (std::size_t skill = 0; skill < secondary_rows.size(); ++skill) {
        Skill_row const& row = secondary_rows[skill];
        auto const given = std::find_if(info.secondary_skills.begin(), info.secondary_skills.end(),
                                        [skill](auto const& pair) { return std::size_t(pair.first) == skill; });
        bool const has_skill = given != info.secondary_skills.end();
        {
            // The blocker keeps each check box from running update_secondary_skills while the
            // other rows still hold the previous identity's state; the update runs once after the
            // loop.
            QSignalBlocker const quiet(row.enabled);
            row.enabled->setChecked(has_skill);
        }
        auto* const level = static_cast<QComboBox*>(row.value);
        // given is dereferenced only when has_skill is true. For example, a default level of 2
        // gives findData(2) = 2, and a row the identity lacks gets index 0.
        int const index = has_skill ? level->findData(int(given->second)) : 0;
        // A level missing from the combo makes findData return -1, which falls back to the first
        // level.
        level->setCurrentIndex(index < 0 ? 0 : index);
    }
    // Runs after every row is set, so the eight-skill cap and the random-hero lock see the
    // identity's full set of defaults.
    update_secondary_skills();
    // An empty biography makes the new identity's default the text and clears the customize box.
    init_biography(info, id, Korvane::MLString());
}

void Form_edit_object_hero::on_checkbox_monsters_customize_stateChanged(int state)
{
    for (int slot = 0; slot < Korvane::Object_hero::creature_slot_count; ++slot) {
        QComboBox* const creature = creature_slot(*ui, slot).creature;
        // Unchecking moves every creature combo to its first entry; each change of index runs that
        // slot's apply_rule through its own slot handler.
        if (state != Qt::Checked)
            creature->setCurrentIndex(0);
        creature->setEnabled(state == Qt::Checked);
    }
}

void Form_edit_object_hero::on_checkbox_biography_customize_stateChanged(int state)
{
    // Only editability changes; the text stays, and biography() reads the edit whatever this box
    // shows.
    ui->edit_biography->setReadOnly(state != Qt::Checked);
}



Form_edit_object_hero::Hero_info Form_edit_object_hero::hero_info(int identity) const
{
    Hero_info info;
    if (identity == Korvane::random_hero) {
        // The random hero has no entry in the view factory, so its portrait comes from the
        // application's resources and its name is fixed.
        info.pixmap = QPixmap(QStringLiteral(":/Images/Images/random_hero_portrait.png"));
        info.name = "<Random>";
    } else {
        // The race comes from the hero, since this dialog never changes the race.
        view_factory->get_hero_info(hero.race(), identity, &info);
    }
    return info;
}

// Used by update_primary_skills to reset each name when its bold state changes.
QString Form_edit_object_hero::primary_skill_name(int skill) const
{
    Korvane::World_object_view_factory_base::Primary_skill_info info;
    view_factory->get_primary_skill_info(Korvane::Primary_skill(skill), &info);
    return translated("Primary_skill_name", info.name);
}

QString Form_edit_object_hero::secondary_skill_name(int skill) const
{
    Korvane::World_object_view_factory_base::Secondary_skill_info info;
    view_factory->get_secondary_skill_info(Korvane::Secondary_skill(skill), &info);
    return translated("Secondary_skill_name", info.name);
}

// The race's free identities and the hero's own, each once and in order, then the
// random hero.
void Form_edit_object_hero::fill_identities()
{
    std::vector<int> ids;
    // Example: unlocked {5, 3} and identity 3 give {5, 3, 3}, sorted {3, 3, 5}, unique {3, 5},
    // then {3, 5, random}.
    game->hero_pool()->get_unlocked(hero.race(), &ids);
    if (hero.identity() != Korvane::random_hero)
        ids.push_back(hero.identity());
    ids.erase(std::remove(ids.begin(), ids.end(), Korvane::random_hero), ids.end());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids.push_back(Korvane::random_hero);
    for (int id : ids) {
        Hero_info const info = hero_info(id);
        ui->combobox_name->addItem(translated("Hero_name", info.name), id);
        // The first addItem already makes index 0 current; this moves the selection to the hero's
        // own entry, or to the last entry for a random hero. The name handler is not connected
        // yet, so nothing else changes.
        if (id == hero.identity()) {
            ui->label_portrait->setPixmap(info.pixmap);
            ui->combobox_name->setCurrentIndex(ui->combobox_name->count() - 1);
        }
    }
}

void Form_edit_object_hero::fill_creatures()
{
    std::vector<std::pair<QString, int>> const creatures = fill_creature_combo(*view_factory, false);
    bool customized = false;
    for (int slot = 0; slot < Korvane::Object_hero::creature_slot_count; ++slot) {
        int creature = -1;
        int count = 0;
        // A slot the hero leaves unset keeps -1 and 0, which shows as empty and does not count as
        // customized.
        hero.get_creature(slot, &creature, &count);
        creature_slot(*ui, slot).show(creatures, creature, count);
        customized = customized || count != 0;
    }
    ui->checkbox_monsters_customize->setChecked(customized);
    // setChecked emits nothing when the state does not change, so the handler is called directly
    // to set the creature combos either way.
    on_checkbox_monsters_customize_stateChanged(ui->checkbox_monsters_customize->checkState());
}

void Form_edit_object_hero::fill_primary_skills()
{
    // The rows follow Primary_skill order; only rows 2 to 7 have check boxes, and the school pairs
    // are (2, 3), (4, 5) and (6, 7).
    primary_rows = {
        {nullptr, ui->label_primary_skill_pixmap_1, ui->label_primary_skill_name_1, ui->spin_primary_skill_value_1},
        {nullptr, ui->label_primary_skill_pixmap_2, ui->label_primary_skill_name_2, ui->spin_primary_skill_value_2},
        {ui->checkbox_primary_skill_enabled_3, ui->label_primary_skill_pixmap_3, ui->label_primary_skill_name_3,
         ui->spin_primary_skill_value_3},
        {ui->checkbox_primary_skill_enabled_4, ui->label_primary_skill_pixmap_4, ui->label_primary_skill_name_4,
         ui->spin_primary_skill_value_4},
        {ui->checkbox_primary_skill_enabled_5, ui->label_primary_skill_pixmap_5, ui->label_primary_skill_name_5,
         ui->spin_primary_skill_value_5},
        {ui->checkbox_primary_skill_enabled_6, ui->label_primary_skill_pixmap_6, ui->label_primary_skill_name_6,
         ui->spin_primary_skill_value_6},
        {ui->checkbox_primary_skill_enabled_7, ui->label_primary_skill_pixmap_7, ui->label_primary_skill_name_7,
         ui->spin_primary_skill_value_7},
        {ui->checkbox_primary_skill_enabled_8, ui->label_primary_skill_pixmap_8, ui->label_primary_skill_name_8,
         ui->spin_primary_skill_value_8},
    };
    std::vector<QLabel*> names;
    for (std::size_t skill = 0; skill < primary_rows.size(); ++skill) {
        Skill_row const& row = primary_rows[skill];
        // The spell table does not exist yet for the school rule to run on.
        QSignalBlocker const quiet(row.enabled);
        Korvane::World_object_view_factory_base::Primary_skill_info info;
        view_factory->get_primary_skill_info(Korvane::Primary_skill(skill), &info);
        int value = 0;
        // A negative value means the school is off: -1 leaves the box unchecked and the spin box
        // at 0, and 4 checks the box and shows 4.
        hero.get_primary_skill(Korvane::Primary_skill(skill), &value);
        if (row.enabled)
            row.enabled->setChecked(value >= 0);
        row.picture->setPixmap(info.pixmap);
        static_cast<QSpinBox*>(row.value)->setValue(std::max(value, 0));
        // The picture and the name both open the details popup through eventFilter.
        row.picture->installEventFilter(this);
        row.name->installEventFilter(this);
        row.name->setText(bold_text(translated("Primary_skill_name", info.name)));
        names.push_back(row.name);
    }
    align_names(ui->tab_primary_skills, names);
}

void Form_edit_object_hero::fill_spells()
{
    QTableWidget* const table = ui->table_spells;
    table->viewport()->installEventFilter(this);
    table->setItemDelegate(new ItemDelegate(this, false, false));
    // One row per spell, with row index equal to the spell id; setItem passes each item's
    // ownership to the table.
    table->setRowCount(Korvane::spell_count);
    std::vector<Korvane::Spell> known;
    hero.get_spells(&known);
    for (int spell = 0; spell < Korvane::spell_count; ++spell) {
        Korvane::World_object_view_factory_base::Spell_info info;
        view_factory->get_spell_info(Korvane::Spell(spell), &info);
        auto* item = new QTableWidgetItem(QIcon(info.pixmap), translated("Spell_name", info.name));
        item->setData(Qt::UserRole, spell);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        bool const chosen = std::find(known.begin(), known.end(), Korvane::Spell(spell)) != known.end();
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        table->setItem(spell, 0, item);
    }
    // Runs once the table exists: it applies the school pairs and unchecks and disables the spells
    // of schools that are off, so a stored spell of a switched-off school is dropped.
    update_primary_skills();
}

void Form_edit_object_hero::fill_secondary_skills()
{
    // The rows follow Secondary_skill order, from 0 to 11.
    secondary_rows = {
        {ui->checkbox_secondary_skill_enabled_1, ui->label_secondary_skill_pixmap_1, ui->label_secondary_skill_name_1,
         ui->combobox_secondary_skill_level_1},
        {ui->checkbox_secondary_skill_enabled_2, ui->label_secondary_skill_pixmap_2, ui->label_secondary_skill_name_2,
         ui->combobox_secondary_skill_level_2},
        {ui->checkbox_secondary_skill_enabled_3, ui->label_secondary_skill_pixmap_3, ui->label_secondary_skill_name_3,
         ui->combobox_secondary_skill_level_3},
        {ui->checkbox_secondary_skill_enabled_4, ui->label_secondary_skill_pixmap_4, ui->label_secondary_skill_name_4,
         ui->combobox_secondary_skill_level_4},
        {ui->checkbox_secondary_skill_enabled_5, ui->label_secondary_skill_pixmap_5, ui->label_secondary_skill_name_5,
         ui->combobox_secondary_skill_level_5},
        {ui->checkbox_secondary_skill_enabled_6, ui->label_secondary_skill_pixmap_6, ui->label_secondary_skill_name_6,
         ui->combobox_secondary_skill_level_6},
        {ui->checkbox_secondary_skill_enabled_7, ui->label_secondary_skill_pixmap_7, ui->label_secondary_skill_name_7,
         ui->combobox_secondary_skill_level_7},
        {ui->checkbox_secondary_skill_enabled_8, ui->label_secondary_skill_pixmap_8, ui->label_secondary_skill_name_8,
         ui->combobox_secondary_skill_level_8},
        {ui->checkbox_secondary_skill_enabled_9, ui->label_secondary_skill_pixmap_9, ui->label_secondary_skill_name_9,
         ui->combobox_secondary_skill_level_9},
        {ui->checkbox_secondary_skill_enabled_10, ui->label_secondary_skill_pixmap_10, ui->label_secondary_skill_name_10,
         ui->combobox_secondary_skill_level_10},
        {ui->checkbox_secondary_skill_enabled_11, ui->label_secondary_skill_pixmap_11, ui->label_secondary_skill_name_11,
         ui->combobox_secondary_skill_level_11},
        {ui->checkbox_secondary_skill_enabled_12, ui->label_secondary_skill_pixmap_12, ui->label_secondary_skill_name_12,
         ui->combobox_secondary_skill_level_12},
    };
    Korvane::Object_hero::Secondary_skills known;
    hero.get_secondary_skills(&known);
    std::vector<QLabel*> names;
    for (std::size_t skill = 0; skill < secondary_rows.size(); ++skill) {
        Skill_row const& row = secondary_rows[skill];
        auto* const level = static_cast<QComboBox*>(row.value);
        // Without the blockers, a check or a level change would run update_secondary_skills while
        // later rows still have empty level combos.
        QSignalBlocker const quiet_box(row.enabled);
        QSignalBlocker const quiet_level(level);
        auto const pair = std::find_if(known.begin(), known.end(),
                                       [skill](auto const& p) { return std::size_t(p.first) == skill; });
        bool const has_skill = pair != known.end();
        Korvane::World_object_view_factory_base::Secondary_skill_info info;
        view_factory->get_secondary_skill_info(Korvane::Secondary_skill(skill), &info);
        row.enabled->setChecked(has_skill);
        row.picture->setPixmap(info.pixmap);
        for (int l = 0; l < secondary_skill_level_count; ++l) {
            Korvane::World_object_view_factory_base::Secondary_skill_level_info level_info;
            view_factory->get_secondary_skill_level_info(Korvane::Secondary_skill_level(l), &level_info);
            level->addItem(translated("Secondary_skill_level_name", level_info.name), l);
            // Selects the stored level, or the first level for a skill the hero lacks.
            if (has_skill ? l == int(pair->second) : l == 0)
                level->setCurrentIndex(l);
        }
        row.picture->installEventFilter(this);
        row.name->installEventFilter(this);
        row.name->setText(bold_text(translated("Secondary_skill_name", info.name)));
        names.push_back(row.name);
    }
    align_names(ui->tab_secondary_skills, names);
    // One pass after filling applies the cap and the random-hero lock and resets the levels of
    // unchecked rows.
    update_secondary_skills();
}

void Form_edit_object_hero::update_primary_skills()
{
    for (std::size_t skill = 0; skill < primary_rows.size(); ++skill) {
        Skill_row const& row = primary_rows[skill];
        QString const name = primary_skill_name(int(skill));
        // Attack and defence are always on, so they are only named, in bold.
        if (!row.enabled) {
            row.name->setText(bold_text(name));
            continue;
        }
        auto* const points = static_cast<QSpinBox*>(row.value);
        bool const on = row.enabled->isChecked();
        // skill ^ 1 gives the row's partner: 4 pairs with 5, and 7 with 6. If row 4 is checked and
        // row 5 is not, row 5's box, picture and name are disabled, so it cannot be turned on.
        bool const partner_on = primary_rows[skill ^ 1].enabled->isChecked();
        bool const free = on || !partner_on;
        row.name->setText(on ? bold_text(name) : name);
        row.enabled->setEnabled(free);
        row.picture->setEnabled(free);
        row.name->setEnabled(free);
        points->setEnabled(on);
        // A school that is switched off keeps no points.
        if (!on)
            points->setValue(0);
    }
    for (int spell = 0; spell < ui->table_spells->rowCount(); ++spell) {
        QTableWidgetItem* const item = ui->table_spells->item(spell, 0);
        // A spell follows its school's check box; enabling it again does not check it again.
        if (primary_rows[spell / spells_per_school + first_school_row].enabled->isChecked()) {
            item->setFlags(item->flags() | Qt::ItemIsEnabled);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setCheckState(Qt::Unchecked);
        }
    }
}

void Form_edit_object_hero::update_secondary_skills()
{
    // For a random hero every row ends up disabled with level 0, whatever its box holds.
    bool const random = identity() == Korvane::random_hero;
    long const checked = std::count_if(secondary_rows.begin(), secondary_rows.end(),
                                       [](Skill_row const& row) { return row.enabled->isChecked(); });
    for (std::size_t skill = 0; skill < secondary_rows.size(); ++skill) {
        Skill_row const& row = secondary_rows[skill];
        auto* const level = static_cast<QComboBox*>(row.value);
        bool const on = !random && row.enabled->isChecked();
        // With 7 rows checked all rows stay free; with 8 checked only the checked rows stay
        // usable, so the designer can uncheck them.
        bool const free = !random && (on || checked < max_secondary_skills);
        QString const name = secondary_skill_name(int(skill));
        row.name->setText(on ? bold_text(name) : name);
        row.enabled->setEnabled(free);
        row.picture->setEnabled(free);
        row.name->setEnabled(free);
        level->setEnabled(on);
        if (!on)
            level->setCurrentIndex(0);
    }
}

void Form_edit_object_hero::init_biography(Hero_info const& info, int identity, Korvane::MLString const& biography)
{
    // The old helper was built on the previous biography_text, so it is replaced on every call,
    // including the random case, which leaves none.
    delete biography_helper;
    biography_helper = nullptr;
    // A random hero gets an empty, locked biography, matching biography() returning an empty text
    // for it.
    if (identity == Korvane::random_hero) {
        ui->checkbox_biography_customize->setChecked(false);
        ui->checkbox_biography_customize->setEnabled(false);
        fill_plain_text(ui->edit_biography, QString());
        ui->edit_biography->setReadOnly(true);
        return;
    }
    // The current language comes from the Qt translation and is passed to translate_by_game_texts
    // with the other languages and the cache of game texts this dialog has read.
    default_biography.Clear();
    default_biography.SetString(current_language, translated("Hero_biography", info.biography));
    translate_by_game_texts(config, &game_texts, languages, &default_biography, current_language,
                            "Hero_biography");
    // Before the dialog is shown, showEvent makes this report; once it is visible, identity
    // changes report here.
    if (isVisible())
        report_unreadable_game_texts(this, &game_texts);
    biography_text = biography.IsEmpty() ? default_biography : biography;
    // A stored text equal to the default counts as not customized, so the box starts unchecked and
    // the edit read-only.
    bool const customized = biography_text != default_biography;
    ui->checkbox_biography_customize->setChecked(customized);
    ui->checkbox_biography_customize->setEnabled(true);
    fill_plain_text(ui->edit_biography, biography_text.GetString(current_language));
    ui->edit_biography->setReadOnly(!customized);
    // The helper gets the edit and the text it shows, so other languages can be shown beside it.
    biography_helper = new ShowTranslationsHelper(this, config, flag_icons, languages, current_language,
                                                  ui->edit_biography, biography_text);
}

void Form_edit_object_hero::show_details(QString const& title, QString const& name, QPixmap const& picture,
                                         QString const& description, QPoint const& global_position)
{
    // The popup is shown with this dialog as its owner, at the given screen position.
    details_popup->show(this, title, name, picture, description, global_position);
}

// Each creature handler passes its slot's zero-based index: monster_1 is slot 0 and monster_6 is
// slot 5.
void Form_edit_object_hero::on_combobox_monster_1_name_currentIndexChanged(int)
{
    creature_slot(*ui, 0).apply_rule();
}

void Form_edit_object_hero::on_combobox_monster_2_name_currentIndexChanged(int)
{
    creature_slot(*ui, 1).apply_rule();
}

void Form_edit_object_hero::on_combobox_monster_3_name_currentIndexChanged(int)
{
    creature_slot(*ui, 2).apply_rule();
}

void Form_edit_object_hero::on_combobox_monster_4_name_currentIndexChanged(int)
{
    creature_slot(*ui, 3).apply_rule();
}

void Form_edit_object_hero::on_combobox_monster_5_name_currentIndexChanged(int)
{
    creature_slot(*ui, 4).apply_rule();
}

void Form_edit_object_hero::on_combobox_monster_6_name_currentIndexChanged(int)
{
    creature_slot(*ui, 5).apply_rule();
}

// Only the school rows 3 to 8 in the form have handlers; attack and defence have no check box.
void Form_edit_object_hero::on_checkbox_primary_skill_enabled_3_stateChanged(int)
{
    update_primary_skills();
}

void Form_edit_object_hero::on_checkbox_primary_skill_enabled_4_stateChanged(int)
{
    update_primary_skills();
}

void Form_edit_object_hero::on_checkbox_primary_skill_enabled_5_stateChanged(int)
{
    update_primary_skills();
}

void Form_edit_object_hero::on_checkbox_primary_skill_enabled_6_stateChanged(int)
{
    update_primary_skills();
}

void Form_edit_object_hero::on_checkbox_primary_skill_enabled_7_stateChanged(int)
{
    update_primary_skills();
}

void Form_edit_object_hero::on_checkbox_primary_skill_enabled_8_stateChanged(int)
{
    update_primary_skills();
}

// Each of the twelve check boxes reruns the whole update, since one change can free or lock every
// other row.
void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_1_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_2_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_3_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_4_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_5_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_6_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_7_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_8_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_9_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_10_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_11_stateChanged(int)
{
    update_secondary_skills();
}

void Form_edit_object_hero::on_checkbox_secondary_skill_enabled_12_stateChanged(int)
{
    update_secondary_skills();
}

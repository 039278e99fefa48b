#pragma once

#include <editor/Src/Game_texts.h>

#include <engine/Model/MLString.h>
#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class Config;
class Flag_icons;
class Object_details_popup;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class ShowTranslationsHelper;

namespace Korvane {
class Game;
class Object_hero;
}

namespace Ui {
class Form_edit_object_hero;
}

// Everything of one hero unit but its race: owner, identity, army, primary skills,
// spells, secondary skills and the biography in the current language. It reads the
// hero and never writes to it; the main window applies the results to a copy.
class Form_edit_object_hero : public QDialog
{
    Q_OBJECT

public:
    // details_popup is the editor's one details popup, which the skill and spell names open.
    Form_edit_object_hero(QWidget* parent, Object_details_popup* details_popup, Korvane::Game const* game,
                          Korvane::World_object_view_factory_base const* view_factory,
                          Korvane::Object_hero const& hero, Config* config, Flag_icons* flag_icons,
                          int current_language, QActionGroup const* player_action_group,
                          std::vector<int> const& languages);
    ~Form_edit_object_hero() override;

    Korvane::Player player() const;
    // 250 for a random hero.
    int identity() const;
    // Six (creature, count) pairs, slot 1 first; -1 is an empty slot.
    std::vector<std::pair<int, int>> creatures() const;
    // Eight values; -1 for a school that is switched off.
    std::vector<int> primary_skills() const;
    // In ascending order.
    std::vector<Korvane::Spell> spells() const;
    std::vector<std::pair<Korvane::Secondary_skill, Korvane::Secondary_skill_level>> secondary_skills() const;
    // Empty when it equals the identity's default biography.
    Korvane::MLString biography() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Game text files that could not be read are reported over the shown dialog: a box
    // opened before it would stand apart from it.
    void showEvent(QShowEvent* event) override;

private slots:
    void on_checkbox_monsters_customize_stateChanged(int state);
    void on_combobox_monster_1_name_currentIndexChanged(int);
    void on_combobox_monster_2_name_currentIndexChanged(int);
    void on_combobox_monster_3_name_currentIndexChanged(int);
    void on_combobox_monster_4_name_currentIndexChanged(int);
    void on_combobox_monster_5_name_currentIndexChanged(int);
    void on_combobox_monster_6_name_currentIndexChanged(int);
    void on_checkbox_primary_skill_enabled_3_stateChanged(int);
    void on_checkbox_primary_skill_enabled_4_stateChanged(int);
    void on_checkbox_primary_skill_enabled_5_stateChanged(int);
    void on_checkbox_primary_skill_enabled_6_stateChanged(int);
    void on_checkbox_primary_skill_enabled_7_stateChanged(int);
    void on_checkbox_primary_skill_enabled_8_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_1_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_2_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_3_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_4_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_5_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_6_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_7_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_8_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_9_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_10_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_11_stateChanged(int);
    void on_checkbox_secondary_skill_enabled_12_stateChanged(int);
    void on_checkbox_biography_customize_stateChanged(int state);

private:
    // One skill row: the check box (none for attack and defence), the picture, the
    // name and the value, a spin box of points or a combo box of levels.
    struct Skill_row {
        QCheckBox* enabled;
        QLabel* picture;
        QLabel* name;
        QWidget* value;
    };
    using Hero_info = Korvane::World_object_view_factory_base::Hero_info;

    // Connected by hand once the form is filled, and so kept out of the slots that
    // the form connects by name.
    void on_combobox_name_current_index_changed();

    Hero_info hero_info(int identity) const;
    void apply_identity();
    QString primary_skill_name(int skill) const;
    QString secondary_skill_name(int skill) const;

    void fill_identities();
    void fill_creatures();
    void fill_primary_skills();
    void fill_spells();
    void fill_secondary_skills();
    // Only one school of a pair can be on; a school that is off keeps no spells.
    void update_primary_skills();
    // At most eight secondary skills, none for a random hero.
    void update_secondary_skills();
    void init_biography(Hero_info const& info, int identity, Korvane::MLString const& biography);
    void show_details(QString const& title, QString const& name, QPixmap const& picture,
                      QString const& description, QPoint const& global_position);

    std::unique_ptr<Ui::Form_edit_object_hero> const ui;
    // The one details popup of the editor.
    Object_details_popup* const details_popup;
    Korvane::Game const* const game;
    Korvane::World_object_view_factory_base const* const view_factory;
    Korvane::Object_hero const& hero;
    Config* const config;
    Flag_icons* const flag_icons;
    std::vector<int> const languages;
    int const current_language;
    std::vector<Skill_row> primary_rows;
    std::vector<Skill_row> secondary_rows;
    // The hero's biography, or the identity's default when it has none.
    Korvane::MLString biography_text;
    // The identity's biography in every language of the map.
    Korvane::MLString default_biography;
    // The game texts this edit has read, kept for the identities chosen after.
    Game_text_cache game_texts;
    ShowTranslationsHelper* biography_helper = nullptr;
};

#pragma once

#include <engine/Model/MLString.h>
#include <engine/Model/Model_types.h>

#include <QDialog>

#include <memory>
#include <string>
#include <tuple>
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

namespace Korvane {
class Game;
class Object_town;
class World_object_view_factory_base;
}

namespace Ui {
class Form_edit_object_town;
}

// The owner, the name in the current language, the garrison and the buildings of
// one town. It reads the town and never writes to it; the main window applies the
// results to a copy.
class Form_edit_object_town : public QDialog
{
    Q_OBJECT

public:
    // details_popup is the editor's one details popup, which the building names open.
    Form_edit_object_town(QWidget* parent, Object_details_popup* details_popup, Korvane::Game const* game,
                          Korvane::World_object_view_factory_base const* view_factory,
                          Korvane::Object_town const* town, Config* config, Flag_icons* flag_icons,
                          std::vector<int> const& languages, int current_language,
                          QActionGroup const* player_action_group);
    ~Form_edit_object_town() override;

    Korvane::Player player() const;
    // The stored name with the current language's text replaced by the field's.
    Korvane::MLString name() const;
    // Six (creature, count) pairs, slot 0 first; -1 is an empty slot.
    std::vector<std::pair<int, int>> garrison() const;
    // (name, enabled, built) for every building of the town, in its order.
    std::vector<std::tuple<std::string, bool, bool>> buildings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_edit_name_textEdited(QString const& text);
    void on_combobox_monster_1_name_currentIndexChanged(int);
    void on_combobox_monster_2_name_currentIndexChanged(int);
    void on_combobox_monster_3_name_currentIndexChanged(int);
    void on_combobox_monster_4_name_currentIndexChanged(int);
    void on_combobox_monster_5_name_currentIndexChanged(int);
    void on_combobox_monster_6_name_currentIndexChanged(int);
    void on_checkbox_building_enabled_1_stateChanged(int);
    void on_checkbox_building_enabled_2_stateChanged(int);
    void on_checkbox_building_enabled_3_stateChanged(int);
    void on_checkbox_building_enabled_4_stateChanged(int);
    void on_checkbox_building_enabled_5_stateChanged(int);
    void on_checkbox_building_enabled_6_stateChanged(int);
    void on_checkbox_building_enabled_7_stateChanged(int);
    void on_checkbox_building_enabled_8_stateChanged(int);
    void on_checkbox_building_enabled_9_stateChanged(int);
    void on_checkbox_building_enabled_10_stateChanged(int);
    void on_checkbox_building_enabled_11_stateChanged(int);
    void on_checkbox_building_enabled_12_stateChanged(int);
    void on_checkbox_building_built_1_stateChanged(int);
    void on_checkbox_building_built_2_stateChanged(int);
    void on_checkbox_building_built_3_stateChanged(int);
    void on_checkbox_building_built_4_stateChanged(int);
    void on_checkbox_building_built_5_stateChanged(int);
    void on_checkbox_building_built_6_stateChanged(int);
    void on_checkbox_building_built_7_stateChanged(int);
    void on_checkbox_building_built_8_stateChanged(int);
    void on_checkbox_building_built_9_stateChanged(int);
    void on_checkbox_building_built_10_stateChanged(int);
    void on_checkbox_building_built_11_stateChanged(int);
    void on_checkbox_building_built_12_stateChanged(int);

private:
    struct Building_row {
        QLabel* name_label;
        QCheckBox* enabled;
        QCheckBox* built;
    };

    std::vector<std::string> building_names() const;
    // Built only where enabled; built names in bold, names of disabled buildings greyed.
    void update_buildings();

    std::unique_ptr<Ui::Form_edit_object_town> const ui;
    // The one details popup of the editor.
    Object_details_popup* const details_popup;
    Korvane::World_object_view_factory_base const* const view_factory;
    Korvane::Object_town const* const town;
    int const current_language;
    // The names that the typed name must not take: the other towns' names in the
    // current language, the edited town's own name left out.
    std::vector<QString> other_town_names;
    std::vector<Building_row> building_rows;
};

#pragma once

#include <engine/Model/Hero_event.h>

#include <QDialog>

#include <memory>
#include <vector>

class Config;
class Flag_icons;
class QComboBox;
class QSpinBox;
struct Amount_row;

namespace Korvane {
class Object_event;
class World_object_view_factory_base;
}

namespace Ui {
class Form_edit_object_event;
}

// What an event object fires: its message in the editor's current language, who
// may trigger it, its guardians and what it gives or takes.
class Form_edit_object_event : public QDialog
{
    Q_OBJECT

public:
    // Everything given by pointer must outlive the dialog; the catalogue must hold
    // every creature view.
    Form_edit_object_event(QWidget* parent, Korvane::World_object_view_factory_base const* view_factory,
                           Korvane::Object_event const* object, Config* config, Flag_icons* flag_icons,
                           std::vector<int> const& languages, int current_language);
    ~Form_edit_object_event() override;

    // A new event made of the widgets; of the object's event only the message texts
    // of the other languages remain.
    Korvane::Hero_event get_event() const;

private slots:
    void on_combobox_monster_1_name_currentIndexChanged(int);
    void on_combobox_monster_2_name_currentIndexChanged(int);
    void on_combobox_monster_3_name_currentIndexChanged(int);
    void on_combobox_monster_4_name_currentIndexChanged(int);
    void on_combobox_monster_5_name_currentIndexChanged(int);
    void on_combobox_monster_6_name_currentIndexChanged(int);

private:
    Amount_row spell_points_row() const;

    std::unique_ptr<Ui::Form_edit_object_event> const ui;
    Korvane::World_object_view_factory_base const* view_factory;
    Korvane::Object_event const* object;
    Config* config;
    Flag_icons* flag_icons;
    std::vector<int> const languages;
    int const current_language;
};

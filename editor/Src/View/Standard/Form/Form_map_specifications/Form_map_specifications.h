#pragma once

#include <engine/Model/MLString.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Model_types.h>

#include <QDialog>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class Config;
class Flag_icons;
class QActionGroup;
class QButtonGroup;
class QListWidgetItem;

namespace Ui {
class Form_map_specifications;
}

// The map's name and description in the editor's current language, its difficulty,
// the playability of every player with a hero or a town, and the timed events in
// day order. Works on copies: the caller reads the results once it was accepted.
class Form_map_specifications : public QDialog
{
    Q_OBJECT

public:
    // The map file counts the timed events in one byte.
    static constexpr int max_events = 255;

    // Everything given by pointer must outlive the dialog.
    Form_map_specifications(QWidget* parent, Korvane::Map_specifications const* specs, Config* config,
                            Flag_icons* flag_icons, std::vector<int> const& ls, int language,
                            QActionGroup const* player_action_group);
    ~Form_map_specifications() override;

    // The map's texts with the current language's entry from the field, also when
    // that is empty.
    Korvane::MLString name() const;
    Korvane::MLString description() const;
    Korvane::Map_specifications::Difficulty difficulty() const;
    // Appends one pair per listed player, in ascending player order.
    void playabilities(std::vector<std::pair<Korvane::Player, Korvane::Playability>>* out) const;
    std::vector<Korvane::Map_event> const& events() const;

private slots:
    void update_player_specs();
    void on_list_events_itemSelectionChanged();
    void on_list_events_itemActivated(QListWidgetItem* item);
    void on_button_add_event_clicked();
    void on_button_edit_event_clicked();
    void on_button_remove_event_clicked();
    void on_button_remove_all_events_clicked();
    void on_button_move_event_up_clicked();
    void on_button_move_event_down_clicked();

private:
    // Connected by the constructor: no widget bears the name, so it is no slot that
    // the form would look for by name (and warn about, finding none).
    void on_button_group_playability_clicked();
    void fill_players(QActionGroup const* player_action_group);
    // Row -1 selects nothing.
    void update_events_list(int row);
    int selected_event_row() const;
    // Row -1 adds a new event.
    void edit_event(int row);
    void swap_events(int row, int other);
    bool same_day(int row, int other) const;

    std::unique_ptr<Ui::Form_map_specifications> const ui;
    Korvane::Map_specifications const* specs;
    Config* config;
    Flag_icons* flag_icons;
    std::vector<int> const ls;
    int const language;
    QButtonGroup* const difficulty_group;
    QButtonGroup* const playability_group;
    std::map<Korvane::Player, Korvane::Playability> player_playabilities;
    std::vector<Korvane::Map_event> event_list;
};

#pragma once

#include <engine/Model/Map_event.h>

#include <QDialog>

#include <memory>
#include <vector>

class Config;
class Flag_icons;
class QButtonGroup;

namespace Ui {
class Form_edit_map_event;
}

// One timed map event: its name and message in the editor's current language, the
// players it applies to, its days and the resources it gives or takes. The event
// shown is never changed.
class Form_edit_map_event : public QDialog
{
    Q_OBJECT

public:
    // Everything given by pointer must outlive the dialog.
    Form_edit_map_event(QWidget* parent, Korvane::Map_event const* event, Config* config,
                        Flag_icons* flag_icons, std::vector<int> const& languages, int current_language);
    ~Form_edit_map_event() override;

    // A new event made of the widgets; of the event shown only the texts of the
    // other languages remain.
    Korvane::Map_event get_event() const;

private slots:
    void on_edit_name_textEdited(QString const& text);

private:
    void fill_periods();

    std::unique_ptr<Ui::Form_edit_map_event> const ui;
    Korvane::Map_event const* event;
    Config* config;
    Flag_icons* flag_icons;
    std::vector<int> const languages;
    int const current_language;
    QButtonGroup* const playability_group;
};

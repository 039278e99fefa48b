#pragma once

#include <engine/Model/MLString.h>

#include <QDialog>

#include <memory>
#include <vector>

class Config;
class Flag_icons;

namespace Ui {
class Form_translation;
}

// The read-only window beside a map-text field: what the field holds now in the
// editor's language, and under it the stored text of every language of the map, each
// beside its flag. Map texts show as plain text, whatever markup they hold.
class Form_translation : public QDialog
{
    Q_OBJECT

public:
    // languages: the map's language list, which holds current_language. A text that
    // differs from the stored one of the current language marks the title with "*".
    Form_translation(Config const* config, Flag_icons* flag_icons, QWidget* parent,
                     std::vector<int> const& languages, int current_language,
                     QString const& current_text, Korvane::MLString const& text);
    ~Form_translation() override;

private:
    void add_translation_row(class QGridLayout* grid, int row, QString const& country_code,
                             QString const& text);

    std::unique_ptr<Ui::Form_translation> const ui;
    Flag_icons* const flag_icons_;
};

#pragma once

#include <engine/Model/MLString.h>

#include <QDialog>

#include <memory>
#include <vector>

class Config;
class Flag_icons;

namespace Korvane {
class Object_sign;
}

namespace Ui {
class Form_edit_object_sign;
}

// A sign's message in the editor's current language; the other languages pass
// through unchanged.
class Form_edit_object_sign : public QDialog
{
    Q_OBJECT

public:
    // The sign, settings and flag icons must outlive the dialog.
    Form_edit_object_sign(QWidget* parent, Korvane::Object_sign const* object, Config* config,
                          Flag_icons* flag_icons, std::vector<int> const& languages,
                          int current_language);
    ~Form_edit_object_sign() override;

    // The sign's message with the field's text in the current language, also when
    // that text is empty.
    Korvane::MLString message() const;

private:
    std::unique_ptr<Ui::Form_edit_object_sign> const ui;
    Korvane::Object_sign const* object;
    Config* config;
    Flag_icons* flag_icons;
    std::vector<int> const languages;
    int const current_language;
};

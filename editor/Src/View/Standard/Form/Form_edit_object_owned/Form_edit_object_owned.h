#pragma once

#include <engine/Model/Model_types.h>

#include <QDialog>

#include <memory>

class QActionGroup;

namespace Korvane {
class Object_owned;
}

namespace Ui {
class Form_edit_object_owned;
}

// An ownable site's owner: one of the players of the main window's player group, or none.
class Form_edit_object_owned : public QDialog
{
    Q_OBJECT

public:
    // The object is read during construction only.
    Form_edit_object_owned(QWidget* parent, Korvane::Object_owned const& object, QActionGroup const* player_action_group);
    ~Form_edit_object_owned() override;

    Korvane::Player player() const;

private:
    std::unique_ptr<Ui::Form_edit_object_owned> const ui;
};

#pragma once

#include <engine/Model/Model_types.h>

#include <QDialog>

#include <memory>

class QActionGroup;

namespace Korvane {
class Object_lighthouse;
}

namespace Ui {
class Form_edit_object_lighthouse;
}

// A lighthouse's owner: one of the players of the main window's player group, or none.
class Form_edit_object_lighthouse : public QDialog
{
    Q_OBJECT

public:
    // The object is read during construction only.
    Form_edit_object_lighthouse(QWidget* parent, Korvane::Object_lighthouse const& object, QActionGroup const* player_action_group);
    ~Form_edit_object_lighthouse() override;

    Korvane::Player player() const;

private:
    std::unique_ptr<Ui::Form_edit_object_lighthouse> const ui;
};

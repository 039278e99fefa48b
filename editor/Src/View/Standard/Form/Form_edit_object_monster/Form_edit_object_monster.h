#pragma once

#include <engine/Model/Model_types.h>

#include <QDialog>

#include <memory>

namespace Korvane {
class Object_monster;
}

namespace Ui {
class Form_edit_object_monster;
}

// The quantity, disposition and flight of one monster on the map. It reads the
// monster once and never writes to it; the main window applies the results.
class Form_edit_object_monster : public QDialog
{
    Q_OBJECT

public:
    Form_edit_object_monster(QWidget* parent, Korvane::Object_monster const& monster);
    ~Form_edit_object_monster() override;

    // 0 for a random number of creatures, else the custom count.
    int quantity() const;
    Korvane::Disposition disposition() const;
    bool never_flees() const;

private slots:
    void on_button_random_quantity_clicked();
    void on_button_custom_quantity_clicked();

private:
    void set_random_quantity();
    void set_custom_quantity(int quantity);

    std::unique_ptr<Ui::Form_edit_object_monster> const ui;
};

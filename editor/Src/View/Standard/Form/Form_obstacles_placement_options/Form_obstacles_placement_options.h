#pragma once

#include <editor/Src/Obstacles_placement_options.h>

#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QDialog>

#include <memory>

class QButtonGroup;

namespace Ui {
class Form_obstacles_placement_options;
}

// Chooses the obstacle groups that automatic placement prefers and its density. Groups
// are listed by their translated names.
class Form_obstacles_placement_options : public QDialog
{
    Q_OBJECT

public:
    Form_obstacles_placement_options(QWidget* parent,
                                     Korvane::World_object_view_factory_base::Obstacles const& obstacles,
                                     Obstacles_placement_options const& options);
    ~Form_obstacles_placement_options() override;

    // The checked groups in table order and the chosen density.
    Obstacles_placement_options options() const;

public slots:
    void update_ui();

private:
    std::unique_ptr<Ui::Form_obstacles_placement_options> const ui;
    QButtonGroup* const density_group;
};

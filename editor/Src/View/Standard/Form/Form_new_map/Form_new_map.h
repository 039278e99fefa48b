#pragma once

#include <QDialog>

#include <memory>

class QButtonGroup;

namespace Ui {
class Form_new_map;
}

// Asks for the side of a new square map.
class Form_new_map : public QDialog
{
    Q_OBJECT

public:
    explicit Form_new_map(QWidget* parent);
    ~Form_new_map() override;

    // The checked button's id is the chosen side in tiles: 32, 48, 64 or 96.
    QButtonGroup* size_group() const { return size_group_; }

private:
    std::unique_ptr<Ui::Form_new_map> const ui;
    QButtonGroup* const size_group_;
};

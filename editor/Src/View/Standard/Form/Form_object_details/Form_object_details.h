#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

namespace Ui {
class Form_object_details;
}

// The read-only picture, name and description of a thing, shown while the right
// button is held on it.
class Form_object_details : public QDialog
{
    Q_OBJECT

public:
    Form_object_details(QWidget* parent, QString const& title, QString const& name, QPixmap const& picture,
                        QString const& description);
    ~Form_object_details() override;

    std::unique_ptr<Ui::Form_object_details> const ui;
};

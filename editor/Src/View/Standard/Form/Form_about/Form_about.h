#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form_about;
}

// Names the program, its versions and the makers of its pictures.
class Form_about : public QDialog
{
    Q_OBJECT

public:
    Form_about(QWidget* parent, QString const& editor_version);
    ~Form_about() override;

private:
    std::unique_ptr<Ui::Form_about> const ui;
};

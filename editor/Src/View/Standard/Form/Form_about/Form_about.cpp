/*
 * Builds the about dialog from its designer form and writes the version passed in into its version
 * label.
 */
#include <editor/Src/View/Standard/Form/Form_about/Form_about.h>

#include "ui_Form_about.h"

Form_about::Form_about(QWidget* parent, QString const& editor_version)
    : QDialog(parent), ui(std::make_unique<Ui::Form_about>())
{
    ui->setupUi(this);
    ui->label_editor_version->setText(editor_version);
}

Form_about::~Form_about() = default;

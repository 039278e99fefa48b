/*
 * Fills the details dialog once from the caller's title, name, picture and description; nothing is
 * kept beyond the widgets.
 */
#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>

#include "ui_Form_object_details.h"

#include <tovrik_qt/RichTextBuilder.h>

Form_object_details::Form_object_details(QWidget* parent, QString const& title, QString const& name,
                                         QPixmap const& picture, QString const& description)
    : QDialog(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::Form_object_details>())
{
    ui->setupUi(this);
    setWindowTitle(title);
    Tovrik::Qt::RichTextBuilder text;
    // The name becomes rich text at 10 points and weight 75, so its look comes from the builder
    // and not from the label's own font.
    text.insert(name, Tovrik::Qt::RichTextFormat().point_size(10).weight(75));
    ui->label_name->setText(text.text());
    ui->label_pixmap->setPixmap(picture);
    // A catalogue description may be written in rich text.
    ui->edit_description->setText(description);
}

Form_object_details::~Form_object_details() = default;

/*
 * Dialog that edits a sign's message in one language. The constructor puts the current language's
 * text into a plain-text field and attaches a translations helper to that field. message() rereads
 * the sign's stored message when called and replaces only the current language's entry with the
 * field's text.
 */
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>

#include "ui_Form_edit_object_sign.h"

#include <editor/Src/View/Standard/Plain_text_field.h>
#include <editor/Src/View/Standard/Form/Form_translation/ShowTranslationsHelper.h>

#include <engine/Model/Object_sign.h>

Form_edit_object_sign::Form_edit_object_sign(QWidget* parent, Korvane::Object_sign const* object,
                                             Config* config, Flag_icons* flag_icons,
                                             std::vector<int> const& languages, int current_language)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Form_edit_object_sign>())
    , object(object)
    , config(config)
    , flag_icons(flag_icons)
    , languages(languages)
    , current_language(current_language)
{
    ui->setupUi(this);
    Korvane::MLString const text = object->message();
    fill_plain_text(ui->edit_message, text.GetString(current_language));
    // Attached once the field holds the current language's text; it is given the stored message
    // with all its languages.
    new ShowTranslationsHelper(this, config, flag_icons, languages, current_language, ui->edit_message, text);
}

Form_edit_object_sign::~Form_edit_object_sign() = default;

Korvane::MLString Form_edit_object_sign::message() const
{
    // The sign is read again here, not during construction, so the pointer must still be valid
    // when the result is collected.
    return Korvane::SetStringCopy(object->message(), current_language, read_plain_text(ui->edit_message));
}

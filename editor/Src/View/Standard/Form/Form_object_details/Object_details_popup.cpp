/*
 * Keeps at most one details dialog alive: each show deletes the previous dialog before creating
 * the next, and hide deletes it rather than only hiding it.
 */
#include <editor/Src/View/Standard/Form/Form_object_details/Object_details_popup.h>

#include <editor/Src/View/Standard/Form/Form_object_details/Form_object_details.h>
#include <editor/Src/View/Standard/Popup_placement.h>

Object_details_popup::~Object_details_popup()
{
    // Deletes a popup still open, so it cannot outlive the holder that owns it.
    hide();
}

void Object_details_popup::show(QWidget* parent, QString const& title, QString const& name, QPixmap const& picture,
                                QString const& description, QPoint const& global_position)
{
    hide();
    popup_ = new Form_object_details(parent, title, name, picture, description);
    show_popup_at(popup_, global_position);
}

Form_object_details* Object_details_popup::popup() const
{
    return popup_;
}

void Object_details_popup::hide()
{
    // The QPointer is already null if the parent deleted the popup first, and deleting null does
    // nothing; the reset makes popup() report none.
    delete popup_.data();
    popup_ = nullptr;
}

#pragma once

#include <QPointer>

class Form_object_details;
class QPixmap;
class QPoint;
class QString;
class QWidget;

// The one details popup that every opener shares (objects on the map and in the
// palette, the hero dialog's skills and spells, the town dialog's buildings): a right
// press opens it, the release closes it. A new popup closes the one still open, and a
// popup dies with its parent if that goes first.
class Object_details_popup
{
public:
    Object_details_popup() = default;
    ~Object_details_popup();
    Object_details_popup(Object_details_popup const&) = delete;
    Object_details_popup& operator=(Object_details_popup const&) = delete;

    // Centred on the global position, inside the screen, not modal.
    void show(QWidget* parent, QString const& title, QString const& name, QPixmap const& picture,
              QString const& description, QPoint const& global_position);
    void hide();
    // The open popup; none between a release and the next press.
    Form_object_details* popup() const;

private:
    QPointer<Form_object_details> popup_;
};

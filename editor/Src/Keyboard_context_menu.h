#pragma once

#include <QObject>

// Shift+F10 asks the widget that has the focus for its context menu, as the Menu key
// does. Designers used to it on other desktops press it, but Qt under X11 turns only
// the Menu key into a keyboard request.
class Keyboard_context_menu : public QObject
{
    Q_OBJECT

public:
    // Watches the whole application for as long as it lives.
    explicit Keyboard_context_menu(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

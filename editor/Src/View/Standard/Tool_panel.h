#pragma once

#include <QDialog>

class QKeyEvent;

// A page of the main window's tool stack. It is a dialog by its form only: Escape,
// which a designer presses to give up a drag or close a popup, must not reject it
// and leave the stack empty, so the key goes on to the window instead.
class Tool_panel : public QDialog
{
    Q_OBJECT

public:
    explicit Tool_panel(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

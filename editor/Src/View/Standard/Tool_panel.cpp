/*
 * Keeps Escape from closing the panel: the cancel key is ignored, so it goes on to the parent
 * window.
 */
#include <editor/Src/View/Standard/Tool_panel.h>

#include <QKeyEvent>

Tool_panel::Tool_panel(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
}

void Tool_panel::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

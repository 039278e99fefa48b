#pragma once

#include <QGraphicsSceneDragDropEvent>

// A scene drag event's acceptProposedAction only sets the drop action; the view then
// refuses the drag unless the event is accepted as well. The window's own drag handler
// runs first and may have marked the event not accepted, so whoever takes the drag
// accepts both.
inline void accept_proposed_action(QGraphicsSceneDragDropEvent* event)
{
    event->acceptProposedAction();
    event->accept();
}

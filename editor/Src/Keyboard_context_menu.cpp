#include <editor/Src/Keyboard_context_menu.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool is_shift_f10(QEvent const* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto const* key = static_cast<QKeyEvent const*>(event);
    return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

}

Keyboard_context_menu::Keyboard_context_menu(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// The request goes where Qt sends the Menu key's: to the focus widget, at its text
// cursor, passed on to its parents when it has no menu. An open popup keeps its keys.
bool Keyboard_context_menu::eventFilter(QObject* watched, QEvent* event)
{
    if (!is_shift_f10(event) || QApplication::activePopupWidget())
        return QObject::eventFilter(watched, event);
    QWidget* const focus = QApplication::focusWidget();
    if (!focus || !focus->isEnabled() || watched != focus)
        return QObject::eventFilter(watched, event);
    QPoint const position = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, position, focus->mapToGlobal(position),
                              static_cast<QKeyEvent const*>(event)->modifiers());
    QApplication::sendEvent(focus, &request);
    return true;
}

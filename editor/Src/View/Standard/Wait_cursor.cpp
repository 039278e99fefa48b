/*
 * Pushes the wait cursor on construction and pops it on destruction.
 */
#include <editor/Src/View/Standard/Wait_cursor.h>

#include <QCursor>
#include <QGuiApplication>

Wait_cursor::Wait_cursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Wait_cursor::~Wait_cursor()
{
    QGuiApplication::restoreOverrideCursor();
}

/*
 * The helpers drive a QLineEdit or QTextEdit by sending events through QApplication::sendEvent, so
 * the widget's own handlers decide what text results. Any widget that is not a QLineEdit is taken
 * to be a QTextEdit.
 */
#pragma once

// Text that arrives in a line or text edit as a designer's keyboard, clipboard, mouse
// and input method bring it, through the widget's own event handling.

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

namespace Editor_test {

inline bool is_one_line(QWidget const* field)
{
    return qobject_cast<QLineEdit const*>(field) != nullptr;
}

inline void go_to_end(QWidget* field)
{
    // The static_cast is only valid for a QTextEdit, so only these two kinds of field may be
    // passed.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->end(false);
    else
        static_cast<QTextEdit*>(field)->moveCursor(QTextCursor::End);
}

inline void select_all(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
    else
        static_cast<QTextEdit*>(field)->selectAll();
}

inline void press(QWidget* field, int key, Qt::KeyboardModifiers modifiers, QString const& text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &event);
}

inline void type(QWidget* field, QString const& text)
{
    // Key_unknown with text makes the widget insert the text as typed characters, not as a command
    // key.
    press(field, Qt::Key_unknown, Qt::NoModifier, text);
}

inline std::unique_ptr<QMimeData> mime_data(QString const& text, QString const& html = QString())
{
    auto data = std::make_unique<QMimeData>();
    // A null string leaves that format unset, so mime_data(text) carries no HTML; an empty but
    // non-null string is still set.
    if (!text.isNull())
        data->setText(text);
    if (!html.isNull())
        data->setHtml(html);
    return data;
}

// Ctrl+V, as the designer pastes.
inline void paste(QWidget* field, std::unique_ptr<QMimeData> data)
{
    // The clipboard takes ownership of the data, hence release.
    QApplication::clipboard()->setMimeData(data.release());
    press(field, Qt::Key_V, Qt::ControlModifier);
}

// A text edit takes drops through its viewport.
inline void drop(QWidget* field, std::unique_ptr<QMimeData> const& data)
{
    auto* const text_edit = qobject_cast<QTextEdit*>(field);
    QWidget* const target = text_edit ? text_edit->viewport() : field;
    // Enter and drop both come at (2, 2), a point inside the target.
    QPoint const at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

inline void commit_from_input_method(QWidget* field, QString const& text)
{
    QInputMethodEvent event;
    // The commit string is inserted as if an input method had finished composing it.
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

}

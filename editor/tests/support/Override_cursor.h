#pragma once

// The cursor that the program puts over all its windows while it works, as the tests
// see it during the work, after it and when a message is shown.

#include <editor/Src/Message_reporter.h>

#include <QCursor>
#include <QGuiApplication>

#include <optional>
#include <vector>

namespace Editor_test {

// The shape of the cursor put over every window, if one is put.
inline std::optional<Qt::CursorShape> override_cursor_shape()
{
    QCursor const* const cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional<Qt::CursorShape>(cursor->shape()) : std::nullopt;
}

// Notes that cursor at every message while it lives, and hands the message on to the
// reporter it found.
class Cursor_at_messages {
public:
    Cursor_at_messages()
        : previous_(set_message_reporter([this](QWidget* parent, QString const& message, Message_kind kind) {
            shapes.push_back(override_cursor_shape());
            previous_(parent, message, kind);
        }))
    {
    }
    ~Cursor_at_messages() { set_message_reporter(previous_); }
    Cursor_at_messages(Cursor_at_messages const&) = delete;
    Cursor_at_messages& operator=(Cursor_at_messages const&) = delete;

    std::vector<std::optional<Qt::CursorShape>> shapes;

private:
    Message_reporter previous_;
};

}

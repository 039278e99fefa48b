#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

// The box a message comes in: a failure that lost the user's work or request is
// critical, a notice that asks nothing of the user is information.
enum class Message_kind { warning, critical, information };

// Every message the editor shows passes here, so that tests can replace the message
// box with a recorder.
using Message_reporter = std::function<void(QWidget* parent, QString const& message, Message_kind kind)>;

// Returns the reporter that was in place.
Message_reporter set_message_reporter(Message_reporter reporter);
// A reporter that has no use for the kind.
Message_reporter set_message_reporter(std::function<void(QWidget* parent, QString const& message)> reporter);
// The default reporter writes the message to stderr and, once the Qt application
// exists, shows it in a message box of its kind over parent that does not wait for
// the user; a box that stays within its screen, with a long list in its details
// (Message_box).
void report_message(QWidget* parent, QString const& message, Message_kind kind = Message_kind::warning);

// The text of the exception being handled; call only inside a catch block. A file
// error reads "<file>: <reason>".
QString current_exception_text();
// The text, as above, of the exception nested in error.
QString nested_exception_text(std::exception const& error);

// Runs work; an exception it raises becomes a message over parent. Slots, event
// handlers and filters run their work through it, so that nothing crosses into Qt.
template <typename Work>
bool run_reporting(QWidget* parent, Work const& work)
{
    try {
        work();
        return true;
    } catch (...) {
        report_message(parent, current_exception_text());
        return false;
    }
}

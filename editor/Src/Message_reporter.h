#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message the editor shows about a failure passes here, so that tests can
// replace the message box with a recorder.
using Message_reporter = std::function<void(QWidget* parent, QString const& message)>;

// Returns the reporter that was in place.
Message_reporter set_message_reporter(Message_reporter reporter);
// The default reporter writes the message to stderr and shows it in a message box
// over parent that does not wait for the user; without a parent (the program cannot
// start) the box waits, except on a platform without a screen.
void report_message(QWidget* parent, QString const& message);

// The text of the exception being handled; call only inside a catch block.
QString current_exception_text();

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

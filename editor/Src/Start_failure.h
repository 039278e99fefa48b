#pragma once

#include <QString>

// A start that cannot go on ends here. The message goes to standard error and, when the
// program has a screen, into a critical message box that waits for the user: started
// from a desktop, nobody reads standard error. The settings are read before the Qt
// application exists, so one is made for the box when there is none yet; should its
// screen not open, the process ends there with exit_code, the message printed.
void report_start_failure(int& argc, char** argv, QString const& message, int exit_code);

// While it lives, Qt's end of a process whose screen it cannot open (a fatal message,
// then an abort that leaves a core behind) becomes an exit with exit_code: without a
// screen the editor cannot go on, and Qt has printed the reason already.
class Exit_without_screen
{
public:
    explicit Exit_without_screen(int exit_code);
    ~Exit_without_screen();

    Exit_without_screen(Exit_without_screen const&) = delete;
    Exit_without_screen& operator=(Exit_without_screen const&) = delete;
};

#pragma once

// Real input under a virtual X server of the test's own: the server is started on a
// free display, and xdotool presses keys and buttons through the XTest extension, as
// a designer's keyboard and mouse would.

#include <editor/tests/support/Child_environment.h>
#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace Editor_test {

// Fails the test when a program the X tests need is missing.
inline void require_x_tools()
{
    for (char const* tool : {"Xvfb", "xdotool"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
            << tool << " is missing: tools/install-deps.sh installs it";
}

struct Xdotool_run {
    int exit_code = -1;
    // What it printed, such as the windows it found.
    QString out;
    QString err;
};

// Runs xdotool with the arguments and waits until it has handed them to the X server,
// or, with --sync, until the server has done what they ask.
inline Xdotool_run run_xdotool(QStringList const& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    bool const ended = korvane_test::wait_for_end(process);
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

inline void xdotool(QStringList const& arguments)
{
    Xdotool_run const run = run_xdotool(arguments);
    EXPECT_EQ(0, run.exit_code) << run.err.toStdString();
}

inline void move_pointer(QPoint const& to)
{
    xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
}

// A screen of 1280 x 1024 pixels on the first free display, for as long as the object
// lives. Programs started with its environment, xdotool among them, use it.
class Virtual_x_server {
public:
    Virtual_x_server()
    {
        // The server writes its display number once it takes connections. It must not
        // start over whenever its last program ends, as an X server does by default.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                                               "-noreset"});
        korvane_test::wait_on_child(server_, [this] { return server_.canReadLine(); },
                                    QStringLiteral("write its display number"));
        display_ = ':' + QString::fromLatin1(server_.readLine().trimmed());
        qputenv("DISPLAY", display_.toLatin1());
    }

    ~Virtual_x_server()
    {
        server_.terminate();
        korvane_test::wait_for_end(server_);
    }

    Virtual_x_server(Virtual_x_server const&) = delete;
    Virtual_x_server& operator=(Virtual_x_server const&) = delete;

    bool running() const { return display_.size() > 1; }

    // The system's environment, without the editor's switches, for a Qt program of the
    // test on this display. The X libraries keep what they allocate until the process
    // ends.
    QProcessEnvironment program_environment() const
    {
        QProcessEnvironment environment = environment_without_editor_switches();
        environment.insert("DISPLAY", display_);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        return environment;
    }

private:
    QProcess server_;
    QString display_;
};

}

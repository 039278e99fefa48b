#pragma once

// The tests' waits for what happens outside their own code: a window to show, a line of
// a child's output, a child's end, an X server's start. Each wait has a bound of its
// own; one that passes fails the case at once, naming what it waited for (and the
// child's last words), instead of holding it until ctest's timeout of the whole entry,
// which names only the case. A child that is still running then is killed, so that
// the case goes on to its end.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>

namespace korvane_test {

// Far longer than any one wait takes under the sanitizers on a busy machine, and far
// below ctest's timeout of an entry. The longest, a run of the sample data generator,
// takes 3 s on a quiet machine and 29 s with 20 busy processes on 2 cores. It bounds
// failures and times nothing.
constexpr std::chrono::seconds wait_bound{120};

namespace detail {

// Takes steps until done() holds; false once the bound passes first.
inline bool wait(std::function<bool()> const& done, std::function<void()> const& step,
                 std::chrono::milliseconds bound)
{
    QDeadlineTimer const deadline(bound);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        step();
    }
    return true;
}

inline std::string waited_in_vain(std::chrono::milliseconds bound)
{
    return "Waited " + QString::number(bound.count() / 1000.0).toStdString() + " s in vain for ";
}

// How long a step lets a child run when nothing it prints can end the wait.
constexpr int child_step_ms = 50;

} // namespace detail

// Lets events run until the condition holds; says whether it does. The test fails,
// naming what it waited for, when the bound passes first.
inline bool wait_until(std::function<bool()> const& condition, QString const& what,
                       std::chrono::milliseconds bound = wait_bound)
{
    bool const held = detail::wait(condition, [] {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }, bound);
    if (!held)
        ADD_FAILURE() << detail::waited_in_vain(bound) << what.toStdString();
    return held;
}

// The child's program and arguments, as a shell would show them.
inline std::string command_line(QProcess const& child)
{
    return (QStringList(child.program()) + child.arguments()).join(' ').toStdString();
}

// The last lines that the child wrote on each channel, left for its reader.
inline std::string last_words(QProcess& child)
{
    constexpr int lines_shown = 10;
    constexpr int line_length_shown = 400;
    std::string said;
    QProcess::ProcessChannel const reading = child.readChannel();
    for (auto const& [channel, name] : {std::pair(QProcess::StandardOutput, "output"),
                                        std::pair(QProcess::StandardError, "errors")}) {
        child.setReadChannel(channel);
        QStringList lines = QString::fromLocal8Bit(child.peek(child.bytesAvailable())).split('\n', Qt::SkipEmptyParts);
        lines = lines.mid(std::max<qsizetype>(0, lines.size() - lines_shown));
        if (lines.isEmpty())
            continue;
        said += std::string("\nIts last ") + name + ":";
        for (QString const& line : lines)
            said += "\n  " + line.left(line_length_shown).toStdString();
    }
    child.setReadChannel(reading);
    return said;
}

// What became of a child that is no longer running.
inline std::string how_it_ended(QProcess const& child)
{
    if (child.error() == QProcess::FailedToStart)
        return "could not start (" + child.errorString().toStdString() + ")";
    if (child.exitStatus() == QProcess::CrashExit)
        return "crashed";
    return "ended with code " + std::to_string(child.exitCode());
}

// Lets the child run, without an event loop, until the condition holds; says whether it
// does. When it does not, the test fails naming the child and what it waited for: the
// child ended first, or outlasted the bound and was killed. Its last words follow, and
// what seen_instead tells.
inline bool wait_on_child(QProcess& child, std::function<bool()> const& condition, QString const& what,
                          std::chrono::milliseconds bound = wait_bound,
                          std::function<std::string()> const& seen_instead = {})
{
    bool held = false;
    auto const held_or_ended = [&] {
        held = condition();
        return held || child.state() == QProcess::NotRunning;
    };
    // A channel that the child closed answers at once; the child's end sets the pace then.
    auto const let_run = [&] {
        if (!child.waitForReadyRead(detail::child_step_ms))
            child.waitForFinished(detail::child_step_ms);
    };
    if (!detail::wait(held_or_ended, let_run, bound)) {
        child.kill();
        bool const killed = child.waitForFinished(int(std::chrono::milliseconds(wait_bound).count()));
        ADD_FAILURE() << detail::waited_in_vain(bound) << '`' << command_line(child) << "` to " << what.toStdString()
                      << (killed ? "; it was killed." : "; it outlasted even the kill.") << last_words(child)
                      << (seen_instead ? seen_instead() : std::string());
        return false;
    }
    // What the child said just before its end comes with the end.
    if (child.error() != QProcess::FailedToStart && (held || condition()))
        return true;
    ADD_FAILURE() << '`' << command_line(child) << "` " << how_it_ended(child) << " while the test waited for it to "
                  << what.toStdString() << '.' << last_words(child) << (seen_instead ? seen_instead() : std::string());
    return false;
}

// Waits for the child to end, and kills it when it outlasts the bound; says whether it
// ended of itself.
inline bool wait_for_end(QProcess& child, std::chrono::milliseconds bound = wait_bound)
{
    return wait_on_child(child, [&] { return child.state() == QProcess::NotRunning; }, QStringLiteral("end"), bound);
}

} // namespace korvane_test

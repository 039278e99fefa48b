/*
 * Formats each Qt message as one line tagged with its kind and writes it to standard error. A
 * fatal message aborts the process after its line is written. line_of strips the message's own
 * line ends and adds exactly one. kind_of names the type, and debug_output writes and flushes the
 * result.
 */
#include <tovrik_qt/Message_handler.h>

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace Tovrik::Qt {

namespace {

char const* kind_of(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        // Fatal breaks out to the shared return, so a type outside the listed cases is also
        // labelled Fatal.
        break;
    }
    return "Fatal";
}

QByteArray line_of(QtMsgType type, QString const& message)
{
    QString text = message;
    // Both kinds of line end are chopped in any mix, so "a\r\n" and "a\n\n" both become "a".
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return QByteArray(kind_of(type)) + ": " + text.toLocal8Bit() + '\n';
}

// The one place where diagnostics leave the process.
void debug_output(QByteArray const& text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    // Flushing at once keeps the line even when std::abort follows straight after.
    std::fflush(stderr);
}

}

void msg_handler_debug(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    debug_output(line_of(type, message));
    if (type == QtFatalMsg)
        std::abort();
}

}

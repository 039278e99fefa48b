#include <tovrik_qt/Message_handler.h>

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace Tovrik::Qt {

namespace {

// The one place where diagnostics leave the process.
void debug_output(QByteArray const& text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

}

void msg_handler_debug(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    debug_output(message.toLocal8Bit());
    if (type == QtFatalMsg)
        std::abort();
}

}

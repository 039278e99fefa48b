#pragma once

#include <tovrik_qt_export.h>

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

namespace Tovrik::Qt {

// Qt's message handler: writes each message as one line to the debug output,
// standard error, led by its kind ("Debug: ", "Info: ", "Warning: ", "Critical: ",
// "Fatal: "); line ends that close the text itself are dropped, so that a message
// ends with exactly one. A fatal message then aborts the process.
TOVRIK_QT_EXPORT void msg_handler_debug(QtMsgType type, QMessageLogContext const& context,
                                        QString const& message);

}

#pragma once

#include <tovrik_qt_export.h>

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

namespace Tovrik::Qt {

// Qt's message handler: writes the message unchanged (no newline added) to the
// debug output, standard error; a fatal message then aborts the process.
TOVRIK_QT_EXPORT void msg_handler_debug(QtMsgType type, QMessageLogContext const& context,
                                        QString const& message);

}

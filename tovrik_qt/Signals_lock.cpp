/*
 * Blocks an object's signals on construction and unblocks them on destruction.
 */
#include <tovrik_qt/Signals_lock.h>

#include <QObject>

namespace Tovrik::Qt {

Signals_lock::Signals_lock(QObject& o)
    : object_(o)
{
    object_.blockSignals(true);
}

Signals_lock::~Signals_lock()
{
    object_.blockSignals(false);
}

}

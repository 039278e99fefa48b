#pragma once

#include <tovrik_qt_export.h>

class QObject;

namespace Tovrik::Qt {

// Blocks the object's signals for a scope. The end of the scope unblocks them
// whatever they were before, so nested locks on one object unblock at the end
// of the inner one.
class TOVRIK_QT_EXPORT Signals_lock
{
public:
    explicit Signals_lock(QObject& o);
    ~Signals_lock();

    Signals_lock(Signals_lock const&) = delete;
    Signals_lock& operator=(Signals_lock const&) = delete;

private:
    QObject& object_;
};

}

#pragma once

#include <tovrik_qt_export.h>

class QWidget;

namespace Tovrik::Qt {

// Switches the widget's updates off for a scope. The end of the scope switches
// them on again whatever they were before, so nested locks on one widget
// re-enable at the end of the inner one.
class TOVRIK_QT_EXPORT Update_lock
{
public:
    explicit Update_lock(QWidget& w);
    ~Update_lock();

    Update_lock(Update_lock const&) = delete;
    Update_lock& operator=(Update_lock const&) = delete;

private:
    QWidget& widget_;
};

}

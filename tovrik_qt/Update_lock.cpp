/*
 * Switches a widget's updates off on construction and back on on destruction.
 */
#include <tovrik_qt/Update_lock.h>

#include <QWidget>

namespace Tovrik::Qt {

Update_lock::Update_lock(QWidget& w)
    : widget_(w)
{
    widget_.setUpdatesEnabled(false);
}

Update_lock::~Update_lock()
{
    widget_.setUpdatesEnabled(true);
}

}

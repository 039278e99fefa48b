/*
 * Forwards each timeout of its own QTimer to the callback and does nothing while no callback is
 * set; the destructor clears the callback first.
 */
#include <editor/Src/View/Standard/Tool/Drag_tool_timer.h>

#include <QTimer>

Drag_tool_timer::Drag_tool_timer()
    : timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &Drag_tool_timer::on_timer_sig);
}

Drag_tool_timer::~Drag_tool_timer()
{
    callback.clear();
}

void Drag_tool_timer::on_timer_sig()
{
    if (callback)
        callback();
}

#pragma once

#include <boost/function.hpp>

#include <QObject>

class QTimer;

// A Qt timer that calls a plain callback.
class Drag_tool_timer : public QObject
{
    Q_OBJECT

public:
    Drag_tool_timer();
    ~Drag_tool_timer() override;

    QTimer* timer() const { return timer_; }

    boost::function<void ()> callback;

public slots:
    void on_timer_sig();

private:
    QTimer* timer_;
};

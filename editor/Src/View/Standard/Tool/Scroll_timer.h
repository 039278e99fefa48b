#pragma once

#include <QObject>
#include <QPoint>

class QTimer;

namespace Korvane {
class World_scene;
}

// Scrolls the map view while a stroke goes on with the cursor outside it: once a
// second just outside, faster the farther away, up to every tick 90 pixels away.
class Scroll_timer : public QObject
{
    Q_OBJECT

public:
    static int const tick_ms = 100;
    static int const slowest_period = 10;

    explicit Scroll_timer(Korvane::World_scene* scene);

    // From the first tick, at the speed the cursor position asks for.
    void start(QPoint const& global_cursor);
    void stop();
    bool is_active() const;
    // Direction and speed from where the cursor is; the tick count goes on.
    void update(QPoint const& global_cursor);

    int period() const { return period_; }
    int horizontal() const { return horizontal_; }
    int vertical() const { return vertical_; }

public slots:
    void on_timer();

private:
    Korvane::World_scene* scene_;
    QTimer* timer_;
    int ticks_ = 0;
    int period_ = slowest_period;
    int horizontal_ = 0;
    int vertical_ = 0;
};

/*
 * Scrolls the scene's view toward where the cursor lies outside the viewport, one scroll-bar step
 * per axis. start resets the tick count and takes direction and period from the cursor. update
 * retunes them during the stroke, and a tick scrolls only on multiples of the period.
 */
#include <editor/Src/View/Standard/Tool/Scroll_timer.h>

#include <engine/View/Graphic/Common/World_scene.h>
#include <tovrik_qt/Update_lock.h>

#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Direction (-1, 0, +1) and distance of a coordinate outside [low, high].
std::pair<int, int> outside(int value, int low, int high)
{
    if (value < low)
        return {-1, low - value};
    if (value > high)
        return {1, value - high};
    return {0, 0};
}

void step(QScrollBar* bar, int direction)
{
    // Steps only while the bar can still move that way; a direction of zero steps neither way.
    if (direction < 0 && bar->value() > bar->minimum())
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (direction > 0 && bar->value() < bar->maximum())
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

}

Scroll_timer::Scroll_timer(Korvane::World_scene* scene)
    : scene_(scene)
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &Scroll_timer::on_timer);
}

void Scroll_timer::start(QPoint const& global_cursor)
{
    ticks_ = 0;
    period_ = slowest_period;
    update(global_cursor);
    timer_->start(tick_ms);
}

void Scroll_timer::stop()
{
    timer_->stop();
}

bool Scroll_timer::is_active() const
{
    return timer_->isActive();
}

void Scroll_timer::update(QPoint const& global_cursor)
{
    QGraphicsView* view = scene_->view();
    if (!view)
        return;
    QWidget* viewport = view->viewport();
    QRect const rect = viewport->rect();
    QPoint const top_left = viewport->mapToGlobal(rect.topLeft());
    QPoint const bottom_right = viewport->mapToGlobal(rect.bottomRight());
    auto const [h, dx] = outside(global_cursor.x(), top_left.x(), bottom_right.x());
    auto const [v, dy] = outside(global_cursor.y(), top_left.y(), bottom_right.y());
    horizontal_ = h;
    vertical_ = v;
    // The farther axis sets the speed: 25 pixels out gives 10 - 2 = 8 ticks, and 90 or more pixels
    // gives 1, a step on every tick.
    period_ = std::max(1, slowest_period - std::max(dx, dy) / 10);
}

void Scroll_timer::on_timer()
{
    ++ticks_;
    QGraphicsView* view = scene_->view();
    // The tick count carries over across update, so a new period takes effect at the next multiple
    // of it.
    if (ticks_ % period_ != 0 || !view)
        return;
    // Both axes step under one update lock on the view.
    Tovrik::Qt::Update_lock lock(*view);
    step(view->horizontalScrollBar(), horizontal_);
    step(view->verticalScrollBar(), vertical_);
}

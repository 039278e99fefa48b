#include <engine/View/Graphic/Common/Animation_manager.h>

#include <QTimer>

#include <limits>
#include <stdexcept>
#include <string>

namespace Korvane {
namespace {

// The period, after checking that the record could be advanced: the position
// within the period is a division by it, and a counted record ends only when its
// last frame becomes current, which a zero delay before it (or of it) prevents.
int checked_period(Animation_base const& animation, int count)
{
    int const frames = animation.frames_count();
    long long period = 0;
    for (int i = 0; i < frames; ++i) {
        int const delay = animation.frame_delay(i);
        if (delay < 0)
            throw std::invalid_argument("animation frame " + std::to_string(i) + " has a negative delay");
        period += delay;
    }
    if (period <= 0)
        throw std::invalid_argument("an animation without a positive period cannot be advanced");
    if (period > std::numeric_limits<int>::max())
        throw std::invalid_argument("animation period too long");
    bool const last_frame_shown = animation.frame_delay(frames - 1) > 0
        && (frames == 1 || animation.frame_delay(frames - 2) > 0);
    if (count > 0 && !last_frame_shown)
        throw std::invalid_argument("a counted animation whose last frame is never shown would never end");
    return int(period);
}

// Schedules the next frame change after the record's frame at position pos of
// the period at the list's tick now. A frame becomes current when the delays
// before it add up to the position within the period; of frames that start at one
// position (after a zero delay) only the first ever does. After the last change
// of a period comes frame 0 at position 0 of the next.
void schedule_after(Animation_manager::Animation_data& data, std::uint64_t pos, std::uint64_t now)
{
    Animation_base const& animation = *data.animation;
    int const frames = animation.frames_count();
    std::uint64_t start = 0;
    for (int i = 0; i < frames && start < std::uint64_t(data.period); ++i) {
        if (start > pos) {
            data.next_frame = i;
            data.next_tick = now + (start - pos);
            return;
        }
        start += std::uint64_t(animation.frame_delay(i));
    }
    data.next_frame = 0;
    data.next_tick = now + (std::uint64_t(data.period) - pos);
}

// Position of the frame's start within the period.
std::uint64_t start_of(Animation_base const& animation, int frame)
{
    std::uint64_t start = 0;
    for (int i = 0; i < frame; ++i)
        start += std::uint64_t(animation.frame_delay(i));
    return start;
}

} // namespace

Animation_manager::Animation_manager(QObject* parent)
    : QObject(parent)
    , timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &Animation_manager::on_timer);
}

Animation_manager::~Animation_manager()
{
    always_running_.clear();
    active_only_.clear();
}

bool Animation_manager::active() const
{
    return active_;
}

void Animation_manager::set_active(bool a)
{
    active_ = a;
    update_timer_activity();
}

Animation_manager::Handle Animation_manager::add(
    boost::shared_ptr<Animation_base> animation, Draw_callback const& on_draw, int count)
{
    if (!animation)
        throw std::invalid_argument("no animation to register");
    Animation_data data;
    data.period = checked_period(*animation, count);
    data.animation = std::move(animation);
    data.on_draw = on_draw;
    data.count = count;
    Animation_list& list = count >= 0 ? always_running_ : active_only_;
    data.start = count >= 0 ? always_tick_ : active_tick_;
    schedule_after(data, 0, data.start);
    Handle const handle = list.insert(list.end(), std::move(data));
    update_timer_activity();
    return handle;
}

void Animation_manager::remove(Handle handle)
{
    if (handle->removed)
        return;
    if (advancing_) {
        handle->removed = true;
        has_removed_ = true;
        return;
    }
    (handle->count >= 0 ? always_running_ : active_only_).erase(handle);
    update_timer_activity();
}

void Animation_manager::tick()
{
    if (active_ && !active_only_.empty()) {
        ++active_tick_;
        advance_animations(active_tick_, active_only_);
    }
    if (!always_running_.empty()) {
        ++always_tick_;
        advance_animations(always_tick_, always_running_);
    }
    update_timer_activity();
}

void Animation_manager::on_timer()
{
    tick();
}

void Animation_manager::advance_animations(std::uint64_t tick, Animation_list& list)
{
    // Records added by a callback join the walk of the next tick.
    std::size_t to_visit = list.size();
    advancing_ = true;
    for (auto it = list.begin(); to_visit > 0; ++it, --to_visit) {
        Animation_data& data = *it;
        if (data.removed || data.next_tick != tick)
            continue;
        int const frame = data.next_frame;
        schedule_after(data, start_of(*data.animation, frame), tick);
        if (data.on_draw)
            data.on_draw(it, frame);
        if (data.removed || data.count <= 0 || frame != data.animation->frames_count() - 1)
            continue;
        if (--data.count == 0) {
            data.removed = true;
            has_removed_ = true;
        }
    }
    advancing_ = false;
    erase_removed();
}

void Animation_manager::erase_removed()
{
    if (!has_removed_)
        return;
    has_removed_ = false;
    // A callback may have removed records of the other list as well.
    for (Animation_list* list : {&active_only_, &always_running_})
        list->remove_if([](Animation_data const& data) { return data.removed; });
}

void Animation_manager::update_timer_activity()
{
    bool const needed = (active_ && !active_only_.empty()) || !always_running_.empty();
    if (needed && !timer_->isActive())
        timer_->start(interval_);
    else if (!needed && timer_->isActive())
        timer_->stop();
}

} // namespace Korvane

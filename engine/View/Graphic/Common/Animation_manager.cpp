#include <engine/View/Graphic/Common/Animation_manager.h>

#include <QTimer>

#include <algorithm>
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

// The tick of the next frame change after the record's frame at position pos of the
// period at the list's tick now, whose frame it keeps. A frame becomes current when the
// delays before it add up to the position within the period; of frames that start at
// one position (after a zero delay) only the first ever does. After the last change of
// a period comes frame 0 at position 0 of the next.
std::uint64_t schedule_after(Animation_manager::Animation_data& data, std::uint64_t pos, std::uint64_t now)
{
    Animation_base const& animation = *data.animation;
    int const frames = animation.frames_count();
    std::uint64_t start = 0;
    for (int i = 0; i < frames && start < std::uint64_t(data.period); ++i) {
        if (start > pos) {
            data.next_frame = i;
            return now + (start - pos);
        }
        start += std::uint64_t(animation.frame_delay(i));
    }
    data.next_frame = 0;
    return now + (std::uint64_t(data.period) - pos);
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
    always_running_.list.clear();
    active_only_.list.clear();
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
    data.start = count >= 0 ? always_tick_ : active_tick_;
    std::uint64_t const next_tick = schedule_after(data, 0, data.start);
    Records& records = records_of(data);
    data.slot = records.schedule.size();
    Handle const handle = records.list.insert(records.list.end(), std::move(data));
    try {
        records.schedule.push_back(Slot{next_tick, handle});
    } catch (...) {
        records.list.erase(handle);
        throw;
    }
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
    erase(records_of(*handle), handle);
    update_timer_activity();
}

void Animation_manager::tick()
{
    if (active_ && !active_only_.list.empty()) {
        ++active_tick_;
        advance_animations(active_tick_, active_only_);
    }
    if (!always_running_.list.empty()) {
        ++always_tick_;
        advance_animations(always_tick_, always_running_);
    }
    update_timer_activity();
}

void Animation_manager::on_timer()
{
    tick();
}

Animation_manager::Records& Animation_manager::records_of(Animation_data const& data)
{
    return data.count >= 0 ? always_running_ : active_only_;
}

void Animation_manager::advance_animations(std::uint64_t tick, Records& records)
{
    // Records added by a callback join the walk of the next tick.
    std::size_t const to_visit = records.schedule.size();
    advancing_ = true;
    for (std::size_t i = 0; i < to_visit; ++i) {
        if (records.schedule[i].next_tick != tick)
            continue;
        Handle const it = records.schedule[i].record;
        Animation_data& data = *it;
        if (data.removed)
            continue;
        int const frame = data.next_frame;
        // Set before the callback, which may add records and so move the schedule.
        records.schedule[i].next_tick = schedule_after(data, start_of(*data.animation, frame), tick);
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

void Animation_manager::erase(Records& records, Handle record)
{
    records.schedule[record->slot].next_tick = never;
    records.list.erase(record);
    // A tick reads every slot: once half of them are free, the others close up.
    std::vector<Slot>& schedule = records.schedule;
    if (2 * ++records.free_slots <= schedule.size())
        return;
    auto const gone = [](Slot const& slot) { return slot.next_tick == never; };
    schedule.erase(std::remove_if(schedule.begin(), schedule.end(), gone), schedule.end());
    for (std::size_t i = 0; i < schedule.size(); ++i)
        schedule[i].record->slot = i;
    records.free_slots = 0;
}

void Animation_manager::erase_removed()
{
    if (!has_removed_)
        return;
    has_removed_ = false;
    // A callback may have removed records of the other list as well.
    for (Records* records : {&active_only_, &always_running_}) {
        for (auto it = records->list.begin(); it != records->list.end();) {
            Handle const record = it++;
            if (record->removed)
                erase(*records, record);
        }
    }
}

void Animation_manager::update_timer_activity()
{
    bool const needed = (active_ && !active_only_.list.empty()) || !always_running_.list.empty();
    if (needed && !timer_->isActive())
        timer_->start(interval_);
    else if (!needed && timer_->isActive())
        timer_->stop();
}

} // namespace Korvane

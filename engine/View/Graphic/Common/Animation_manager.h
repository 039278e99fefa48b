#ifndef KORVANE_ANIMATION_MANAGER_H
#define KORVANE_ANIMATION_MANAGER_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QObject>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <vector>

class QTimer;

namespace Korvane {

// Drives every running animation from one 20 ms timer, which runs only while some
// animation can move. A record registered with a negative count loops only while
// the manager is active (looping decorations), one with count 0 loops always, one
// with count n > 0 plays n times and is then erased by the manager.
//
// Each list keeps its own clock, which stands still while the list is not
// advanced: decorations resume, after a pause, exactly where they stopped.
class KORVANE_ENGINE_EXPORT Animation_manager : public QObject {
    Q_OBJECT

public:
    struct Animation_data;
    using Animation_list = std::list<Animation_data>;
    using Handle = Animation_list::iterator;
    using Draw_callback = boost::function<void(Handle, int)>;

    struct Animation_data {
        boost::shared_ptr<Animation_base> animation;
        // Called when a frame becomes current.
        Draw_callback on_draw;
        // Sum of the frame delays, in ticks.
        int period = 0;
        // The list's tick at registration.
        std::uint64_t start = 0;
        // Plays left: < 0 loop while active, 0 loop always, > 0 plays to go.
        int count = 0;
        // The frame that becomes current at the record's next tick; that tick is in
        // the record's slot of its list's schedule.
        int next_frame = 0;
        std::size_t slot = 0;
        // Removed while its list was being advanced; erased once the walk is over,
        // and never called again.
        bool removed = false;
    };

    explicit Animation_manager(QObject* parent = nullptr);
    ~Animation_manager() override;

    bool active() const;
    void set_active(bool a);

    // Refuses (std::invalid_argument) an animation whose period is not positive or
    // that has a negative delay, and a counted one (count > 0) whose last frame can
    // never become current, which would never finish.
    Handle add(boost::shared_ptr<Animation_base> animation, Draw_callback const& on_draw, int count);
    // Safe from inside a callback, the record's own included. A counted record the
    // manager has already erased after its last play must not be removed again.
    void remove(Handle handle);

    // One 20 ms step, as the timer makes it; tests drive the manager through it
    // without waiting.
    void tick();

private slots:
    void on_timer();

private:
    // When a record's next frame becomes current, side by side for all records of a list
    // in their order of registration: a tick reads these and visits only the records
    // whose frame changes, instead of every record, which the processor's caches no
    // longer hold after the 20 ms between two ticks.
    struct Slot {
        // never once the record is gone.
        std::uint64_t next_tick = 0;
        Handle record;
    };

    struct Records {
        Animation_list list;
        std::vector<Slot> schedule;
        std::size_t free_slots = 0;
    };

    static constexpr std::uint64_t never = std::numeric_limits<std::uint64_t>::max();

    Records& records_of(Animation_data const& data);
    void advance_animations(std::uint64_t tick, Records& records);
    void erase(Records& records, Handle record);
    void erase_removed();
    void update_timer_activity();

    QTimer* timer_;
    bool active_ = false;
    int interval_ = 20;
    std::uint64_t active_tick_ = 0;
    std::uint64_t always_tick_ = 0;
    Records active_only_;
    Records always_running_;
    // True while a list is being walked: removals are then deferred.
    bool advancing_ = false;
    bool has_removed_ = false;
};

} // namespace Korvane

#endif

/*
 * Checks Animation_manager with animations that only report frame delays. A record is added with
 * an animation, a callback and a count. Count -1 advances only while the manager is active and
 * resumes where it paused, count 0 always advances, and other counts let the record end. Callbacks
 * get the frame that becomes current at a tick, and the timer runs just while some record can
 * advance. The tests drive tick() by hand, also from inside callbacks, and end by comparing
 * looping records with a reference.
 */
#include <engine/View/Graphic/Common/Animation_manager.h>

#include <gtest/gtest.h>

#include <QTimer>

#include <numeric>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

using Korvane::Animation_base;
using Korvane::Animation_manager;
using Handle = Animation_manager::Handle;

namespace {

// Frames with given delays, nothing drawn and an empty shape, so only the manager's timing is
// exercised.
class Delays_animation : public Animation_base {
public:
    explicit Delays_animation(std::vector<int> delays)
        : delays_(std::move(delays))
    {
    }
    int frames_count() const override { return int(delays_.size()); }
    int frame_delay(int frame) const override { return delays_[std::size_t(frame)]; }
    void draw(int, QPainter*, QRectF const&) const override {}
    QPainterPath shape(int, QPoint const&, QRectF const&) const override { return QPainterPath(); }

private:
    std::vector<int> delays_;
};

boost::shared_ptr<Animation_base> delays(std::vector<int> d)
{
    return boost::shared_ptr<Animation_base>(new Delays_animation(std::move(d)));
}

// (tick number, frame) of every callback, the tick counted by the test.
struct Recorder {
    std::vector<std::pair<int, int>> calls;
    int tick = 0;
    Animation_manager::Draw_callback callback()
    {
        return [this](Handle, int frame) { calls.emplace_back(tick, frame); };
    }
};

// The counter goes up before the manager ticks, so a callback during the nth call records n.
void run_ticks(Animation_manager& manager, Recorder& recorder, int n)
{
    for (int i = 0; i < n; ++i) {
        ++recorder.tick;
        manager.tick();
    }
}

// Reads the QTimer the manager owns as a child; tick() is called directly, so only whether the
// timer is started matters.
bool timer_running(Animation_manager const& manager)
{
    return manager.findChild<QTimer*>()->isActive();
}

using Calls = std::vector<std::pair<int, int>>;

} // namespace

TEST(Animation_manager, looping_record_moves_only_while_active)
{
    Animation_manager manager;
    Recorder recorder;
    manager.add(delays({5}), recorder.callback(), -1);
    run_ticks(manager, recorder, 10);
    EXPECT_TRUE(recorder.calls.empty());

    // Ten inactive ticks leave the record at its start. The 5th and 10th active ticks, 15 and 20,
    // show frame 0 again.
    manager.set_active(true);
    run_ticks(manager, recorder, 10);
    EXPECT_EQ(recorder.calls, (Calls{{15, 0}, {20, 0}}));
}

TEST(Animation_manager, frame_becomes_current_when_delays_before_it_reach_the_position)
{
    Animation_manager manager;
    Recorder recorder;
    // Frame 0 is current from registration without a call. Frame 1 starts after 2 ticks and frame
    // 0 again after 2 + 3, so calls repeat with period 5.
    manager.add(delays({2, 3}), recorder.callback(), 0);
    run_ticks(manager, recorder, 12);
    EXPECT_EQ(recorder.calls, (Calls{{2, 1}, {5, 0}, {7, 1}, {10, 0}, {12, 1}}));
}

TEST(Animation_manager, zero_delay_frame_hides_the_next)
{
    Animation_manager manager;
    Recorder recorder;
    // Frame 0 lasts no time, so frames 0 and 1 both start at 0 and only frame 0 is reported. Frame
    // 2 starts at 2 and the period is 3, so frame 1 never appears.
    manager.add(delays({0, 2, 1}), recorder.callback(), 0);
    run_ticks(manager, recorder, 6);
    EXPECT_EQ(recorder.calls, (Calls{{2, 2}, {3, 0}, {5, 2}, {6, 0}}));
}

TEST(Animation_manager, frozen_clock_resumes_where_it_stopped)
{
    Animation_manager manager;
    Recorder recorder;
    manager.set_active(true);
    manager.add(delays({2, 3}), recorder.callback(), -1);
    run_ticks(manager, recorder, 3);
    manager.set_active(false);
    EXPECT_FALSE(timer_running(manager));
    run_ticks(manager, recorder, 50);
    manager.set_active(true);
    run_ticks(manager, recorder, 2);
    // Ticks 4 and 5 of the active clock came after the pause: frame 0 at its 5th tick.
    EXPECT_EQ(recorder.calls, (Calls{{2, 1}, {55, 0}}));
}

TEST(Animation_manager, counted_record_ends_after_its_last_frame)
{
    Animation_manager manager;
    Recorder recorder;
    // A count other than -1 advances while inactive, so the timer starts at once. Frames begin at
    // ticks 1, 3 and 4, and the timer is off after tick 4. The record is therefore dropped in the
    // tick its final frame is shown, not when that frame's delay ends.
    manager.add(delays({1, 2}), recorder.callback(), 2);
    EXPECT_TRUE(timer_running(manager));
    run_ticks(manager, recorder, 3);
    EXPECT_TRUE(timer_running(manager));
    run_ticks(manager, recorder, 1);
    EXPECT_FALSE(timer_running(manager));
    run_ticks(manager, recorder, 10);
    EXPECT_EQ(recorder.calls, (Calls{{1, 1}, {3, 0}, {4, 1}}));
}

TEST(Animation_manager, timer_runs_exactly_while_something_can_move)
{
    Animation_manager manager;
    // An empty manager never starts the timer; a -1 record keeps it running only while active, a 0
    // record always.
    manager.set_active(true);
    EXPECT_FALSE(timer_running(manager));
    Handle const looping = manager.add(delays({1, 1}), {}, -1);
    EXPECT_TRUE(timer_running(manager));
    manager.set_active(false);
    EXPECT_FALSE(timer_running(manager));
    Handle const always = manager.add(delays({1, 1}), {}, 0);
    EXPECT_TRUE(timer_running(manager));
    manager.remove(always);
    EXPECT_FALSE(timer_running(manager));
    manager.set_active(true);
    EXPECT_TRUE(timer_running(manager));
    manager.remove(looping);
    EXPECT_FALSE(timer_running(manager));
}

TEST(Animation_manager, refuses_records_it_could_not_advance_or_finish)
{
    struct Case {
        char const* name;
        std::vector<int> delays;
        int count;
    };
    // Each case could never advance or could never show its last frame: no frames, a zero period,
    // a negative delay, or a counted record whose last frame hides behind a zero delay.
    std::vector<Case> const cases = {
        {"no frames", {}, 0},
        {"all delays zero", {0, 0}, -1},
        {"negative delay", {3, -1, 1}, 0},
        {"counted, zero delay before the last frame", {2, 0, 1}, 1},
        {"counted, last frame of zero delay", {2, 0}, 3},
    };
    for (Case const& c : cases) {
        Animation_manager manager;
        EXPECT_THROW(manager.add(delays(c.delays), {}, c.count), std::invalid_argument) << c.name;
        EXPECT_FALSE(timer_running(manager)) << c.name;
    }
    Animation_manager manager;
    EXPECT_THROW(manager.add(boost::shared_ptr<Animation_base>(), {}, 0), std::invalid_argument);
    // Looping records may keep a frame that is never shown: they need not finish.
    EXPECT_NO_THROW(manager.add(delays({2, 0}), {}, 0));
}

TEST(Animation_manager, records_removed_during_a_tick_are_never_called_again)
{
    Animation_manager manager;
    int self_calls = 0, victim_calls = 0, counted_calls = 0, survivor_calls = 0;
    Handle victim;
    // In the first tick this record removes itself and victim, the second time to show a repeated
    // remove is accepted. Victim, later in order, is never called, and survivor runs on each of
    // the three ticks.
    manager.add(delays({1}),
                [&](Handle self, int) {
                    ++self_calls;
                    manager.remove(self);
                    manager.remove(victim);
                    manager.remove(victim);
                },
                0);
    victim = manager.add(delays({1}), [&](Handle, int) { ++victim_calls; }, 0);
    // Its last play ends in this tick; its callback removes it as well.
    manager.add(delays({1}),
                [&](Handle self, int) {
                    ++counted_calls;
                    manager.remove(self);
                },
                1);
    manager.add(delays({1}), [&](Handle, int) { ++survivor_calls; }, 0);
    for (int i = 0; i < 3; ++i)
        manager.tick();
    EXPECT_EQ(self_calls, 1);
    EXPECT_EQ(victim_calls, 0);
    EXPECT_EQ(counted_calls, 1);
    EXPECT_EQ(survivor_calls, 3);
}

TEST(Animation_manager, records_added_by_a_callback_wait_for_the_next_tick)
{
    Animation_manager manager;
    std::vector<int> added_frames;
    bool added = false;
    manager.add(delays({1}),
                [&](Handle, int) {
                    if (added)
                        return;
                    added = true;
                    // The new record is not advanced in the tick that adds it. Its clock starts
                    // there, so frame 1 comes in the next tick and frame 0 in the one after.
                    manager.add(delays({1, 1}), [&](Handle, int frame) { added_frames.push_back(frame); }, 0);
                },
                0);
    manager.tick();
    EXPECT_TRUE(added_frames.empty());
    manager.tick();
    manager.tick();
    EXPECT_EQ(added_frames, (std::vector<int>{1, 0}));
}

TEST(Animation_manager, removing_a_record_of_the_other_list_from_a_callback)
{
    Animation_manager manager;
    manager.set_active(true);
    int looping_calls = 0;
    // A looping_calls of 1 shows this record ran in the first tick before the other callback
    // removed it, and never again.
    Handle const looping = manager.add(delays({1}), [&](Handle, int) { ++looping_calls; }, -1);
    manager.add(delays({1}),
                [&](Handle self, int) {
                    manager.remove(looping);
                    manager.remove(self);
                },
                0);
    manager.tick();
    manager.tick();
    EXPECT_EQ(looping_calls, 1);
}

TEST(Animation_manager, records_left_after_most_are_removed_keep_their_order_and_frames)
{
    Animation_manager manager;
    std::vector<std::pair<int, int>> calls; // (record, frame)
    std::vector<Handle> records;
    bool remove_from_callback = false;
    auto const record = [&](int id) {
        return manager.add(delays({1, 2}),
                           [&, id](Handle, int frame) {
                               calls.emplace_back(id, frame);
                               if (id == 1 && remove_from_callback) {
                                   remove_from_callback = false;
                                   manager.remove(records[4]);
                                   manager.remove(records[9]);
                               }
                           },
                           0);
    };
    for (int id = 0; id < 10; ++id)
        records.push_back(record(id));
    manager.tick();
    // Six of ten go between two ticks; one comes after them, and one of those left goes.
    for (int id : {0, 2, 3, 5, 6, 8})
        manager.remove(records[std::size_t(id)]);
    records.push_back(record(10));
    manager.remove(records[7]);
    calls.clear();
    for (int i = 0; i < 3; ++i)
        manager.tick();
    // Records 1, 4 and 9, started at tick 0, show frame 0 at tick 3 and frame 1 at tick 4. Record
    // 10, added after tick 1, shows frame 1 at 2 and frame 0 at 4, after the older records in add
    // order.
    EXPECT_EQ(calls, (Calls{{10, 1}, {1, 0}, {4, 0}, {9, 0}, {1, 1}, {4, 1}, {9, 1}, {10, 0}}));

    // Two go from a callback, one of them after it in the same tick.
    remove_from_callback = true;
    calls.clear();
    for (int i = 0; i < 3; ++i)
        manager.tick();
    // Record 10 shows frame 1 at tick 5. At tick 6 record 1 shows frame 0 and removes 4 and 9
    // before their turn, and at tick 7 only 1 and 10 remain.
    EXPECT_EQ(calls, (Calls{{10, 1}, {1, 0}, {1, 1}, {10, 0}}));
}

namespace {

// The frame that becomes current at tick t of a record registered at tick 0: the
// frame whose delays before it add up to t modulo the period, the first of those
// that start there, or -1.
int reference_frame(std::vector<int> const& d, int t)
{
    // For {0, 2, 1} at t = 5 the period is 3 and pos is 2; the sums before the frames are 0, 0 and
    // 2, giving frame 2. At t = 1, pos falls inside frame 1's delay and gives -1.
    int period = 0;
    for (int delay : d)
        period += delay;
    int const pos = t % period;
    int sum = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (sum == pos)
            return int(i);
        if (sum > pos)
            return -1;
        sum += d[i];
    }
    return -1;
}

} // namespace

TEST(Animation_manager, looping_records_follow_the_delays_of_their_frames)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> frames(1, 6), delay(0, 4);
    // The fixed seed makes the 200 rounds repeatable. Patching a zero sum lets the add be
    // accepted, count 0 lets the inactive manager advance, and any zero delays left in place test
    // hidden frames.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> d(std::size_t(frames(random)));
        for (int& x : d)
            x = delay(random);
        if (std::accumulate(d.begin(), d.end(), 0) == 0)
            d[0] = 1;
        Animation_manager manager;
        Recorder recorder;
        manager.add(delays(d), recorder.callback(), 0);
        run_ticks(manager, recorder, 40);
        Calls expected;
        for (int t = 1; t <= 40; ++t)
            if (int const f = reference_frame(d, t); f >= 0)
                expected.emplace_back(t, f);
        ASSERT_EQ(recorder.calls, expected) << "round " << round;
    }
}

/*
 * One timeline serves the whole program, made on first use: start() sets its clock going, mark()
 * stores elapsed milliseconds, at() reads them.
 */
#include <editor/Src/Start_timeline.h>

#include <QElapsedTimer>

#include <array>

namespace {

struct Timeline {
    QElapsedTimer clock;
    // One slot for each event before event_count, all -1 until marked.
    std::array<qint64, Start_timeline::event_count> marks{-1, -1, -1, -1, -1};
};

Timeline& timeline()
{
    static Timeline instance;
    return instance;
}

}

void Start_timeline::start()
{
    timeline().clock.start();
}

void Start_timeline::mark(Event event)
{
    Timeline& t = timeline();
    // A mark made before start() is dropped, because the clock is not yet valid.
    if (t.clock.isValid() && t.marks[event] < 0)
        t.marks[event] = t.clock.elapsed();
}

qint64 Start_timeline::at(Event event)
{
    return timeline().marks[event];
}

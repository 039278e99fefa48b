#pragma once

#include <QtGlobal>

// When the steps of the program's start happened, in milliseconds since main began;
// read by the first-paint report that measures the start.
class Start_timeline {
public:
    enum Event { window_shown, map_opened, scenes_built, first_paint, action_done, event_count };

    static void start();
    // Only the first mark of an event counts.
    static void mark(Event event);
    // -1 while the event has not happened.
    static qint64 at(Event event);
};

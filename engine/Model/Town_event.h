#ifndef KORVANE_TOWN_EVENT_H
#define KORVANE_TOWN_EVENT_H

#include <korvaneengine_export.h>

namespace Korvane {

// An event of a town: it carries nothing yet.
class KORVANE_ENGINE_EXPORT Town_event {
public:
    Town_event();
    Town_event(Town_event const& other);
    Town_event& operator=(Town_event const& other);
    ~Town_event();
};

} // namespace Korvane

#endif

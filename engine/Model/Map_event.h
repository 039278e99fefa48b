#ifndef KORVANE_MAP_EVENT_H
#define KORVANE_MAP_EVENT_H

#include <engine/Model/Event_base.h>
#include <engine/Model/MLString.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <vector>

namespace Korvane {

// A timed event of the map: it fires on a day of the game, possibly again at
// intervals, for the players it applies to; it shows a message and gives or takes
// resources.
class KORVANE_ENGINE_EXPORT Map_event : public Event_base {
public:
    Map_event();
    Map_event(Map_event const& other);
    Map_event(Map_event&& other) noexcept;
    Map_event& operator=(Map_event const& other);
    Map_event& operator=(Map_event&& other) noexcept;
    ~Map_event();

    void set_name(MLString const& name);
    MLString name() const;
    void set_message(MLString const& message);
    MLString message() const;

    // The day of the first occurrence.
    void set_time(int time);
    int time() const;
    // The setting for later occurrences, as the timed-event dialog chooses it.
    void set_period(int period);
    int period() const;

    bool operator==(Map_event const& other) const;
    bool operator!=(Map_event const& other) const;

    void save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const;
    // Changes the event only once the whole record has been read.
    void load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls);

private:
    MLString name_;
    MLString message_;
    int time_;
    int period_;
};

} // namespace Korvane

#endif

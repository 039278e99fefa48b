#ifndef KORVANE_HERO_EVENT_H
#define KORVANE_HERO_EVENT_H

#include <engine/Model/Event_base.h>
#include <engine/Model/MLString.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace Korvane {

// What an event object does to the hero who visits it: a message, creature slots
// (the guardians), an experience and a spell-points bonus and resource changes,
// limited to some players and to human or computer players.
class KORVANE_ENGINE_EXPORT Hero_event : public Event_base {
public:
    // Six creature slots; an empty slot holds this creature id.
    static constexpr int creature_slot_count = 6;
    static constexpr int no_creature = -1;

    Hero_event();
    Hero_event(Hero_event const& other);
    Hero_event(Hero_event&& other) noexcept;
    Hero_event& operator=(Hero_event const& other);
    Hero_event& operator=(Hero_event&& other) noexcept;
    ~Hero_event();

    void set_message(MLString const& message);
    MLString message() const;

    void set_cancel_after_first_visit(bool cancel);
    bool cancel_after_first_visit() const;

    // slot 0 to 5, any other raises std::out_of_range; creature ids lie in -1 to 32,767.
    void set_creature(int slot, int creature, int count);
    void get_creature(int slot, int* creature, int* count) const;

    void set_experience(int experience);
    int experience() const;

    // give: true gives the amount, false takes it.
    void set_spell_points(int amount, bool give);
    void get_spell_points(int* amount, bool* give) const;

    bool operator==(Hero_event const& other) const;
    bool operator!=(Hero_event const& other) const;

    void save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const;
    // Files of version 3 and below hold five creature slots: slot 5 keeps its value.
    // Changes the event only once the whole record has been read.
    void load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls);

private:
    using Creatures = std::vector<std::pair<int, int>>;

    // The event's slots with the first slot_count of them read in.
    Creatures load_creatures(Field_reader& fields, std::size_t slot_count) const;

    MLString message_;
    bool cancel_after_first_visit_;
    Creatures creatures_;
    int experience_;
    Amount spell_points_;
};

} // namespace Korvane

#endif

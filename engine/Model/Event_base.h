#ifndef KORVANE_EVENT_BASE_H
#define KORVANE_EVENT_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <utility>

namespace Korvane {

// What map events and hero events share: the players an event applies to, whether
// human or computer players, and the resources it gives or takes.
class KORVANE_ENGINE_EXPORT Event_base {
public:
    void set_applicability(Player player, bool applies);
    // Red, Blue, Green and Yellow always have an entry; other players only once set.
    bool applicability(Player player) const;

    void set_playability(Playability playability);
    Playability playability() const;

    // give: true gives the amount, false takes it.
    void set_resource(Resource resource, int amount, bool give);
    void get_resource(Resource resource, int* amount, bool* give) const;

protected:
    // An amount and whether it is given (true) or taken.
    using Amount = std::pair<int, bool>;

    // Only Red, Blue, Green and Yellow travel in a record, then the playability.
    static constexpr std::size_t recorded_player_count = 4;
    struct Audience {
        std::array<bool, recorded_player_count> applies;
        Playability playability;
    };
    using Resource_amounts = std::array<Amount, resource_count>;

    Event_base();
    Event_base(Event_base const& other);
    Event_base(Event_base&& other) noexcept;
    Event_base& operator=(Event_base const& other);
    Event_base& operator=(Event_base&& other) noexcept;
    ~Event_base();

    bool same_terms(Event_base const& other) const;

    // A record is read whole before anything of it is stored, so that a failed read
    // leaves the event as it was.
    void save_audience(boost::archive::binary_oarchive& ar, unsigned int version) const;
    static Audience load_audience(boost::archive::binary_iarchive& ar, unsigned int version);
    void set_audience(Audience const& audience);
    void save_resources(boost::archive::binary_oarchive& ar) const;
    static Resource_amounts load_resources(boost::archive::binary_iarchive& ar);
    void set_resources(Resource_amounts const& resources);

    static void save_amount(boost::archive::binary_oarchive& ar, Amount const& amount);
    static Amount load_amount(boost::archive::binary_iarchive& ar);

private:
    std::map<Player, bool> applicability_;
    Playability playability_;
    std::map<Resource, Amount> resources_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_EVENT_BASE_H
#define KORVANE_EVENT_BASE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace Korvane {

class Field_reader;
class Field_writer;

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

    // The bytes of the parts of a record, for reading its fixed-width fields in one run.
    static constexpr std::size_t bool_bytes = sizeof(std::uint8_t);
    static constexpr std::size_t i32_bytes = sizeof(std::int32_t);
    // A bool per player, then the playability byte.
    static constexpr std::size_t audience_bytes = recorded_player_count * bool_bytes + 1;
    static constexpr std::size_t amount_bytes = i32_bytes + bool_bytes;
    static constexpr std::size_t resources_bytes = resource_count * amount_bytes;

    // A record is read whole before anything of it is stored, so that a failed read
    // leaves the event as it was.
    void save_audience(Field_writer& fields) const;
    static Audience load_audience(boost::archive::binary_iarchive& ar);
    void set_audience(Audience const& audience);
    void save_resources(Field_writer& fields) const;
    static Resource_amounts load_resources(Field_reader& fields);
    void set_resources(Resource_amounts const& resources);

    static void save_amount(Field_writer& fields, Amount const& amount);
    static Amount load_amount(Field_reader& fields);

private:
    std::map<Player, bool> applicability_;
    Playability playability_;
    std::map<Resource, Amount> resources_;
};

} // namespace Korvane

#endif

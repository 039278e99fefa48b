/*
 * Holds an event's per-player applicability, its playability and, per resource, an amount given or
 * taken, and codes them as fixed-width fields. Saving puts fields into a Field_writer. Loading
 * reads a run into a Field_reader or reads the audience directly, builds an Audience or a
 * Resource_amounts, and returns it without touching the event. Only set_audience and set_resources
 * change the event, so a caller can finish reading a record before storing any of it. Only the
 * four players in recorded_players travel in a record.
 */
#include <engine/Model/Event_base.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Field_reader.h>
#include <engine/Model/Field_writer.h>
#include <engine/Model/Value_coding.h>

#include <iterator>

namespace Korvane {
namespace {

// This order is the order of the applicability bools in a record and of the indices of
// Audience::applies, so reordering it changes what every record means.
Player const recorded_players[] = {Red, Blue, Green, Yellow};

} // namespace

Event_base::Event_base()
    : playability_(Human_only)
{
    // By default, the four recorded players apply, the event is Human_only, and every resource is
    // (0, true).
    for (Player const player : recorded_players)
        applicability_[player] = true;
    for (int resource = 0; resource < resource_count; ++resource)
        resources_[static_cast<Resource>(resource)] = Amount(0, true);
}

Event_base::Event_base(Event_base const& other) = default;
Event_base::Event_base(Event_base&& other) noexcept = default;
Event_base& Event_base::operator=(Event_base const& other) = default;
Event_base& Event_base::operator=(Event_base&& other) noexcept = default;
Event_base::~Event_base() = default;

void Event_base::set_applicability(Player player, bool applies) { applicability_[player] = applies; }
// at raises std::out_of_range for a player that was never set, meaning any player but the four
// recorded ones.
bool Event_base::applicability(Player player) const { return applicability_.at(player); }

void Event_base::set_playability(Playability playability) { playability_ = playability; }
Playability Event_base::playability() const { return playability_; }

void Event_base::set_resource(Resource resource, int amount, bool give)
{
    resources_[resource] = Amount(amount, give);
}

void Event_base::get_resource(Resource resource, int* amount, bool* give) const
{
    // The constructor fills every Resource value, so at fails only for a value outside 0 to
    // resource_count - 1.
    Amount const& held = resources_.at(resource);
    *amount = held.first;
    *give = held.second;
}

bool Event_base::same_terms(Event_base const& other) const
{
    // Whole maps are compared, so a player entry set on only one side makes the terms differ.
    return applicability_ == other.applicability_ && playability_ == other.playability_
        && resources_ == other.resources_;
}

void Event_base::save_audience(Field_writer& fields) const
{
    for (Player const player : recorded_players)
        fields.boolean(applicability_.at(player));
    fields.u8(coded_byte_of_enum(playability_));
}

// In a read of its own, so that a bad playability is found before the rest of the
// record is asked for.
Event_base::Audience Event_base::load_audience(boost::archive::binary_iarchive& ar)
{
    // Reads all audience_bytes (five) bytes at once. A short input raises the archive's stream
    // error before any field is taken.
    Field_reader fields(ar, audience_bytes);
    Audience audience{};
    for (bool& applies : audience.applies)
        applies = fields.boolean();
    audience.playability = enum_of_coded_byte<Playability>(fields.u8());
    return audience;
}

void Event_base::set_audience(Audience const& audience)
{
    static_assert(std::size(recorded_players) == recorded_player_count);
    // applies[i] goes to recorded_players[i], and the static_assert keeps the two lengths equal.
    for (std::size_t i = 0; i < audience.applies.size(); ++i)
        applicability_[recorded_players[i]] = audience.applies[i];
    playability_ = audience.playability;
}

void Event_base::save_resources(Field_writer& fields) const
{
    // Resources go in numeric order, amount_bytes (five) each, the same order in which
    // load_resources fills its array.
    for (int resource = 0; resource < resource_count; ++resource)
        save_amount(fields, resources_.at(static_cast<Resource>(resource)));
}

Event_base::Resource_amounts Event_base::load_resources(Field_reader& fields)
{
    Resource_amounts amounts;
    // Index i stands for Resource i, which is how set_resources maps the entries back.
    for (Amount& amount : amounts)
        amount = load_amount(fields);
    return amounts;
}

void Event_base::set_resources(Resource_amounts const& resources)
{
    for (std::size_t i = 0; i < resources.size(); ++i)
        resources_[static_cast<Resource>(i)] = resources[i];
}

void Event_base::save_amount(Field_writer& fields, Amount const& amount)
{
    // The i32 goes first, then the bool: five bytes per amount.
    fields.i32(amount.first);
    fields.boolean(amount.second);
}

Event_base::Amount Event_base::load_amount(Field_reader& fields)
{
    // The value is read into a local first because the order in which constructor arguments are
    // evaluated is unspecified, and reading both inline could take the bool first.
    int const value = fields.i32();
    return Amount(value, fields.boolean());
}

} // namespace Korvane

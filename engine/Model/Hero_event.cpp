/*
 * Stores a hero event's settings, compares them, and moves them to and from a map file record.
 * Saving checks every creature id first, then writes the message, and then the audience and the
 * fixed-width rest through one Field_writer. Loading reads every field into locals, building the
 * slots on a copy, and assigns to the members only after the last read, so a failure leaves the
 * event unchanged.
 */
#include <engine/Model/Hero_event.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Field_reader.h>
#include <engine/Model/Field_writer.h>
#include <engine/Model/Value_coding.h>

#include <cstdint>
#include <utility>

namespace Korvane {
namespace {

// Before version 4 the record held one creature slot less.
std::size_t recorded_slots(unsigned int version, std::size_t held)
{
    // Version 3 and below give 5 slots whatever the event holds; later versions give as many as
    // the event holds, which stays 6 because no method changes the number of slots.
    return version <= 3 ? Hero_event::creature_slot_count - 1 : held;
}

// An i16 creature id and an i32 count.
constexpr std::size_t slot_bytes = sizeof(std::int16_t) + sizeof(std::int32_t);

} // namespace

// Every slot starts empty with count 0, spell points start as giving 0, and the event cancels
// after its first visit.
Hero_event::Hero_event()
    : cancel_after_first_visit_(true)
    , creatures_(creature_slot_count, std::make_pair(no_creature, 0))
    , experience_(0)
    , spell_points_(0, true)
{
}

Hero_event::Hero_event(Hero_event const& other) = default;
Hero_event::Hero_event(Hero_event&& other) noexcept = default;
Hero_event& Hero_event::operator=(Hero_event const& other) = default;
Hero_event& Hero_event::operator=(Hero_event&& other) noexcept = default;
Hero_event::~Hero_event() = default;

void Hero_event::set_message(MLString const& message) { message_ = message; }
MLString Hero_event::message() const { return message_; }

void Hero_event::set_cancel_after_first_visit(bool cancel) { cancel_after_first_visit_ = cancel; }
bool Hero_event::cancel_after_first_visit() const { return cancel_after_first_visit_; }

void Hero_event::set_creature(int slot, int creature, int count)
{
    // at() is what raises std::out_of_range here; a negative slot turns into a huge size_t and
    // fails the same way.
    creatures_.at(std::size_t(slot)) = std::make_pair(creature, count);
}

void Hero_event::get_creature(int slot, int* creature, int* count) const
{
    auto const& held = creatures_.at(std::size_t(slot));
    *creature = held.first;
    *count = held.second;
}

void Hero_event::set_experience(int experience) { experience_ = experience; }
int Hero_event::experience() const { return experience_; }

void Hero_event::set_spell_points(int amount, bool give) { spell_points_ = Amount(amount, give); }

void Hero_event::get_spell_points(int* amount, bool* give) const
{
    *amount = spell_points_.first;
    *give = spell_points_.second;
}

bool Hero_event::operator==(Hero_event const& other) const
{
    // The message is compared through MLString, so a language missing on one side equals an empty
    // text on the other.
    return message_ == other.message_ && same_terms(other)
        && cancel_after_first_visit_ == other.cancel_after_first_visit_ && creatures_ == other.creatures_
        && experience_ == other.experience_ && spell_points_ == other.spell_points_;
}

bool Hero_event::operator!=(Hero_event const& other) const
{
    return !(*this == other);
}

void Hero_event::save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const
{
    // Every creature id is checked before the record starts, so a bad one writes nothing.
    for (auto const& slot : creatures_)
        checked_field<std::int16_t>(slot.first, "creature id");

    ovyx_save(ar, message_, version, ls);
    // The rest has a fixed width: one write.
    Field_writer fields;
    save_audience(fields);
    fields.boolean(cancel_after_first_visit_);
    // Each slot goes out as an i16 id followed by an i32 count; the narrowing cast relies on the
    // check at the top of save.
    for (std::size_t slot = 0; slot < creatures_.size(); ++slot) {
        fields.i16(static_cast<std::int16_t>(creatures_[slot].first));
        fields.i32(creatures_[slot].second);
    }
    fields.i32(experience_);
    save_amount(fields, spell_points_);
    save_resources(fields);
    fields.write(ar);
}

void Hero_event::load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls)
{
    MLString message = message_;
    ovyx_load(ar, message, version, ls);
    Audience const audience = load_audience(ar);
    // The rest has a fixed width and nothing to check: one read.
    std::size_t const slot_count = recorded_slots(version, creatures_.size());
    // The byte count must match the fields read below: a version 3 record holds 5 slots of 6 bytes
    // each, and a later record holds one slot more.
    Field_reader fields(ar, bool_bytes + slot_count * slot_bytes + i32_bytes + amount_bytes + resources_bytes);
    bool const cancel_after_first_visit = fields.boolean();
    Creatures creatures = load_creatures(fields, slot_count);
    int const experience = fields.i32();
    Amount const spell_points = load_amount(fields);
    Resource_amounts const resources = load_resources(fields);

    message_ = std::move(message);
    set_audience(audience);
    cancel_after_first_visit_ = cancel_after_first_visit;
    creatures_ = std::move(creatures);
    experience_ = experience;
    spell_points_ = spell_points;
    set_resources(resources);
}

Hero_event::Creatures Hero_event::load_creatures(Field_reader& fields, std::size_t slot_count) const
{
    // Starts from the current slots, so any slot beyond slot_count (slot 5 for an old file) keeps
    // the value it had.
    Creatures creatures = creatures_;
    for (std::size_t slot = 0; slot < slot_count; ++slot) {
        int const creature = fields.i16();
        creatures[slot] = std::make_pair(creature, int(fields.i32()));
    }
    return creatures;
}

} // namespace Korvane

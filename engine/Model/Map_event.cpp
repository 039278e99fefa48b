/*
 * Stores a map event's name, message, first day and period next to the audience and resources
 * handled by Event_base, compares events field by field, and codes them into a binary archive and
 * back. save and load walk the same order: the two texts coded against the caller's language list
 * ls, then the audience, then a fixed-width block of time, period and resources.
 */
#include <engine/Model/Map_event.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/Field_reader.h>
#include <engine/Model/Field_writer.h>
#include <engine/Model/Value_coding.h>

#include <utility>

namespace Korvane {

Map_event::Map_event()
    : time_(1)
    , period_(0)
{
}

Map_event::Map_event(Map_event const& other) = default;
Map_event::Map_event(Map_event&& other) noexcept = default;
Map_event& Map_event::operator=(Map_event const& other) = default;
Map_event& Map_event::operator=(Map_event&& other) noexcept = default;
Map_event::~Map_event() = default;

void Map_event::set_name(MLString const& name) { name_ = name; }
MLString Map_event::name() const { return name_; }
void Map_event::set_message(MLString const& message) { message_ = message; }
MLString Map_event::message() const { return message_; }

void Map_event::set_time(int time) { time_ = time; }
int Map_event::time() const { return time_; }
void Map_event::set_period(int period) { period_ = period; }
int Map_event::period() const { return period_; }

bool Map_event::operator==(Map_event const& other) const
{
    // Every field held here must match, and same_terms(other) must hold as well.
    return name_ == other.name_ && message_ == other.message_ && same_terms(other) && time_ == other.time_
        && period_ == other.period_;
}

bool Map_event::operator!=(Map_event const& other) const
{
    return !(*this == other);
}

void Map_event::save(boost::archive::binary_oarchive& ar, unsigned int version, std::vector<int> const& ls) const
{
    ovyx_save(ar, name_, version, ls);
    ovyx_save(ar, message_, version, ls);
    // The rest has a fixed width: one write.
    Field_writer fields;
    // The audience goes into the same buffer ahead of time and period, while load takes it with
    // load_audience straight from the archive before reading the fixed block, so both byte layouts
    // must agree.
    save_audience(fields);
    fields.i32(time_);
    fields.i32(period_);
    save_resources(fields);
    fields.write(ar);
}

void Map_event::load(boost::archive::binary_iarchive& ar, unsigned int version, std::vector<int> const& ls)
{
    // Each value goes into a local first, and the texts start as copies of the current ones; the
    // members are assigned only after the last read has returned.
    MLString name = name_;
    ovyx_load(ar, name, version, ls);
    MLString message = message_;
    ovyx_load(ar, message, version, ls);
    Audience const audience = load_audience(ar);
    // The rest has a fixed width and nothing to check: one read.
    Field_reader fields(ar, 2 * i32_bytes + resources_bytes);
    int const time = fields.i32();
    int const period = fields.i32();
    Resource_amounts const resources = load_resources(fields);

    name_ = std::move(name);
    message_ = std::move(message);
    set_audience(audience);
    time_ = time;
    period_ = period;
    set_resources(resources);
}

} // namespace Korvane

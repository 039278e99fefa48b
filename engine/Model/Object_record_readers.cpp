/*
 * Rebuilds map objects from a binary archive through load_construct_data overloads, one per record
 * type. Every record begins with the footprint, followed by the kind where the type has one, then
 * its own fields. The version passed in decides whether hero, town and monster records carry their
 * full data. Each reader assembles a local object with setters or friend access and only then
 * places it into the raw storage.
 */
#include <engine/Model/Object_records.h>

#include <engine/Model/Field_reader.h>
#include <engine/Model/Game_tables.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>
#include <engine/Model/Value_coding.h>

#include <new>
#include <string>
#include <utility>

namespace Korvane {
namespace {

// Before this version heroes carry only their race, owner and identity, towns a
// single castle flag in place of garrison and buildings, and monsters no disposition.
constexpr unsigned int full_records_version = 4;

// The size and passability matrix that open every record, read together so that they can be moved
// into a constructor.
struct Footprint {
    QSize size;
    Passability_matrix matrix;
};

Footprint read_footprint(boost::archive::binary_iarchive& ar, unsigned int version)
{
    Footprint footprint;
    ovyx_load(ar, footprint.size, footprint.matrix, version);
    return footprint;
}

template <class Value>
Value read_value(boost::archive::binary_iarchive& ar, unsigned int version)
{
    Value value{};
    ovyx_load(ar, value, version);
    return value;
}

MLString read_text(boost::archive::binary_iarchive& ar, unsigned int version)
{
    MLString text;
    ovyx_load(ar, text, version, ls_context());
    return text;
}

// Readers build the object aside and move it into the storage last, so that a
// failed read leaves the storage unconstructed.
template <class Object>
void construct(Object* storage, Object&& object)
{
    new (storage) Object(std::move(object));
}

template <class Object, class Kind>
Object read_object_of_kind(boost::archive::binary_iarchive& ar, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    // The kind follows the footprint in every record that has one.
    Kind const kind = read_value<Kind>(ar, version);
    return Object(footprint.size, std::move(footprint.matrix), kind);
}

// An i16 creature id and an i32 count per slot, in one read.
template <class Object>
void read_creature_slots(boost::archive::binary_iarchive& ar, Object& object)
{
    // Sized for six slots of 2 + 4 bytes, 36 in all, which matches what put_creature_slots writes.
    Field_reader fields(ar, Object::creature_slot_count * (sizeof(std::int16_t) + sizeof(std::int32_t)));
    for (int slot = 0; slot < Object::creature_slot_count; ++slot) {
        // The id is taken into its own variable first. Within one call the order of argument
        // evaluation is unspecified, and the i16 must be read before the i32.
        int const id = fields.i16();
        object.set_creature(slot, id, fields.i32());
    }
}

void read_primary_skills(boost::archive::binary_iarchive& ar, Object_hero& hero)
{
    // One byte per primary skill.
    Field_reader fields(ar, primary_skill_count);
    for (int skill = 0; skill < primary_skill_count; ++skill) {
        int const byte = fields.u8();
        // no_skill_byte becomes -1, the value the hero uses for a missing skill. Any other byte is
        // kept, so 5 reads back as 5.
        hero.set_primary_skill(static_cast<Primary_skill>(skill), byte == no_skill_byte ? -1 : byte);
    }
}

void read_spells(boost::archive::binary_iarchive& ar, Object_hero& hero)
{
    std::vector<Spell> spells;
    // The layout is a u32 count, then a school byte and a place byte per spell. A count of 0
    // leaves the hero with no spells, since set_spells replaces the list.
    for (std::uint32_t n = read_u32(ar); n > 0; --n) {
        Spell_code code{};
        code.school = read_u8(ar);
        code.place = read_u8(ar);
        spells.push_back(spell_of_code(code));
    }
    hero.set_spells(spells);
}

void read_secondary_skills(boost::archive::binary_iarchive& ar, Object_hero& hero, unsigned int version)
{
    Object_hero::Secondary_skills skills;
    for (std::uint32_t n = read_u32(ar); n > 0; --n) {
        auto const skill = read_value<Secondary_skill>(ar, version);
        // The skill is read before the level, for the same evaluation-order reason as the creature
        // slots.
        skills.emplace_back(skill, read_value<Secondary_skill_level>(ar, version));
    }
    hero.set_secondary_skills(skills);
}

void read_hero_details(boost::archive::binary_iarchive& ar, Object_hero& hero, unsigned int version)
{
    read_creature_slots(ar, hero);
    read_primary_skills(ar, hero);
    read_spells(ar, hero);
    read_secondary_skills(ar, hero, version);
    // A false flag skips the text, leaving the biography as the constructor made it.
    if (read_bool(ar))
        hero.set_biography(read_text(ar, version));
}

// The two flags of each of a town's buildings, in the town's order, in one read.
template <class Buildings>
void read_building_flags(boost::archive::binary_iarchive& ar, Buildings& buildings)
{
    // Two flags per building, so n buildings take 2n fields, with enabled read before built.
    Field_reader fields(ar, 2 * buildings.size());
    for (auto& building : buildings) {
        building.enabled = fields.boolean();
        building.built = fields.boolean();
    }
}

// Older files tell only whether the town has its castle; a town without one has no
// tavern either. The other buildings keep a new town's flags.
void read_castle_flag(boost::archive::binary_iarchive& ar, Object_town& town)
{
    // A set flag means the castle exists, so the new town's flags are kept as they are.
    if (read_bool(ar))
        return;
    std::vector<std::string> names;
    town.get_building_names(&names);
    // Only the first two buildings are changed: each keeps its enabled flag and has built cleared.
    for (std::size_t i = 0; i < 2; ++i) {
        bool enabled = false;
        bool built = false;
        town.get_building(names[i], &enabled, &built);
        town.set_building(names[i], enabled, false);
    }
}

} // namespace

// A decoration record is the footprint alone.
void load_construct_data(boost::archive::binary_iarchive& ar, Object_decoration* storage, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    construct(storage, Object_decoration(footprint.size, std::move(footprint.matrix)));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_hero* storage, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    // Only the four races have default primary skills: a random race is for towns.
    auto const race = read_enum<Race>(ar, "hero race", race_count);
    // Raises std::invalid_argument for a race with no default primary skills, which leaves the
    // storage unconstructed.
    Object_hero hero(footprint.size, std::move(footprint.matrix), race);
    hero.set_player(read_value<Player>(ar, version));
    // An identity written as -1 comes back as 255.
    hero.set_identity(read_u8(ar));
    // Older records stop after the identity, so the hero keeps empty slots, the race's default
    // skills and no spells.
    if (version >= full_records_version)
        read_hero_details(ar, hero, version);
    construct(storage, std::move(hero));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_town* storage, unsigned int version)
{
    auto town = read_object_of_kind<Object_town, Race>(ar, version);
    // The owner and name follow the race in every version.
    town.set_player(read_value<Player>(ar, version));
    town.set_name(read_text(ar, version));
    if (version >= full_records_version) {
        read_creature_slots(ar, town);
        // Written straight into buildings_, in the town's own building order.
        read_building_flags(ar, town.buildings_);
    } else {
        read_castle_flag(ar, town);
    }
    construct(storage, std::move(town));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_monster* storage, unsigned int version)
{
    auto monster = read_object_of_kind<Object_monster, Monster>(ar, version);
    monster.set_quantity(read_i32(ar));
    // Records before version 4 keep the new monster's Aggressive disposition and its may-flee
    // flag.
    if (version >= full_records_version) {
        monster.set_disposition(read_value<Disposition>(ar, version));
        monster.set_never_flees(read_bool(ar));
    }
    construct(storage, std::move(monster));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_artifact* storage, unsigned int version)
{
    // Artifact, resource and trigger records hold only the footprint and kind, so the built object
    // goes straight into storage.
    construct(storage, read_object_of_kind<Object_artifact, Artifact>(ar, version));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_resource* storage, unsigned int version)
{
    construct(storage, read_object_of_kind<Object_resource, Resource>(ar, version));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_owned* storage, unsigned int version)
{
    auto owned = read_object_of_kind<Object_owned, Owned>(ar, version);
    // The owner follows the kind.
    owned.set_player(read_value<Player>(ar, version));
    construct(storage, std::move(owned));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_trigger* storage, unsigned int version)
{
    construct(storage, read_object_of_kind<Object_trigger, Trigger>(ar, version));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_event* storage, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    Object_event object(footprint.size, std::move(footprint.matrix));
    object.event_.load(ar, version, ls_context());
    construct(storage, std::move(object));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_sign* storage, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    Object_sign sign(footprint.size, std::move(footprint.matrix));
    // The message follows the footprint as one MLString.
    sign.set_message(read_text(ar, version));
    construct(storage, std::move(sign));
}

void load_construct_data(boost::archive::binary_iarchive& ar, Object_lighthouse* storage, unsigned int version)
{
    auto footprint = read_footprint(ar, version);
    Object_lighthouse lighthouse(footprint.size, std::move(footprint.matrix));
    // The owner follows the footprint; nothing else is stored.
    lighthouse.set_player(read_value<Player>(ar, version));
    construct(storage, std::move(lighthouse));
}

} // namespace Korvane

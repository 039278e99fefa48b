#include <engine/Model/Object_records.h>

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

#include <string>

namespace Korvane {
namespace {

// The identity of a hero not yet given one.
constexpr int no_identity = -1;

void write_footprint(boost::archive::binary_oarchive& ar, Object_base const& object, unsigned int version)
{
    ovyx_save(ar, object.size(), object.passability_matrix(), version);
}

void write_text(boost::archive::binary_oarchive& ar, MLString const& text, unsigned int version)
{
    ovyx_save(ar, text, version, ls_context());
}

template <class Object>
void write_creature_slots(boost::archive::binary_oarchive& ar, Object const& object)
{
    for (int slot = 0; slot < Object::creature_slot_count; ++slot) {
        int id = 0;
        int count = 0;
        object.get_creature(slot, &id, &count);
        write_i16(ar, checked_field<std::int16_t>(id, "creature id"));
        write_i32(ar, count);
    }
}

// A hero without identity is written as the low byte of -1 and reads back as 255.
std::uint8_t identity_byte(int identity)
{
    if (identity == no_identity)
        return static_cast<std::uint8_t>(no_identity);
    return checked_field<std::uint8_t>(identity, "hero identity");
}

// Every negative value means "lacks the skill"; 255 would read back as that too.
std::uint8_t primary_skill_byte(int value)
{
    if (value < 0)
        return no_skill_byte;
    if (value >= no_skill_byte)
        throw Format_error("primary skill " + std::to_string(value) + " does not fit its field");
    return std::uint8_t(value);
}

void write_primary_skills(boost::archive::binary_oarchive& ar, Object_hero const& hero)
{
    for (int skill = 0; skill < primary_skill_count; ++skill) {
        int value = 0;
        hero.get_primary_skill(static_cast<Primary_skill>(skill), &value);
        write_u8(ar, primary_skill_byte(value));
    }
}

void write_spells(boost::archive::binary_oarchive& ar, Object_hero const& hero)
{
    std::vector<Spell> spells;
    hero.get_spells(&spells);
    write_u32(ar, checked_field<std::uint32_t>(spells.size(), "spell count"));
    for (Spell const spell : spells) {
        Spell_code const code = spell_code(spell);
        write_u8(ar, code.school);
        write_u8(ar, code.place);
    }
}

void write_secondary_skills(boost::archive::binary_oarchive& ar, Object_hero const& hero, unsigned int version)
{
    Object_hero::Secondary_skills skills;
    hero.get_secondary_skills(&skills);
    write_u32(ar, checked_field<std::uint32_t>(skills.size(), "secondary skill count"));
    for (auto const& skill : skills) {
        ovyx_save(ar, skill.first, version);
        ovyx_save(ar, skill.second, version);
    }
}

// A biography that holds only empty texts is still written: only having no text at
// all counts as no biography.
void write_biography(boost::archive::binary_oarchive& ar, MLString const& biography, unsigned int version)
{
    write_bool(ar, !biography.IsEmpty());
    if (!biography.IsEmpty())
        write_text(ar, biography, version);
}

// The flags of a town's buildings, in the town's order.
template <class Buildings>
void write_building_flags(boost::archive::binary_oarchive& ar, Buildings const& buildings)
{
    for (auto const& building : buildings) {
        write_bool(ar, building.enabled);
        write_bool(ar, building.built);
    }
}

} // namespace

void save_construct_data(boost::archive::binary_oarchive& ar, Object_decoration const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_hero const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // As the reader takes it: a random race is for towns.
    write_enum(ar, object->race(), "hero race", race_count);
    ovyx_save(ar, object->player(), version);
    write_u8(ar, identity_byte(object->identity()));
    write_creature_slots(ar, *object);
    write_primary_skills(ar, *object);
    write_spells(ar, *object);
    write_secondary_skills(ar, *object, version);
    write_biography(ar, object->biography(), version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_town const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->race(), version);
    ovyx_save(ar, object->player(), version);
    write_text(ar, object->name(), version);
    write_creature_slots(ar, *object);
    write_building_flags(ar, object->buildings_);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_monster const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->monster(), version);
    write_i32(ar, object->quantity());
    ovyx_save(ar, object->disposition(), version);
    write_bool(ar, object->never_flees());
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_artifact const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->artifact_, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_resource const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->resource_, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_owned const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->owned_, version);
    ovyx_save(ar, object->player(), version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_trigger const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->trigger_, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_event const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    object->event_.save(ar, version, ls_context());
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_sign const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    write_text(ar, object->message(), version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_lighthouse const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->player(), version);
}

} // namespace Korvane

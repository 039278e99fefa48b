/*
 * Writes each map object type as a binary record through save_construct_data overloads, the mirror
 * of the readers: the footprint first, then the type's own fields. Fixed-width fields are gathered
 * in a Field_writer and flushed with one write. Counted lists and texts go straight to the
 * archive. Values bound for a narrow field pass through checked_field or a byte encoder, and in
 * the hero writer this happens before the gathered block is flushed.
 */
#include <engine/Model/Object_records.h>

#include <engine/Model/Field_writer.h>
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
    // Writes size and matrix in one call, the pair that read_footprint expects.
    ovyx_save(ar, object.size(), object.passability_matrix(), version);
}

void write_text(boost::archive::binary_oarchive& ar, MLString const& text, unsigned int version)
{
    ovyx_save(ar, text, version, ls_context());
}

template <class Object>
void put_creature_slots(Field_writer& fields, Object const& object)
{
    for (int slot = 0; slot < Object::creature_slot_count; ++slot) {
        int id = 0;
        int count = 0;
        object.get_creature(slot, &id, &count);
        // The id is narrowed to the i16 field through checked_field; the empty-slot id -1 fits in
        // it.
        fields.i16(checked_field<std::int16_t>(id, "creature id"));
        fields.i32(count);
    }
}

// A hero without identity is written as the low byte of -1 and reads back as 255.
std::uint8_t identity_byte(int identity)
{
    // -1 becomes 255 through the unsigned cast. Any other identity goes through checked_field, so
    // 250 is written as 250.
    if (identity == no_identity)
        return static_cast<std::uint8_t>(no_identity);
    return checked_field<std::uint8_t>(identity, "hero identity");
}

// Every negative value means "lacks the skill"; 255 would read back as that too.
std::uint8_t primary_skill_byte(int value)
{
    // For example, -1 and -7 both become no_skill_byte and read back as -1, while 12 is written as
    // 12.
    if (value < 0)
        return no_skill_byte;
    if (value >= no_skill_byte)
        throw Format_error("primary skill " + std::to_string(value) + " does not fit its field");
    return std::uint8_t(value);
}

void put_primary_skills(Field_writer& fields, Object_hero const& hero)
{
    for (int skill = 0; skill < primary_skill_count; ++skill) {
        int value = 0;
        hero.get_primary_skill(static_cast<Primary_skill>(skill), &value);
        fields.u8(primary_skill_byte(value));
    }
}

void write_spells(boost::archive::binary_oarchive& ar, Object_hero const& hero)
{
    std::vector<Spell> spells;
    hero.get_spells(&spells);
    // The count is narrowed to u32 before any spell is written. Each spell then takes a school
    // byte and a place byte.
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
    // Same layout as the spells: a u32 count, then the skill and its level for each pair, skill
    // first.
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
    // Flag and text share one IsEmpty test, so the reader finds a text exactly when the flag is
    // set.
    write_bool(ar, !biography.IsEmpty());
    if (!biography.IsEmpty())
        write_text(ar, biography, version);
}

// The flags of a town's buildings, in the town's order.
template <class Buildings>
void put_building_flags(Field_writer& fields, Buildings const& buildings)
{
    // Enabled, then built, for each building: the order read_building_flags expects.
    for (auto const& building : buildings) {
        fields.boolean(building.enabled);
        fields.boolean(building.built);
    }
}

} // namespace

void save_construct_data(boost::archive::binary_oarchive& ar, Object_decoration const* object, unsigned int version)
{
    // A decoration has nothing besides its footprint.
    write_footprint(ar, *object, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_hero const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // The fixed-width fields up to the spells: one write.
    Field_writer fields;
    // As the reader takes it: a random race is for towns.
    fields.u8(byte_of_enum(object->race(), "hero race", race_count));
    fields.u8(coded_byte_of_enum(object->player()));
    fields.u8(identity_byte(object->identity()));
    put_creature_slots(fields, *object);
    put_primary_skills(fields, *object);
    // Flushes race, player, identity, the 36 bytes of slots and the primary skills together. A
    // check that raised above leaves all of them unwritten.
    fields.write(ar);
    // Spells, secondary skills and biography have variable length, so they follow the fixed block.
    write_spells(ar, *object);
    write_secondary_skills(ar, *object, version);
    write_biography(ar, object->biography(), version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_town const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // Race and player go through ovyx_save, then the name, the order in which the town reader
    // takes them before the garrison.
    ovyx_save(ar, object->race(), version);
    ovyx_save(ar, object->player(), version);
    write_text(ar, object->name(), version);
    // The garrison and the buildings: one write.
    Field_writer fields;
    put_creature_slots(fields, *object);
    // Reads buildings_ directly, so each building in the town's order yields two flags.
    put_building_flags(fields, object->buildings_);
    fields.write(ar);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_monster const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    Field_writer fields;
    // Kind, quantity, disposition and flag go out in one block.
    fields.u8(coded_byte_of_enum(object->monster()));
    fields.i32(object->quantity());
    fields.u8(coded_byte_of_enum(object->disposition()));
    fields.boolean(object->never_flees());
    fields.write(ar);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_artifact const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // The kind follows the footprint, as read_object_of_kind reads it.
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
    Field_writer fields;
    fields.u8(coded_byte_of_enum(object->owned_));
    fields.u8(coded_byte_of_enum(object->player()));
    fields.write(ar);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_trigger const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    ovyx_save(ar, object->trigger_, version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_event const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // The event encodes itself after the footprint, with ls_context() as texts are written.
    object->event_.save(ar, version, ls_context());
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_sign const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // The message is written like any other text, after the footprint.
    write_text(ar, object->message(), version);
}

void save_construct_data(boost::archive::binary_oarchive& ar, Object_lighthouse const* object, unsigned int version)
{
    write_footprint(ar, *object, version);
    // Only the owner follows the footprint.
    ovyx_save(ar, object->player(), version);
}

} // namespace Korvane

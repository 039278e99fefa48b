#ifndef KORVANE_VALUE_CODING_H
#define KORVANE_VALUE_CODING_H

#include <engine/Model/Archive_io.h>
#include <engine/Model/MLString.h>
#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

// The coding of single values in map files and object transfers: every enumeration
// one byte, a QPoint or QSize two bytes, a QString a u16 length and that many UTF-16
// units, a multi-language string one QString per language of the list.
namespace Korvane {

// Specialised for every enumeration with a one-byte coding: its name in error
// messages and how many values it has (256 for kinds the model gives no range).
template <class E>
struct Coded_enum {};

#define KORVANE_CODED_ENUM(type, text, values)                                      \
    template <>                                                                     \
    struct Coded_enum<type> {                                                       \
        static constexpr char const* name = text;                                   \
        static constexpr int count = values;                                        \
    }

KORVANE_CODED_ENUM(Terrain, "terrain", terrain_count);
KORVANE_CODED_ENUM(Stream, "stream", stream_count);
KORVANE_CODED_ENUM(Passability, "passability", passability_count);
KORVANE_CODED_ENUM(Player, "player", player_count);
KORVANE_CODED_ENUM(Place, "place", place_count);
KORVANE_CODED_ENUM(Race, "race", 256); // checked by its own coding: 0 to 3 or random_race
KORVANE_CODED_ENUM(Playability, "playability", playability_count);
KORVANE_CODED_ENUM(Disposition, "disposition", disposition_count);
// A resource pile's kind is a catalogue value like an artifact's: the catalogue has
// piles beyond the six resources (a mixed one, a random one).
KORVANE_CODED_ENUM(Resource, "resource", 256);
KORVANE_CODED_ENUM(Artifact, "artifact", 256);
KORVANE_CODED_ENUM(Monster, "monster", 256);
KORVANE_CODED_ENUM(Owned, "owned site kind", 256);
KORVANE_CODED_ENUM(Trigger, "trigger kind", 256);
KORVANE_CODED_ENUM(Secondary_skill, "secondary skill", 256);
KORVANE_CODED_ENUM(Secondary_skill_level, "secondary skill level", 256);

// The byte of a value, checked against the enumeration's range as its reader checks it.
template <class E, int = Coded_enum<E>::count>
std::uint8_t coded_byte_of_enum(E value)
{
    return byte_of_enum(value, Coded_enum<E>::name, Coded_enum<E>::count);
}

template <class E, int = Coded_enum<E>::count>
void ovyx_save(boost::archive::binary_oarchive& ar, E value, unsigned int /*version*/)
{
    write_u8(ar, coded_byte_of_enum(value));
}

// The value a coded byte stands for, checked against the enumeration's range, for
// bytes that arrive with others in one read.
template <class E, int = Coded_enum<E>::count>
E enum_of_coded_byte(std::uint8_t byte)
{
    return enum_of_byte<E>(byte, Coded_enum<E>::name, Coded_enum<E>::count);
}

template <class E, int = Coded_enum<E>::count>
void ovyx_load(boost::archive::binary_iarchive& ar, E& value, unsigned int /*version*/)
{
    value = enum_of_coded_byte<E>(read_u8(ar));
}

// A race byte names one of the four races or a random one.
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, Race value, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, Race& value, unsigned int version);

KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, QPoint const& value, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, QPoint& value, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& value, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, QSize& value, unsigned int version);

// A zero length reads back as a null QString; the target changes only once the
// whole text has arrived.
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, QString const& value, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, QString& value, unsigned int version);

// A footprint: its size, then width x height passability bytes, x outer, y inner.
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, QSize const& size,
                                     Passability_matrix const& matrix, unsigned int version);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, QSize& size,
                                     Passability_matrix& matrix, unsigned int version);

// One text per language of ls, in list order. A version-2 file holds one text
// instead, which is read as the text of language 0. Texts of other languages stay.
KORVANE_ENGINE_EXPORT void ovyx_save(boost::archive::binary_oarchive& ar, MLString const& value,
                                     unsigned int version, std::vector<int> const& ls);
KORVANE_ENGINE_EXPORT void ovyx_load(boost::archive::binary_iarchive& ar, MLString& value,
                                     unsigned int version, std::vector<int> const& ls);

// The language list that object records reach their texts with: a copy of the list
// last set, kept until the next setting.
KORVANE_ENGINE_EXPORT void set_ls_context(std::vector<int> const& ls);
// Throws std::logic_error while no list has been set.
KORVANE_ENGINE_EXPORT std::vector<int> const& ls_context();

} // namespace Korvane

#endif

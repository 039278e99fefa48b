#ifndef KORVANE_OBJECT_RECORDS_H
#define KORVANE_OBJECT_RECORDS_H

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <cstdint>

// The record of each map object class that has a class tag, without the tag. Private
// to the engine library: objects travel only through ovyx_save and ovyx_load.
//
// Writers always write the current layout and raise Format_error, before writing
// the value, for a value too wide for its field. Readers take the file version,
// raise Format_error for a value outside its table, and construct the object in the
// given storage only once its whole record has been read: on any failure the storage
// is left unconstructed. Texts use the current language list (ls_context).
namespace Korvane {

// A hero's primary skill byte for a skill the hero lacks (any negative value).
constexpr std::uint8_t no_skill_byte = 0xFF;

class Object_decoration;
class Object_hero;
class Object_town;
class Object_monster;
class Object_artifact;
class Object_resource;
class Object_owned;
class Object_trigger;
class Object_event;
class Object_sign;
class Object_lighthouse;

void save_construct_data(boost::archive::binary_oarchive& ar, Object_decoration const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_hero const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_town const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_monster const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_artifact const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_resource const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_owned const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_trigger const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_event const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_sign const* object, unsigned int version);
void save_construct_data(boost::archive::binary_oarchive& ar, Object_lighthouse const* object, unsigned int version);

void load_construct_data(boost::archive::binary_iarchive& ar, Object_decoration* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_hero* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_town* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_monster* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_artifact* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_resource* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_owned* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_trigger* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_event* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_sign* storage, unsigned int version);
void load_construct_data(boost::archive::binary_iarchive& ar, Object_lighthouse* storage, unsigned int version);

} // namespace Korvane

#endif

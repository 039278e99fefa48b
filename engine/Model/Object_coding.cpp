#include <engine/Model/Object_coding.h>

#include <engine/Model/Byte_buffer.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_records.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>
#include <engine/Model/Value_coding.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <new>
#include <string>
#include <type_traits>

namespace Korvane {
namespace {

template <class... Classes>
struct Class_list {};

// The class tag of a record is the class's position in this list.
using Tagged_classes = Class_list<Object_decoration, Object_hero, Object_town, Object_monster, Object_artifact,
                                  Object_resource, Object_owned, Object_trigger, Object_event, Object_sign,
                                  Object_lighthouse>;

template <class Object, class List>
struct Tag_of;

template <class Object, class... Rest>
struct Tag_of<Object, Class_list<Object, Rest...>> : std::integral_constant<std::uint8_t, 0> {};

template <class Object, class First, class... Rest>
struct Tag_of<Object, Class_list<First, Rest...>>
    : std::integral_constant<std::uint8_t, 1 + Tag_of<Object, Class_list<Rest...>>::value> {};

// Writes the tag and record of every tagged class; a class it does not list (a mine)
// reaches the catch-all and writes nothing.
//
// The order of the bases is for speed. The C++ runtime looks for the object's
// Loki::Visitor base from the last base to the first and stops once it has also met
// the BaseObjectVisitor it was handed: with that base last and the classes a map
// holds most (decorations first of all) just before it, most visits search two
// bases instead of twelve.
class Save_visitor : public Loki::Visitor<Object_lighthouse>,
                     public Loki::Visitor<Object_sign>,
                     public Loki::Visitor<Object_event>,
                     public Loki::Visitor<Object_hero>,
                     public Loki::Visitor<Object_town>,
                     public Loki::Visitor<Object_owned>,
                     public Loki::Visitor<Object_trigger>,
                     public Loki::Visitor<Object_artifact>,
                     public Loki::Visitor<Object_resource>,
                     public Loki::Visitor<Object_monster>,
                     public Loki::Visitor<Object_decoration>,
                     public BaseObjectVisitor {
public:
    Save_visitor(boost::archive::binary_oarchive& ar, unsigned int version)
        : ar_(ar)
        , version_(version)
    {
    }

    void Visit(Object_decoration& object) override { write(object); }
    void Visit(Object_hero& object) override { write(object); }
    void Visit(Object_town& object) override { write(object); }
    void Visit(Object_monster& object) override { write(object); }
    void Visit(Object_artifact& object) override { write(object); }
    void Visit(Object_resource& object) override { write(object); }
    void Visit(Object_owned& object) override { write(object); }
    void Visit(Object_trigger& object) override { write(object); }
    void Visit(Object_event& object) override { write(object); }
    void Visit(Object_sign& object) override { write(object); }
    void Visit(Object_lighthouse& object) override { write(object); }

    bool wrote() const { return wrote_; }

private:
    template <class Object>
    void write(Object const& object)
    {
        write_u8(ar_, Tag_of<Object, Tagged_classes>::value);
        save_construct_data(ar_, &object, version_);
        wrote_ = true;
    }

    boost::archive::binary_oarchive& ar_;
    unsigned int version_;
    bool wrote_ = false;
};

// Destroys an object built in storage it does not own.
struct Destroy_in_place {
    template <class Object>
    void operator()(Object* object) const
    {
        object->~Object();
    }
};

// The reader builds the object in storage of its own here, and it is moved next to
// its reference count, so that each object takes a single allocation.
template <class Object>
boost::shared_ptr<Object_base> read_record(boost::archive::binary_iarchive& ar, unsigned int version)
{
    alignas(Object) unsigned char storage[sizeof(Object)];
    load_construct_data(ar, reinterpret_cast<Object*>(storage), version);
    std::unique_ptr<Object, Destroy_in_place> const built(std::launder(reinterpret_cast<Object*>(storage)));
    return boost::make_shared<Object>(std::move(*built));
}

template <class... Classes>
boost::shared_ptr<Object_base> read_tagged_record(boost::archive::binary_iarchive& ar, std::uint8_t tag,
                                                  unsigned int version, Class_list<Classes...>)
{
    using Reader = boost::shared_ptr<Object_base> (*)(boost::archive::binary_iarchive&, unsigned int);
    static constexpr Reader readers[] = {&read_record<Classes>...};
    if (tag >= sizeof...(Classes))
        throw Format_error("unknown map object class tag " + std::to_string(tag));
    return readers[tag](ar, version);
}

// Records are coded here first and reach the caller's archive only once complete,
// so that a value too wide for its field leaves that archive untouched. Building an
// archive costs more than coding a record, so each thread keeps one for all of them.
class Record_scratch {
public:
    Record_scratch()
        : archive_(buffer_, boost::archive::no_header | boost::archive::no_codecvt)
    {
    }

    // The archive, emptied of the record coded before.
    boost::archive::binary_oarchive& empty_archive()
    {
        buffer_.clear();
        return archive_;
    }

    Byte_buffer const& bytes() const { return buffer_; }

private:
    Byte_buffer buffer_;
    boost::archive::binary_oarchive archive_;
};

void write_record(boost::archive::binary_oarchive& ar, Object_base& object, unsigned int version)
{
    Save_visitor visitor(ar, version);
    object.Accept(visitor);
    // The game cannot read a mine, so a map with one must not be written.
    if (!visitor.wrote())
        throw Format_error("this kind of map object (a mine) has no record and cannot be saved");
}

} // namespace

void ovyx_save(boost::archive::binary_oarchive& ar, boost::shared_ptr<Object_base> const& object,
               unsigned int version, std::vector<int> const& ls)
{
    set_ls_context(ls);
    thread_local Record_scratch scratch;
    write_record(scratch.empty_archive(), *object, version);
    ar.save_binary(scratch.bytes().data(), scratch.bytes().size());
}

void ovyx_load(boost::archive::binary_iarchive& ar, boost::shared_ptr<Object_base>& object, unsigned int version,
               std::vector<int> const& ls)
{
    set_ls_context(ls);
    std::uint8_t const tag = read_u8(ar);
    object = read_tagged_record(ar, tag, version, Tagged_classes());
}

} // namespace Korvane

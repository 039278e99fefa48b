#ifndef KORVANE_ENGINE_TESTS_OBJECT_SAMPLES_H
#define KORVANE_ENGINE_TESTS_OBJECT_SAMPLES_H

#include <engine/Model/Object_base.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_mine.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>
#include <engine/Model/Object_coding.h>
#include <tests/support/Archive_bytes.h>

#include <boost/shared_ptr.hpp>

#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Footprints, language lists and object round trips shared by the map object tests.
namespace korvane_test {

// The language list the object tests write texts with: two languages, not 0 and 1,
// so that a reader that ignored the list would be caught.
inline std::vector<int> const& languages()
{
    static std::vector<int> const list{0, 2};
    return list;
}

// A footprint matrix from its columns: cells({{no, no}, {no, trigger}}) is 2 x 2.
inline Korvane::Passability_matrix cells(std::initializer_list<std::initializer_list<Korvane::Passability>> columns)
{
    Korvane::Passability_matrix matrix;
    for (auto const& column : columns)
        matrix.emplace_back(column);
    return matrix;
}

inline QSize one_cell()
{
    return QSize(1, 1);
}

inline Korvane::Passability_matrix trigger_cell()
{
    return cells({{Korvane::trigger}});
}

template <class Object>
boost::shared_ptr<Korvane::Object_base> shared(Object const& object)
{
    return boost::shared_ptr<Korvane::Object_base>(new Object(object));
}

inline std::string save_object(boost::shared_ptr<Korvane::Object_base> const& object, unsigned int version = 4)
{
    return save_bytes([&](auto& ar) { Korvane::ovyx_save(ar, object, version, languages()); });
}

// Reads one object into target; returns how many bytes were left unread.
inline std::size_t load_object(std::string const& bytes, unsigned int version,
                               boost::shared_ptr<Korvane::Object_base>& target)
{
    return load_bytes(bytes, [&](auto& ar) { Korvane::ovyx_load(ar, target, version, languages()); });
}

// Same class, same footprint and equal by the class's own comparison.
template <class... Classes>
bool same_object_of(Korvane::Object_base const& a, Korvane::Object_base const& b)
{
    if (typeid(a) != typeid(b) || a.size() != b.size() || a.passability_matrix() != b.passability_matrix())
        return false;
    bool equal = false;
    auto compare = [&](auto const* as_class) {
        using Class = std::remove_cv_t<std::remove_pointer_t<decltype(as_class)>>;
        if (as_class)
            equal = *as_class == dynamic_cast<Class const&>(b);
    };
    (compare(dynamic_cast<Classes const*>(&a)), ...);
    return equal;
}

inline bool same_object(Korvane::Object_base const& a, Korvane::Object_base const& b)
{
    using namespace Korvane;
    return same_object_of<Object_decoration, Object_hero, Object_town, Object_monster, Object_artifact,
                          Object_resource, Object_owned, Object_trigger, Object_event, Object_sign,
                          Object_lighthouse, Object_mine>(a, b);
}

} // namespace korvane_test

#endif

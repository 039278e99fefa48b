#ifndef KORVANE_BASE_OBJECT_VISITOR_H
#define KORVANE_BASE_OBJECT_VISITOR_H

#include <korvaneengine_export.h>

// The visitor classes must be one type on both sides of the library boundary, or
// a visitor defined in the editor would not be recognised inside the engine.
#pragma GCC visibility push(default)
#include <loki/Visitor.h>
#pragma GCC visibility pop

namespace Korvane {

class Object_base;

// The base of every visitor over map objects. A concrete visitor also derives from
// Loki::Visitor<C> for each class C it handles; objects of the classes it does not
// list reach catch_all.
class KORVANE_ENGINE_EXPORT BaseObjectVisitor : public Loki::BaseVisitor {
public:
    ~BaseObjectVisitor() override;
    virtual void catch_all(Object_base& object);
};

// The visitable base's policy for a visitor that does not list the object's class:
// hand the object to the visitor's catch_all. A guest that is no BaseObjectVisitor is
// not called, and nothing the catch-all throws leaves Accept.
template <typename R, class Visited>
struct ObjectCatchAll {
    static R OnUnknownVisitor(Visited& visited, Loki::BaseVisitor& guest)
    {
        try {
            dynamic_cast<BaseObjectVisitor&>(guest).catch_all(visited);
        } catch (...) {
        }
        return R();
    }
};

} // namespace Korvane

#endif

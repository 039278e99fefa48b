#ifndef KORVANE_OBJECT_RESOURCE_H
#define KORVANE_OBJECT_RESOURCE_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace boost {
namespace archive {
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// A pile of one resource.
class KORVANE_ENGINE_EXPORT Object_resource : public Object_base {
public:
    Object_resource(QSize const& size, Passability_matrix matrix, Resource resource);
    Object_resource(Object_resource const& other);
    Object_resource(Object_resource&& other) noexcept;
    ~Object_resource() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_resource* clone() const override;

    // Always true: nothing of a resource can be edited.
    bool operator==(Object_resource const& other) const;
    bool operator!=(Object_resource const& other) const;

private:
    // The kind has no getter: only the record writer reads it.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_resource const* object,
                                    unsigned int version);
    Resource resource_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_OBJECT_TRIGGER_H
#define KORVANE_OBJECT_TRIGGER_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace boost {
namespace archive {
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// A building that does something when a hero visits it, of a kind fixed at
// construction.
class KORVANE_ENGINE_EXPORT Object_trigger : public Object_base {
public:
    Object_trigger(QSize const& size, Passability_matrix matrix, Trigger trigger);
    Object_trigger(Object_trigger const& other);
    Object_trigger(Object_trigger&& other) noexcept;
    ~Object_trigger() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_trigger* clone() const override;

    // Always true: nothing of a trigger can be edited.
    bool operator==(Object_trigger const& other) const;
    bool operator!=(Object_trigger const& other) const;

private:
    // The kind has no getter: only the record writer reads it.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_trigger const* object,
                                    unsigned int version);
    Trigger trigger_;
};

} // namespace Korvane

#endif

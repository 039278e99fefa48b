#ifndef KORVANE_OBJECT_ARTIFACT_H
#define KORVANE_OBJECT_ARTIFACT_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace boost {
namespace archive {
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// An artifact lying on the map.
class KORVANE_ENGINE_EXPORT Object_artifact : public Object_base {
public:
    Object_artifact(QSize const& size, Passability_matrix matrix, Artifact artifact);
    Object_artifact(Object_artifact const& other);
    Object_artifact(Object_artifact&& other) noexcept;
    ~Object_artifact() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_artifact* clone() const override;

    // Always true: nothing of an artifact can be edited.
    bool operator==(Object_artifact const& other) const;
    bool operator!=(Object_artifact const& other) const;

private:
    // The kind has no getter: only the record writer reads it.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_artifact const* object,
                                    unsigned int version);
    Artifact artifact_;
};

} // namespace Korvane

#endif

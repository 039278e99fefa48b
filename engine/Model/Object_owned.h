#ifndef KORVANE_OBJECT_OWNED_H
#define KORVANE_OBJECT_OWNED_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace boost {
namespace archive {
class binary_oarchive;
}
} // namespace boost

namespace Korvane {

// A site that a player can own, of a kind fixed at construction.
class KORVANE_ENGINE_EXPORT Object_owned : public Object_base {
public:
    Object_owned(QSize const& size, Passability_matrix matrix, Owned owned);
    Object_owned(Object_owned const& other);
    Object_owned(Object_owned&& other) noexcept;
    ~Object_owned() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_owned* clone() const override;

    // Only the owner takes part; the owned kind does not.
    bool operator==(Object_owned const& other) const;
    bool operator!=(Object_owned const& other) const;

    Player player() const;
    void set_player(Player player);

private:
    // The kind has no getter: only the record writer reads it.
    friend void save_construct_data(boost::archive::binary_oarchive& ar, Object_owned const* object,
                                    unsigned int version);
    Owned owned_;
    Player player_;
};

} // namespace Korvane

#endif

#ifndef KORVANE_OBJECT_MINE_H
#define KORVANE_OBJECT_MINE_H

#include <engine/Model/Object_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// A mine of one resource, owned by a player. It has no record in a map file: the
// game cannot read one, so saving it raises.
class KORVANE_ENGINE_EXPORT Object_mine : public Object_base {
public:
    Object_mine(QSize const& size, Passability_matrix matrix, Resource resource);
    Object_mine(Object_mine const& other);
    ~Object_mine() override;

    void Accept(Loki::BaseVisitor& guest) override;
    Object_mine* clone() const override;

    // Only the owner takes part; the resource kind does not.
    bool operator==(Object_mine const& other) const;
    bool operator!=(Object_mine const& other) const;

    Player player() const;
    void set_player(Player player);

private:
    // Only a record would read the kind, and a mine has none.
    [[maybe_unused]] Resource resource_;
    Player player_;
};

} // namespace Korvane

#endif

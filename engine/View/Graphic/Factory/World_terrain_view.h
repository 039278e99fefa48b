#ifndef KORVANE_WORLD_TERRAIN_VIEW_H
#define KORVANE_WORLD_TERRAIN_VIEW_H

#include <engine/View/Graphic/Factory/World_terrain_view_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// The ground view both terrain factories hand out: it only holds its animation.
class KORVANE_ENGINE_EXPORT World_terrain_view : public World_terrain_view_base {
public:
    explicit World_terrain_view(boost::shared_ptr<Animation_base> animation);
    World_terrain_view(World_terrain_view const&) = default;
    World_terrain_view& operator=(World_terrain_view const&) = default;
    ~World_terrain_view() override;

    boost::shared_ptr<Animation_base> static_animation() const override;

private:
    boost::shared_ptr<Animation_base> animation_;
};

} // namespace Korvane

#endif

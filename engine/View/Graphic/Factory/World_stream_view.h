#ifndef KORVANE_WORLD_STREAM_VIEW_H
#define KORVANE_WORLD_STREAM_VIEW_H

#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <korvaneengine_export.h>

namespace Korvane {

// The stream view both stream factories hand out. The factory that made it sets the
// five fields right after construction and is the only one to read them.
class KORVANE_ENGINE_EXPORT World_stream_view : public World_stream_view_base {
public:
    explicit World_stream_view(boost::shared_ptr<Animation_base> animation);
    World_stream_view(World_stream_view const&) = default;
    World_stream_view& operator=(World_stream_view const&) = default;
    ~World_stream_view() override;

    boost::shared_ptr<Animation_base> static_animation() const override;

    int stream = 0;
    // Classic set: road table row of the piece north of the tile, or -1; own set: -1.
    int above_piece = -1;
    // Classic set: river or road table row of the tile's piece, or -1; own set: the kind.
    int own_piece = -1;
    int variant = 0;
    int variants_count = 0;

private:
    boost::shared_ptr<Animation_base> animation_;
};

} // namespace Korvane

#endif

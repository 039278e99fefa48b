#ifndef KORVANE_WORLD_OBJECT_ANIMATION_H
#define KORVANE_WORLD_OBJECT_ANIMATION_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QRegion>

#include <boost/function.hpp>

#include <optional>
#include <vector>

namespace Korvane {

// An object view's animation: it keeps per frame only the delay and the clickable
// mask, and draws by calling back into the view, which composes the frame anew.
// The view binds copies of what the drawing needs, so the animation may outlive
// the view's requests.
class KORVANE_ENGINE_EXPORT World_object_animation : public Animation_base {
public:
    struct Frame_data {
        int delay = 0;
        // Clickable area of the frame picture, in picture coordinates. A frame made
        // without one has it worked out by the mask function when its shape is first
        // asked for: a map opens without composing a picture for every mask.
        mutable std::optional<QRegion> mask;
    };
    using Draw_function = boost::function<void(int, QPainter*, QRectF const&)>;
    using Mask_function = boost::function<QRegion(int)>;

    World_object_animation() = default;
    World_object_animation(World_object_animation const&) = default;
    World_object_animation& operator=(World_object_animation const&) = default;
    ~World_object_animation() override;

    int frames_count() const override;
    int frame_delay(int frame) const override;
    // Raises boost::bad_function_call without a draw function.
    void draw(int frame, QPainter* painter, QRectF const& rect) const override;
    QPainterPath shape(int frame, QPoint const& offset, QRectF const& rect) const override;

    std::vector<Frame_data> frames;
    Draw_function draw_function;
    // Without a mask function, a frame made without a mask has none.
    Mask_function mask_function;
};

} // namespace Korvane

#endif

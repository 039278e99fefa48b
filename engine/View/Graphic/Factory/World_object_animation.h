#ifndef KORVANE_WORLD_OBJECT_ANIMATION_H
#define KORVANE_WORLD_OBJECT_ANIMATION_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QRegion>

#include <boost/function.hpp>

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
        // Clickable area of the frame picture, in picture coordinates.
        QRegion mask;
    };
    using Draw_function = boost::function<void(int, QPainter*, QRectF const&)>;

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
};

} // namespace Korvane

#endif

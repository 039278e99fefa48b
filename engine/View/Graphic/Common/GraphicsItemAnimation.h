#ifndef KORVANE_GRAPHICSITEMANIMATION_H
#define KORVANE_GRAPHICSITEMANIMATION_H

#include <engine/View/Graphic/Common/Animation_base.h>
#include <korvaneengine_export.h>

#include <QGraphicsItem>
#include <QPointF>
#include <QSize>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace Korvane {

// One frame of an animation, centred on the item's position, for one river or road
// piece or one map object. Hover, click and context-menu events go to callbacks
// that the scene gives its items, one set for all of them, each call naming its item.
// Without an animation the item draws nothing and cannot be hit.
class KORVANE_ENGINE_EXPORT GraphicsItemAnimation : public QGraphicsItem {
public:
    using Hover_callback = boost::function<void(GraphicsItemAnimation const& item)>;
    using Mouse_callback = boost::function<void(GraphicsItemAnimation const& item, QPointF const& scene_pos,
                                                QPoint const& screen_pos, Qt::MouseButton)>;
    using Context_menu_callback =
        boost::function<void(GraphicsItemAnimation const& item, QPointF const& scene_pos, QPoint const& screen_pos)>;
    struct Callbacks {
        Hover_callback on_hover_leave;
        Hover_callback on_hover_enter;
        Mouse_callback on_press;
        Mouse_callback on_release;
        Mouse_callback on_double_click;
        Context_menu_callback on_context_menu;
    };

    GraphicsItemAnimation(QSize const& size, boost::shared_ptr<Animation_base> animation, int frame);
    ~GraphicsItemAnimation() override;

    // (-(w / 2), -(h / 2), w, h), the halves truncated.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, QStyleOptionGraphicsItem const* option, QWidget* widget) override;

    void set_animation(boost::shared_ptr<Animation_base> animation, int frame);
    boost::shared_ptr<Animation_base> animation() const;
    int frame() const;
    // A shown item repaints its rectangle in the views of its scene.
    void set_frame(int frame);
    // The callbacks must outlive the item's events; without them (as made) an event goes
    // no further than the item.
    void set_callbacks(Callbacks const* callbacks);

protected:
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    QPoint top_left() const;

    QSize size_;
    boost::shared_ptr<Animation_base> animation_;
    int frame_;
    Callbacks const* callbacks_ = nullptr;
};

} // namespace Korvane

#endif

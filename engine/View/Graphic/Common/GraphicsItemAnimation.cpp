#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include <utility>

namespace Korvane {

GraphicsItemAnimation::GraphicsItemAnimation(QSize const& size, boost::shared_ptr<Animation_base> animation,
                                             int frame)
    : size_(size)
    , animation_(std::move(animation))
    , frame_(frame)
{
    setAcceptHoverEvents(true);
}

GraphicsItemAnimation::~GraphicsItemAnimation() = default;

QPoint GraphicsItemAnimation::top_left() const
{
    return QPoint(-(size_.width() / 2), -(size_.height() / 2));
}

QRectF GraphicsItemAnimation::boundingRect() const
{
    return QRectF(top_left(), size_);
}

QPainterPath GraphicsItemAnimation::shape() const
{
    if (!animation_)
        return QPainterPath();
    return animation_->shape(frame_, top_left(), QRectF(QPointF(0, 0), size_));
}

void GraphicsItemAnimation::paint(QPainter* painter, QStyleOptionGraphicsItem const*, QWidget*)
{
    if (animation_)
        animation_->draw(frame_, painter, boundingRect());
}

void GraphicsItemAnimation::set_animation(boost::shared_ptr<Animation_base> animation, int frame)
{
    prepareGeometryChange();
    animation_ = std::move(animation);
    frame_ = frame;
}

boost::shared_ptr<Animation_base> GraphicsItemAnimation::animation() const
{
    return animation_;
}

int GraphicsItemAnimation::frame() const
{
    return frame_;
}

void GraphicsItemAnimation::set_frame(int frame)
{
    // Every frame has the item's rectangle, and the shape is asked of the item whenever
    // the scene needs it: a new frame only has to be painted over that rectangle. The
    // scene repaints it in its views at once, where the item's own update() (or a change
    // of its geometry) would have the scene go through all of its items after each tick
    // of the animations to find the few that asked for it.
    frame_ = frame;
    if (scene() && isVisible())
        scene()->update(sceneBoundingRect());
}

void GraphicsItemAnimation::set_callbacks(Callbacks const* callbacks)
{
    callbacks_ = callbacks;
}

void GraphicsItemAnimation::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsItem::hoverLeaveEvent(event);
    if (callbacks_ && callbacks_->on_hover_leave)
        callbacks_->on_hover_leave(*this);
}

void GraphicsItemAnimation::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsItem::hoverEnterEvent(event);
    if (callbacks_ && callbacks_->on_hover_enter)
        callbacks_->on_hover_enter(*this);
}

void GraphicsItemAnimation::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
    // Accepting makes the item the mouse grabber, so it also receives the release.
    event->accept();
    if (callbacks_ && callbacks_->on_press)
        callbacks_->on_press(*this, event->scenePos(), event->screenPos(), event->button());
}

void GraphicsItemAnimation::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    event->accept();
    if (callbacks_ && callbacks_->on_release)
        callbacks_->on_release(*this, event->scenePos(), event->screenPos(), event->button());
}

void GraphicsItemAnimation::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
    if (callbacks_ && callbacks_->on_double_click)
        callbacks_->on_double_click(*this, event->scenePos(), event->screenPos(), event->button());
}

void GraphicsItemAnimation::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsItem::contextMenuEvent(event);
    if (callbacks_ && callbacks_->on_context_menu)
        callbacks_->on_context_menu(*this, event->scenePos(), event->screenPos());
}

} // namespace Korvane

/*
 * Finds a point where a press would reach an object's own picture. It samples the object's scene
 * bounding rectangle on a grid, orders the samples by distance from the centre, and returns the
 * first sample whose topmost animated picture is the object's own item.
 */
#include <editor/Src/View/Standard/Picture_point.h>

#include <engine/View/Graphic/Common/GraphicsItemAnimation.h>

#include <QGraphicsItem>
#include <QLineF>

#include <algorithm>
#include <vector>

boost::optional<QPointF> picture_point(Korvane::World_scene const& scene,
                                       Korvane::World_scene::Object_view_iterator entry)
{
    QGraphicsItem const* const item = scene.object_view_item(entry);
    QRectF const area = item->sceneBoundingRect();
    // Samples every second pixel and stays one pixel inside each edge; a 10 by 10 rectangle at the
    // origin gives x and y of 1, 3, 5 and 7, so 16 points.
    int const step = 2;
    std::vector<QPointF> points;
    for (double x = area.left() + 1; x < area.right() - 1; x += step)
        for (double y = area.top() + 1; y < area.bottom() - 1; y += step)
            points.emplace_back(x, y);
    QPointF const middle = area.center();
    // A stable sort keeps grid order among points at equal distance, so every call gives the same
    // point.
    std::stable_sort(points.begin(), points.end(), [&middle](QPointF const& a, QPointF const& b) {
        return QLineF(a, middle).length() < QLineF(b, middle).length();
    });
    for (QPointF const& point : points) {
        // Overlays, outlines and markers let a press through; the first picture takes it.
        for (QGraphicsItem const* under : scene.items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (!dynamic_cast<Korvane::GraphicsItemAnimation const*>(under))
                continue;
            if (under == item)
                return point;
            // Another picture lies on top here, so this point is covered and the next one is
            // tried.
            break;
        }
    }
    return boost::none;
}

// The map view's viewport: scrolling by whole tiles, the rulers beside it, the minimap
// frame and its drag; and the scene helpers the window's commands share.

#include <editor/Src/View/Standard/Form/Form_main/Form_main.h>

#include "ui_Form_main.h"

#include <editor/Src/Config.h>
#include <editor/Src/Undo_command.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_main/GraphicsItemNumber.h>
#include <editor/Src/View/Standard/Form/Form_object_tool/Form_object_tool.h>

#include <QActionGroup>

#include <engine/Model/Game.h>
#include <engine/Model/Map.h>

#include <tovrik_qt/Update_lock.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

using Korvane::World_scene;

namespace {

// The frame's area in the minimap's viewport pixels.
QRect frame_area_in_view(QGraphicsView const& view, QGraphicsRectItem const& frame)
{
    // The frame item keeps its rectangle at the origin and is placed by its position, so the
    // mapped position gives the top-left corner and the mapped rectangle gives only the size.
    QPoint const top_left = view.mapFromScene(frame.pos());
    QSize const size = view.mapFromScene(frame.rect()).boundingRect().size();
    return QRect(top_left, size);
}

void send_mouse_move(World_scene& scene)
{
    // A move event with no buttons and both positions at the origin is handed to the scene's
    // map_external_event. It lives on this stack frame.
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    scene.map_external_event(&move);
}

}

QSize Form_main::tile_extent() const
{
    // The tile size in view pixels under the current zoom, truncated. For example, a 32-pixel tile
    // gives 48 at scale 1.5 and 9 at scale 0.3. Below 1/32 it gives 0, which
    // scroll_bar_action_triggered and update_scroll_layout guard against.
    return QSize(int(tile_size.width() * zoom.scale_x), int(tile_size.height() * zoom.scale_y));
}

// ---------------------------------------------------------------- scroll bars

void Form_main::on_view_map_hscrollbar_value_changed(int value)
{
    scroll_bar_value_changed(Qt::Horizontal, value);
}

void Form_main::on_view_map_vscrollbar_value_changed(int value)
{
    scroll_bar_value_changed(Qt::Vertical, value);
}

void Form_main::on_view_map_hscrollbar_action_triggered(int action)
{
    scroll_bar_action_triggered(Qt::Horizontal, action);
}

void Form_main::on_view_map_vscrollbar_action_triggered(int action)
{
    scroll_bar_action_triggered(Qt::Vertical, action);
}

// The bar's offset becomes the first visible tile by integer division. For example, minimum 0,
// value 100 and 48-pixel tiles give tile 2. The minimap frame and the matching ruler then follow.
// Nothing happens before a scene exists.
void Form_main::scroll_bar_value_changed(Qt::Orientation orientation, int value)
{
    if (!scene)
        return;
    bool const horizontal = orientation == Qt::Horizontal;
    QScrollBar* const bar = horizontal ? view_map->horizontalScrollBar() : view_map->verticalScrollBar();
    QSize const extent = tile_extent();
    if (horizontal)
        first_tile.setX((value - bar->minimum()) / extent.width());
    else
        first_tile.setY((value - bar->minimum()) / extent.height());
    update_minimap_frame();
    if (horizontal)
        sync_hruler_scroll();
    else
        sync_vruler_scroll();
    // The synthetic mouse move and the scene repaint wait until the slider is no longer held and
    // the minimap frame is no longer pressed. During those drags, only the tile, the frame and the
    // ruler follow.
    if (!bar->isSliderDown() && !minimap_pressed && scene) {
        send_mouse_move(*scene);
        scene->update();
    }
}

// Qt emits actionTriggered after moving the slider position for the action but before applying the
// value. Setting the slider position here therefore replaces Qt's step with one counted in whole
// tiles.
void Form_main::scroll_bar_action_triggered(Qt::Orientation orientation, int action)
{
    bool const horizontal = orientation == Qt::Horizontal;
    QScrollBar* const bar = horizontal ? view_map->horizontalScrollBar() : view_map->verticalScrollBar();
    int const step = horizontal ? tile_extent().width() : tile_extent().height();
    // A zero tile extent would make every step zero and the modulo below divide by zero, so Qt's
    // own step is left alone.
    if (step <= 0)
        return;
    // A page is as many whole tiles as fit in the viewport. For example, a 500-pixel viewport with
    // 48-pixel tiles gives 10 tiles, or 480 pixels.
    int const page = ((horizontal ? viewport_size.width() : viewport_size.height()) / step) * step;
    int const min = bar->minimum();
    int const max = bar->maximum();
    int const value = bar->value();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        if (value < max)
            bar->setSliderPosition(value + step);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        if (value > min)
            bar->setSliderPosition(value - step);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        if (value < max)
            bar->setSliderPosition(std::min(value + page, max));
        break;
    case QAbstractSlider::SliderPageStepSub:
        if (value > min)
            bar->setSliderPosition(std::max(value - page, min));
        break;
    case QAbstractSlider::SliderToMinimum:
        if (value > min)
            bar->setSliderPosition(min);
        break;
    case QAbstractSlider::SliderToMaximum:
        if (value < max)
            bar->setSliderPosition(max);
        break;
    case QAbstractSlider::SliderMove: {
        // A drag snaps down to a tile boundary counted from the minimum. For example, with minimum
        // 0, position 130 and 48-pixel tiles, d % step is 34 and the slider lands on 96.
        int const d = bar->sliderPosition() - min;
        bar->setSliderPosition(min + d - d % step);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------- rulers

void Form_main::on_tile_leave_ruler(QPoint const& tile)
{
    set_ruler_highlight(tile, false);
}

void Form_main::on_tile_enter_ruler(QPoint const& tile)
{
    set_ruler_highlight(tile, true);
}

// The column number for tile.x and the row number for tile.y are set independently. A coordinate
// outside its ruler's items, whether negative or past the end, is ignored for that ruler alone.
void Form_main::set_ruler_highlight(QPoint const& tile, bool highlighted)
{
    Tovrik::Qt::Update_lock const hruler_lock(*view_hruler);
    Tovrik::Qt::Update_lock const vruler_lock(*view_vruler);
    if (tile.x() >= 0 && std::size_t(tile.x()) < hruler_items.size()) {
        hruler_items[std::size_t(tile.x())]->highlighted = highlighted;
        hruler_items[std::size_t(tile.x())]->update();
    }
    if (tile.y() >= 0 && std::size_t(tile.y()) < vruler_items.size()) {
        vruler_items[std::size_t(tile.y())]->highlighted = highlighted;
        vruler_items[std::size_t(tile.y())]->update();
    }
}

// Number items paint around their own origin, so each is placed at its cell's centre. For example,
// with 48-pixel tiles, column 2 sits at x = 24 + 96 = 120. The horizontal ruler is
// ruler_size.width() thick and the vertical ruler is ruler_size.height() thick, as in
// update_scroll_layout.
void Form_main::update_ruler_items()
{
    QSize const extent = tile_extent();
    for (std::size_t i = 0; i < hruler_items.size(); ++i) {
        GraphicsItemHNumber* const item = hruler_items[i];
        item->set_size(extent.width(), ruler_size.width());
        item->setPos(extent.width() / 2 + int(i) * extent.width(), ruler_size.width() / 2);
    }
    for (std::size_t j = 0; j < vruler_items.size(); ++j) {
        GraphicsItemVNumber* const item = vruler_items[j];
        item->set_size(ruler_size.height(), extent.height());
        item->setPos(ruler_size.height() / 2, extent.height() / 2 + int(j) * extent.height());
    }
}

// The ruler's offset from its own minimum is kept equal to the map bar's offset from the map's
// minimum, so the numbers scroll with the tiles.
void Form_main::sync_hruler_scroll()
{
    QScrollBar* const ruler = view_hruler->horizontalScrollBar();
    QScrollBar* const map = view_map->horizontalScrollBar();
    ruler->setValue(map->value() + (ruler->minimum() - map->minimum()));
}

void Form_main::sync_vruler_scroll()
{
    QScrollBar* const ruler = view_vruler->verticalScrollBar();
    QScrollBar* const map = view_map->verticalScrollBar();
    ruler->setValue(map->value() + (ruler->minimum() - map->minimum()));
}

// ---------------------------------------------------------------- scroll layout

void Form_main::update_scroll_layout()
{
    // This works out which scroll bars the view will need, comparing the map's size in view pixels
    // with the largest viewport. The viewport size, the rulers and the scene rectangles all then
    // come from that one answer.
    QSize const extent = tile_extent();
    // Clamped to one pixel, so the map size and the modulo below never use a zero tile.
    int const tw = std::max(1, extent.width());
    int const th = std::max(1, extent.height());
    int const map_width = map_size().width() * tw;
    int const map_height = map_size().height() * th;

    Qt::ScrollBarPolicy const horizontal_policy = view_map->horizontalScrollBarPolicy();
    Qt::ScrollBarPolicy const vertical_policy = view_map->verticalScrollBarPolicy();
    int const frame = view_map->frameWidth();
    // Under a style that frames only the contents, an always-shown horizontal bar takes twice the
    // frame width off the height, an always-shown vertical bar takes it off the width, and each
    // bar's extent grows by twice the frame width.
    bool const frame_around_contents =
        view_map->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, view_map) != 0;
    QSize const maximum = view_map->maximumViewportSize();
    int vw = maximum.width();
    int vh = maximum.height();
    int s = view_map->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_map);
    if (frame_around_contents) {
        if (horizontal_policy == Qt::ScrollBarAlwaysOn)
            vh -= 2 * frame;
        if (vertical_policy == Qt::ScrollBarAlwaysOn)
            vw -= 2 * frame;
        s += 2 * frame;
    }
    bool need_horizontal = horizontal_policy != Qt::ScrollBarAlwaysOff && map_width > vw;
    bool need_vertical = vertical_policy != Qt::ScrollBarAlwaysOff && map_height > vh;
    // One bar takes room from the other direction, which can make the second bar needed too. For
    // example, a map whose height just fits vh still needs the vertical bar once the horizontal
    // bar takes s pixels off.
    if (need_horizontal && !need_vertical)
        need_vertical = vertical_policy != Qt::ScrollBarAlwaysOff && map_height > vh - s;
    else if (need_vertical && !need_horizontal)
        need_horizontal = horizontal_policy != Qt::ScrollBarAlwaysOff && map_width > vw - s;
    // Always-shown bars are not subtracted here, because maximumViewportSize already leaves their
    // room out.
    if (need_horizontal && horizontal_policy != Qt::ScrollBarAlwaysOn)
        vh -= s;
    if (need_vertical && vertical_policy != Qt::ScrollBarAlwaysOn)
        vw -= s;
    vw = std::max(vw, 0);
    vh = std::max(vh, 0);

    // The padding makes the scrollable range a whole number of tiles. For example, with 48-pixel
    // tiles, a 960-pixel map and a 500-pixel viewport, 500 % 48 = 20 pads the scene to 980, which
    // leaves 480 pixels, ten tiles, to scroll.
    int const padded_width = need_horizontal ? map_width + vw % tw : map_width;
    int const padded_height = need_vertical ? map_height + vh % th : map_height;

    QRect const geometry = view_map->geometry();
    // The rulers sit just above and to the left of the map view, inset by its frame and exactly as
    // long as the computed viewport.
    view_hruler->setGeometry(geometry.left() + frame, geometry.top() - ruler_size.width(), vw, ruler_size.width());
    view_vruler->setGeometry(geometry.left() - ruler_size.height(), geometry.top() + frame, ruler_size.height(), vh);

    // The map scene's rectangle is in unzoomed units, so dividing by the scale makes it cover the
    // padded pixels once zoomed. The ruler scenes are already in pixels.
    scene->setSceneRect(0, 0, padded_width / zoom.scale_x, padded_height / zoom.scale_y);
    scene_hruler->setSceneRect(0, 0, padded_width, ruler_size.width());
    scene_vruler->setSceneRect(0, 0, ruler_size.height(), padded_height);
    viewport_size = QSize(vw, vh);
}

// The tile becomes the first one shown, capped at each bar's maximum. For example, tile x 5 with
// 48-pixel tiles asks for minimum + 240.
void Form_main::scroll_to_tile(QPoint const& tile)
{
    QSize const extent = tile_extent();
    QScrollBar* const horizontal = view_map->horizontalScrollBar();
    horizontal->setValue(std::min(horizontal->maximum(), horizontal->minimum() + tile.x() * extent.width()));
    QScrollBar* const vertical = view_map->verticalScrollBar();
    vertical->setValue(std::min(vertical->maximum(), vertical->minimum() + tile.y() * extent.height()));
}

// ---------------------------------------------------------------- minimap frame

void Form_main::update_minimap_frame()
{
    // This returns while move_minimap_frame_to is setting the bars, since their value changes call
    // back here. It also returns before the frame item exists.
    if (minimap_scrolling || !minimap_frame)
        return;
    QSizeF const scene_size = scene->sceneRect().size();
    QSize const minimap = view_minimap->maximumViewportSize();
    bool const horizontal_cut = viewport_size.width() < scene_size.width() * zoom.scale_x;
    bool const vertical_cut = viewport_size.height() < scene_size.height() * zoom.scale_y;
    if (!horizontal_cut && !vertical_cut) {
        minimap_frame->hide();
        return;
    }
    // kx and ky are map pixels per minimap pixel.
    double const kx = scene_size.width() * zoom.scale_x / minimap.width();
    double const ky = scene_size.height() * zoom.scale_y / minimap.height();

    // For one direction, the frame starts at the bar's offset divided by k and is the viewport
    // length divided by k. At the bar's maximum it runs to the minimap's edge instead, and in an
    // uncut direction it covers the whole minimap. One pixel is then taken off the length. For
    // example, with k = 7, offset 210 gives start 30, and a 480-pixel viewport gives length 68 - 1
    // = 67.
    auto const span = [](bool cut, QScrollBar const* bar, double k, int viewport, int extent, int* start, int* length) {
        int const v = bar->value();
        *start = cut ? int(std::trunc((v - bar->minimum()) / k)) : 0;
        if (!cut)
            *length = extent;
        else if (v != bar->maximum())
            *length = int(std::trunc(viewport / k));
        else
            *length = extent - *start;
        *length -= 1;
    };
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    span(horizontal_cut, view_map->horizontalScrollBar(), kx, viewport_size.width(), minimap.width(), &left, &width);
    span(vertical_cut, view_map->verticalScrollBar(), ky, viewport_size.height(), minimap.height(), &top, &height);

    // The union of the old and new areas is repainted at once, so the old outline is wiped in the
    // same paint that draws the new one.
    QRect const old_area = frame_area_in_view(*view_minimap, *minimap_frame);
    minimap_frame->setRect(0, 0, width, height);
    minimap_frame->setPos(left, top);
    minimap_frame->show();
    QRect const new_area = frame_area_in_view(*view_minimap, *minimap_frame);
    view_minimap->viewport()->repaint(old_area.united(new_area));
}

// A left press on a visible frame starts the drag and at once centres the frame on the pressed
// point.
void Form_main::on_minimap_mouse_press(boost::optional<QPointF> const& position, QPoint const&, Qt::MouseButton button)
{
    guarded([&] {
        if (button != Qt::LeftButton || !position || !minimap_frame || !minimap_frame->isVisible())
            return;
        minimap_pressed = true;
        move_minimap_frame_to(*position, minimap_frame->rect().translated(minimap_frame->pos()));
    });
}

void Form_main::on_minimap_mouse_move(boost::optional<QPointF> const& position, QPoint const& global)
{
    guarded([&] {
        if (!minimap_pressed || !minimap_frame)
            return;
        // When the move has no scene position, the target is the point of the minimap's visible
        // rectangle nearest to the global position.
        QPointF const target = position ? *position : scene_minimap->nearest_point(global, scene_minimap->visible_rect());
        move_minimap_frame_to(target, minimap_frame->rect().translated(minimap_frame->pos()));
    });
}

void Form_main::on_minimap_mouse_release(boost::optional<QPointF> const&, QPoint const&, Qt::MouseButton button)
{
    if (button == Qt::LeftButton && minimap_pressed)
        minimap_pressed = false;
}

void Form_main::move_minimap_frame_to(QPointF const& target, QRectF const& frame_area)
{
    // The frame moves by the distance from its centre to the target, scaled up to map pixels. For
    // example, centre 60, target 70 and k = 7 move the horizontal slider 70 pixels on, clamped to
    // the bar's range.
    QPointF const centre(frame_area.x() + 0.5 * frame_area.width(), frame_area.y() + 0.5 * frame_area.height());
    QSizeF const scene_size = scene->sceneRect().size();
    QSize const minimap = view_minimap->maximumViewportSize();
    double const kx = scene_size.width() * zoom.scale_x / minimap.width();
    double const ky = scene_size.height() * zoom.scale_y / minimap.height();
    double const dx = (target.x() - centre.x()) * kx;
    double const dy = (target.y() - centre.y()) * ky;
    QScrollBar* const horizontal = view_map->horizontalScrollBar();
    QScrollBar* const vertical = view_map->verticalScrollBar();
    int const x = std::clamp(horizontal->sliderPosition() + int(std::trunc(dx)), horizontal->minimum(),
                             horizontal->maximum());
    int const y = std::clamp(vertical->sliderPosition() + int(std::trunc(dy)), vertical->minimum(),
                             vertical->maximum());
    // The flag makes the bars' change notifications skip update_minimap_frame while the two bars
    // are set one after the other. The frame is then redrawn once, from both final positions.
    minimap_scrolling = true;
    horizontal->setSliderPosition(x);
    vertical->setSliderPosition(y);
    minimap_scrolling = false;
    update_minimap_frame();
}

// ---------------------------------------------------------------- area erase and obstacle marks

void Form_main::refresh_object_palette()
{
    // The checked tool action's data names the object group. With no checked tool, an empty group
    // or no panel, nothing changes. A group unknown to the config fills the table with no ids.
    QAction const* checked = action_group_tool->checkedAction();
    std::string const group = checked ? checked->data().value<std::string>() : std::string();
    if (group.empty() || !object_panel)
        return;
    QStringList ids;
    if (auto const found = config->object_view_group(group))
        for (QString const& id : found->view_ids)
            ids.push_back(id);
    object_panel->update_table(group, ids, current_player());
}

void Form_main::erase_area(QRegion const& region)
{
    Korvane::Map const& map = *game->map();
    std::vector<Korvane::Stream> streams;
    // Streams are removed tile by tile, each at its own tile. The objects in the whole region are
    // then removed in one pass, and the palette is refreshed last.
    for (QRect const& rect : region) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                map.get_streams(QPoint(x, y), &streams);
                for (Korvane::Stream stream : std::vector<Korvane::Stream>(streams))
                    remove_stream_callback(stream, QPoint(x, y));
            }
        }
    }
    std::vector<Object_ptr> objects;
    map.get_objects(region, &objects);
    for (Object_ptr const& object : objects)
        remove_object_callback(object);
    refresh_object_palette();
}

void Form_main::mark_obstacle_area(QRegion const& region)
{
    // Only tiles not yet in marked_area get markers. Each tile gets a half-transparent blue square
    // in the map scene and a matching square in the minimap, each sized to that scene's tile, and
    // each tile becomes its own undo command.
    QRegion const fresh = region.subtracted(marked_area);
    QSizeF const mini_tile = scene_minimap->tile_size();
    for (QRect const& rect : fresh) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                QPoint const tile(x, y);
                auto const map_marker = boost::make_shared<QGraphicsRectItem>(
                    QRectF(0, 0, tile_size.width(), tile_size.height()));
                map_marker->setPos(x * tile_size.width(), y * tile_size.height());
                map_marker->setPen(Qt::NoPen);
                map_marker->setBrush(QBrush(QColor(0, 0, 255, 128), Qt::SolidPattern));
                map_marker->setZValue(World_scene::foreground_zvalue - 3.0);
                auto const minimap_marker = boost::make_shared<QGraphicsRectItem>(
                    QRectF(0, 0, mini_tile.width(), mini_tile.height()));
                minimap_marker->setPos(x * mini_tile.width(), y * mini_tile.height());
                minimap_marker->setZValue(map_marker->zValue());
                minimap_marker->setPen(map_marker->pen());
                minimap_marker->setBrush(map_marker->brush());
                // The tile is marked at once. The command binds both shared markers, so undo and
                // redo remove and re-add the very same items.
                mark_tile(tile, map_marker, minimap_marker);
                Undo_command command;
                command.add_undo_calls(
                    {boost::bind(&Form_main::unmark_tile, this, tile, map_marker, minimap_marker)});
                command.add_redo_calls({boost::bind(&Form_main::mark_tile, this, tile, map_marker, minimap_marker)});
                add_command_callback(command);
            }
        }
    }
}

void Form_main::mark_tile(QPoint const& tile, Marker const& map_marker, Marker const& minimap_marker)
{
    scene->addItem(map_marker.get());
    scene_minimap->addItem(minimap_marker.get());
    // mark_obstacle_area subtracts marked_area, so a tile is not marked twice until unmark_tile
    // takes it out.
    marked_area += QRect(tile, QSize(1, 1));
    marked_items.emplace(tile, Markers(map_marker, minimap_marker));
}

void Form_main::unmark_tile(QPoint const& tile, Marker const& map_marker, Marker const& minimap_marker)
{
    scene->removeItem(map_marker.get());
    scene_minimap->removeItem(minimap_marker.get());
    marked_area -= QRect(tile, QSize(1, 1));
    marked_items.erase(tile);
}

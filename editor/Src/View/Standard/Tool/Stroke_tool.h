#pragma once

#include <editor/Src/View/Standard/Tool/Scroll_timer.h>
#include <editor/Src/View/Standard/Tool/Tool_base.h>

#include <boost/signals2/signal.hpp>

#include <QRegion>

class QGraphicsItem;

// What the brush tools share: a stroke from a left press to its release, reported
// through three signals, an outline in the scene, and scrolling while the cursor is
// outside the view during a stroke.
class Stroke_tool : public Tool_base
{
public:
    boost::signals2::signal<void ()> stroke_begin_sig;
    // The tiles newly covered (brush) or the whole current rectangle (area).
    boost::signals2::signal<void (QRegion const&)> stroke_change_sig;
    // Every tile of the stroke, once.
    boost::signals2::signal<void (QRegion const&)> stroke_end_sig;

    ~Stroke_tool() override;

    // A stroke is in progress.
    bool pressed() const { return pressed_; }
    // Ends a stroke in progress as one record.
    void let_go() override;

    Scroll_timer& scroll_timer() { return scroll_timer_; }

    void deactivate() override;

protected:
    Stroke_tool(Korvane::World_scene* scene, QGraphicsItem* outline);

    void show_outline();
    void hide_outline();
    void start_scrolling(QPoint const& global);
    // The cursor's scene point, or outside the map the nearest visible point (and the
    // scrolling follows the cursor).
    QPointF stroke_point(Position const& position, QPoint const& global);
    // The tiles of the brush that lie on the map: a brush wider than a small map, or
    // placed from the margin the view shows around one, reaches past its edges.
    QRegion on_map(QRegion const& tiles) const;
    void begin_stroke();
    // Reports the stroke region and empties it.
    void end_stroke();

    QRegion stroke_region_;

private:
    QGraphicsItem* outline_;
    Scroll_timer scroll_timer_;
    bool pressed_ = false;
};

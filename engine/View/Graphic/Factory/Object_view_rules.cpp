/*
 * Rules for what an object view may hold, usable one at a time or together through check. check
 * throws Format_error prefixed "object view: " at the first broken rule. It tests, in order, the
 * place, the footprint size, the passability shape and values, and then the frames of the static,
 * movement and rotation animations.
 */
#include <engine/View/Graphic/Factory/Object_view_rules.h>
#include <engine/Model/Format_error.h>
#include <engine/Model/Matrix.h>

#include <algorithm>

namespace Korvane::Object_view_rules {
namespace {

void require(bool holds, std::string const& what)
{
    if (!holds)
        throw Format_error("object view: " + what);
}

void check_frames(std::vector<World_object_view::Frame> const& frames, QSize const& footprint)
{
    // The frame count is checked before any frame is walked.
    require(frames_fit(frames.size(), footprint), "too many frames for the footprint");
    for (World_object_view::Frame const& frame : frames) {
        require(delay_is_valid(frame.delay), "negative frame delay");
        // Each frame needs exactly width columns, and each column exactly height cells, matching
        // the footprint.
        require(frame.images.size() == std::size_t(footprint.width()), "images do not match the footprint");
        for (auto const& column : frame.images) {
            require(column.size() == std::size_t(footprint.height()), "images do not match the footprint");
            for (auto const& cell : column)
                for (World_object_view::Image const& image : cell)
                    require(rect_is_valid(image.rect), "negative picture rectangle");
        }
    }
}

} // namespace

bool footprint_fits(QSize const& size)
{
    auto side_fits = [](int side) { return side >= 1 && side <= World_object_view::max_footprint_side; };
    return side_fits(size.width()) && side_fits(size.height());
}

bool cell_fits(QPoint const& cell, QSize const& footprint)
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < footprint.width() && cell.y() < footprint.height();
}

bool rect_is_valid(QRect const& rect)
{
    return rect.left() >= 0 && rect.top() >= 0 && rect.width() >= 0 && rect.height() >= 0;
}

bool rect_fits(QRect const& rect, QSize const& picture)
{
    // The sums are taken in qint64 so that a left near the int maximum plus a large width cannot
    // wrap around and pass.
    return rect_is_valid(rect) && qint64(rect.left()) + rect.width() <= picture.width()
        && qint64(rect.top()) + rect.height() <= picture.height();
}

bool delay_is_valid(int delay)
{
    return delay >= 0;
}

bool frames_fit(std::size_t frames, QSize const& footprint)
{
    std::size_t const cells = std::size_t(footprint.width()) * std::size_t(footprint.height());
    // The product is in size_t, and max with 1 avoids dividing by zero for an empty footprint. A 2
    // x 3 footprint has 6 cells, so it allows max_animation_cells / 6 frames, rounded down.
    return frames <= std::size_t(World_object_view::max_animation_cells) / std::max<std::size_t>(cells, 1);
}

void check(World_object_view::Data const& data)
{
    // Place must be a known enumerator, from 0 up to place_count.
    require(data.place >= 0 && data.place < place_count, "unknown place");
    require(footprint_fits(data.size), "footprint size out of range");
    // The whole-matrix size and every column's height are checked, so a ragged column is refused
    // even when the outer size matches.
    require(size(data.passability) == data.size
                && std::all_of(data.passability.begin(), data.passability.end(),
                               [&](auto const& column) { return int(column.size()) == data.size.height(); }),
            "passability does not match the footprint");
    for (auto const& column : data.passability)
        for (Passability value : column)
            require(value >= 0 && value < passability_count, "unknown passability");
    check_frames(data.static_frames, data.size);
    check_frames(data.movement_frames, data.size);
    check_frames(data.rotation_frames, data.size);
}

} // namespace Korvane::Object_view_rules

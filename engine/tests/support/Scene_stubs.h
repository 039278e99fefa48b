/*
 * Provides small scene views: Colour_animation paints solid frames and counts its draws, still and
 * blinking build it, and the terrain, stream and object stubs hand such animations to the scene
 * under test. Stub_object_view builds its footprint through the Map_rows helpers, picks its static
 * picture by the Player value, and records each Direction asked of its movement and rotation
 * pictures, so a test can check both what was drawn and what was requested.
 */
#ifndef KORVANE_TESTS_SUPPORT_SCENE_STUBS_H
#define KORVANE_TESTS_SUPPORT_SCENE_STUBS_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_base.h>

#include <engine/tests/support/Map_rows.h>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Small in-memory views for scene tests: every picture is a solid colour per frame.
namespace korvane_test {

// Frames of solid colours. It fills the rectangle it is given, inset by `inset`
// pixels, and its shape is that filled rectangle.
class Colour_animation : public Korvane::Animation_base {
public:
    // Colours and delays pair by frame index; frame_delay reads delays unchecked, so delays needs
    // an entry for every frame asked.
    Colour_animation(std::vector<QColor> colours, std::vector<int> delays, int inset = 0)
        : colours_(std::move(colours)), delays_(std::move(delays)), inset_(inset)
    {
    }

    // The number of colours alone gives the frame count.
    int frames_count() const override { return int(colours_.size()); }
    int frame_delay(int frame) const override { return delays_[std::size_t(frame)]; }
    void draw(int frame, QPainter* painter, QRectF const& rect) const override
    {
        // Both are mutable so the const draw can record; they keep growing for the object's
        // lifetime and are never reset.
        ++draws;
        drawn_rects.push_back(rect);
        // The inset shrinks every side: rect (0, 0, 32, 32) with inset 2 fills (2, 2) to (30, 30),
        // a 28 x 28 square.
        painter->fillRect(rect.adjusted(inset_, inset_, -inset_, -inset_), colours_[std::size_t(frame)]);
    }
    QPainterPath shape(int, QPoint const& offset, QRectF const& rect) const override
    {
        QPainterPath path;
        // The frame is ignored; the path takes the rect's size at the given offset with the same
        // inset, so the shape matches what draw fills.
        path.addRect(QRectF(offset, rect.size()).adjusted(inset_, inset_, -inset_, -inset_));
        return path;
    }

    mutable int draws = 0;
    mutable std::vector<QRectF> drawn_rects;

private:
    std::vector<QColor> colours_;
    std::vector<int> delays_;
    int inset_;
};

inline boost::shared_ptr<Colour_animation> still(QColor colour, int inset = 0)
{
    // One frame with a delay of one tick.
    return boost::make_shared<Colour_animation>(std::vector<QColor>{colour}, std::vector<int>{1}, inset);
}

// Two frames of one tick each.
inline boost::shared_ptr<Colour_animation> blinking(QColor first, QColor second, int inset = 0)
{
    return boost::make_shared<Colour_animation>(std::vector<QColor>{first, second}, std::vector<int>{1, 1},
                                                inset);
}

class Stub_terrain_view : public Korvane::World_terrain_view_base {
public:
    explicit Stub_terrain_view(boost::shared_ptr<Korvane::Animation_base> animation)
        : animation_(std::move(animation))
    {
    }
    // Every call returns the same animation given at construction.
    boost::shared_ptr<Korvane::Animation_base> static_animation() const override { return animation_; }

private:
    boost::shared_ptr<Korvane::Animation_base> animation_;
};

class Stub_stream_view : public Korvane::World_stream_view_base {
public:
    explicit Stub_stream_view(boost::shared_ptr<Korvane::Animation_base> animation)
        : animation_(std::move(animation))
    {
    }
    // Every call returns the same animation given at construction.
    boost::shared_ptr<Korvane::Animation_base> static_animation() const override { return animation_; }

private:
    boost::shared_ptr<Korvane::Animation_base> animation_;
};

// An object view whose footprint is given as rows of 'y', 'n' and 't'. Its static
// picture is chosen by the value of the "Player" pair (any other request gets the
// default); turn and step pictures come from functions of the requested values,
// and every request's "Direction" value is recorded.
class Stub_object_view : public Korvane::World_object_view_base {
public:
    using Maker = std::function<boost::shared_ptr<Korvane::Animation_base>(QString const& direction)>;

    // Size and cells both come from the same footprint rows, so passability stays inside size as
    // long as all rows share the first row's length.
    Stub_object_view(QString id, std::vector<std::string> const& footprint,
                     boost::shared_ptr<Korvane::Animation_base> picture)
        : id_(std::move(id)), size_(size_of(footprint)), cells_(cells(footprint)), default_(std::move(picture))
    {
    }

    QString id() const override { return id_; }
    std::string name() const override { return id_.toStdString(); }
    std::string description() const override { return std::string(); }
    Korvane::Place place() const override { return Korvane::any; }
    QSize size() const override { return size_; }
    Korvane::Passability passability(QPoint const& cell) const override
    {
        // Indexed [x][y] with no bounds check; the cell must lie inside size().
        return cells_[std::size_t(cell.x())][std::size_t(cell.y())];
    }
    // Only Player is declared as a dependency.
    void get_dependencies_names(std::vector<QString>* names) const override { names->assign(1, "Player"); }
    boost::shared_ptr<Korvane::Animation_base> static_animation(
        Korvane::Dependency_values const& values) const override
    {
        // A request with no Player pair looks up an empty QString.
        auto const player = pictures.find(value_of("Player", values));
        return player == pictures.end() ? default_ : player->second;
    }
    boost::shared_ptr<Korvane::Animation_base> movement_animation(
        Korvane::Dependency_values const& values) const override
    {
        QString const direction = value_of("Direction", values);
        // The direction is recorded before the maker runs, even when no maker is set and null
        // comes back.
        movement_requests.push_back(direction);
        return make_movement ? make_movement(direction) : nullptr;
    }
    boost::shared_ptr<Korvane::Animation_base> rotation_animation(
        Korvane::Dependency_values const& values) const override
    {
        QString const direction = value_of("Direction", values);
        rotation_requests.push_back(direction);
        return make_rotation ? make_rotation(direction) : nullptr;
    }

    // Filled by the test, keyed by Player value; makers left empty give null turn and step
    // pictures.
    std::map<QString, boost::shared_ptr<Korvane::Animation_base>> pictures;
    Maker make_movement;
    Maker make_rotation;
    mutable std::vector<QString> movement_requests;
    mutable std::vector<QString> rotation_requests;

private:
    static QString value_of(QString const& name, Korvane::Dependency_values const& values)
    {
        // The first pair with a matching name wins; none gives an empty QString.
        for (auto const& pair : values)
            if (pair.first == name)
                return pair.second;
        return QString();
    }

    QString id_;
    QSize size_;
    Korvane::Passability_matrix cells_;
    boost::shared_ptr<Korvane::Animation_base> default_;
};

inline boost::shared_ptr<Stub_object_view> object_view(QString const& id, std::vector<std::string> const& footprint,
                                                       boost::shared_ptr<Korvane::Animation_base> picture)
{
    return boost::make_shared<Stub_object_view>(id, footprint, std::move(picture));
}

} // namespace korvane_test

#endif

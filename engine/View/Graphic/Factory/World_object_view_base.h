#ifndef KORVANE_WORLD_OBJECT_VIEW_BASE_H
#define KORVANE_WORLD_OBJECT_VIEW_BASE_H

#include <engine/Model/Model_types.h>
#include <engine/View/Graphic/Common/Animation_base.h>
#include <engine/View/Graphic/Common/Dependency_values.h>
#include <korvaneengine_export.h>

#include <QPoint>
#include <QSize>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace Korvane {

// The visual definition of one kind of map object: identity, texts, where it may
// stand, its footprint and its animations, chosen by dependency values.
class KORVANE_ENGINE_EXPORT World_object_view_base {
public:
    World_object_view_base() = default;
    World_object_view_base(World_object_view_base const&) = default;
    World_object_view_base& operator=(World_object_view_base const&) = default;
    virtual ~World_object_view_base();

    virtual QString id() const = 0;
    // UTF-8.
    virtual std::string name() const = 0;
    // UTF-8.
    virtual std::string description() const = 0;
    virtual Place place() const = 0;
    // Footprint in cells: width is the x extent, height the y extent.
    virtual QSize size() const = 0;
    // cell must lie inside the footprint.
    virtual Passability passability(QPoint const& cell) const = 0;
    // Replaces *names by the dependency names the view's pictures use.
    virtual void get_dependencies_names(std::vector<QString>* names) const = 0;
    // An empty pointer when the view has no such animation.
    virtual boost::shared_ptr<Animation_base> static_animation(Dependency_values const& values) const = 0;
    virtual boost::shared_ptr<Animation_base> movement_animation(Dependency_values const& values) const = 0;
    virtual boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const& values) const = 0;
};

} // namespace Korvane

#endif

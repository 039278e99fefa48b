#ifndef KORVANE_WORLD_OBJECT_VIEW_PLACEHOLDER_H
#define KORVANE_WORLD_OBJECT_VIEW_PLACEHOLDER_H

#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <korvaneengine_export.h>

#include <QSizeF>

namespace Korvane {

class World_object_animation;

// Stands in for an object view that the graphics catalogue lacks, so that a map naming
// it keeps its objects: it keeps the view's id, so a save writes the reference it read,
// takes the footprint of the object it stands for, and draws a hatched frame over that
// footprint. Its name is its id; it may stand anywhere and has no dependencies.
class KORVANE_ENGINE_EXPORT World_object_view_placeholder : public World_object_view_base {
public:
    World_object_view_placeholder(QString const& id, Passability_matrix const& footprint, QSizeF const& tile_size);
    ~World_object_view_placeholder() override;

    QString id() const override;
    std::string name() const override;
    std::string description() const override;
    Place place() const override;
    QSize size() const override;
    Passability passability(QPoint const& cell) const override;
    void get_dependencies_names(std::vector<QString>* names) const override;
    // One picture for every request.
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const& values) const override;
    // Always empty: a placeholder neither moves nor turns.
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const& values) const override;
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const& values) const override;

private:
    QString id_;
    Passability_matrix footprint_;
    boost::shared_ptr<World_object_animation> animation_;
};

} // namespace Korvane

#endif

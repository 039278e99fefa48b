#ifndef KORVANE_WORLD_OBJECT_VIEW_MINI_H
#define KORVANE_WORLD_OBJECT_VIEW_MINI_H

#include <engine/View/Graphic/Factory/World_object_view_base.h>
#include <korvaneengine_export.h>

#include <map>

namespace Korvane {

// An object as the minimap shows it: its footprint's blocked and trigger cells in
// the owner's colour, dark green for obstacles, nothing visible for the rest. It
// keeps copies of what it needs of the full view it stands for.
class KORVANE_ENGINE_EXPORT World_object_view_mini : public World_object_view_base {
public:
    // No texts, place -1, size (-1, -1) and an empty footprint.
    World_object_view_mini();
    // Takes the identity, texts, place, footprint and dependency names of source.
    explicit World_object_view_mini(World_object_view_base const& source);
    // A copy shares the animations made so far; each holds its own footprint.
    World_object_view_mini(World_object_view_mini const& other);
    World_object_view_mini& operator=(World_object_view_mini const& other);
    ~World_object_view_mini() override;

    QString id() const override;
    std::string name() const override;
    std::string description() const override;
    Place place() const override;
    QSize size() const override;
    Passability passability(QPoint const& cell) const override;
    void get_dependencies_names(std::vector<QString>* names) const override;
    // One animation per owner (None without a "Player" pair), made on first demand.
    boost::shared_ptr<Animation_base> static_animation(Dependency_values const& values) const override;
    // Always empty: a minimap picture neither moves nor turns.
    boost::shared_ptr<Animation_base> movement_animation(Dependency_values const& values) const override;
    boost::shared_ptr<Animation_base> rotation_animation(Dependency_values const& values) const override;

private:
    QString id_;
    std::string name_;
    std::string description_;
    Place place_;
    QSize size_;
    Passability_matrix passability_;
    std::vector<QString> dependencies_names_;
    mutable std::map<Player, boost::shared_ptr<Animation_base>> animations_;
};

} // namespace Korvane

#endif

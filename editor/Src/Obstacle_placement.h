#pragma once

#include <QPoint>
#include <QString>

// One obstacle that automatic placement chose: its object view and the map tile of the
// object's origin.
struct Obstacle_placement {
    QString view_id;
    QPoint tile;

    bool operator==(Obstacle_placement const& other) const
    {
        return view_id == other.view_id && tile == other.tile;
    }
};

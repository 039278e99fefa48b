#pragma once

#include <engine/View/Graphic/Common/World_scene.h>

#include <boost/optional.hpp>

#include <QPointF>

// A scene point where a press reaches the object: on its picture, with no other
// picture above it there; the nearest such point to the middle of the picture. None
// when the picture is covered everywhere.
boost::optional<QPointF> picture_point(Korvane::World_scene const& scene,
                                       Korvane::World_scene::Object_view_iterator entry);

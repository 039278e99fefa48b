#pragma once

#include <boost/shared_ptr.hpp>

#include <QByteArray>
#include <QString>

namespace Korvane {
class Map_specifications;
class Object_base;
class World_object_view_base;
class World_object_view_factory_base;
}

// A map object and its view as they travel in drag and drop: the archive header,
// the object and the view reference, at the map's file version and language list.
QString const world_object_format = QStringLiteral("WorldObject");

// Raises the engine's Format_error, with nothing written, for an object that cannot
// be written.
QByteArray encode_world_object(Korvane::Map_specifications const& specifications,
                               Korvane::World_object_view_factory_base const& factory,
                               boost::shared_ptr<Korvane::Object_base> const& object,
                               boost::shared_ptr<Korvane::World_object_view_base> const& view);

// Bytes that do not decode whole (a bad header, too short, a bad value or view, or
// bytes left over) raise an exception derived from std::exception and leave both
// results untouched.
void decode_world_object(Korvane::Map_specifications const& specifications,
                         Korvane::World_object_view_factory_base const& factory, QByteArray const& bytes,
                         boost::shared_ptr<Korvane::Object_base>* object,
                         boost::shared_ptr<Korvane::World_object_view_base>* view);

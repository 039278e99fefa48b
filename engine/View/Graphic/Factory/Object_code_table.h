#ifndef KORVANE_OBJECT_CODE_TABLE_H
#define KORVANE_OBJECT_CODE_TABLE_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QSize>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace Korvane {

class Object_base;

// The map object that an object view stands for, decided by the view's id alone: a
// fixed table of codes gives the class and its kind ("creature_05" a monster of kind
// 5). An id that is a code followed by "_" and digits ("creature_05_2") counts as
// that code; any other id makes a decoration. The object takes the view's footprint.
// Raises Format_error for the classic town codes of races 4 and 5, which no map file
// can hold.
KORVANE_ENGINE_EXPORT boost::shared_ptr<Object_base> create_object_of_view(QString const& id, QSize const& size,
                                                                           Passability_matrix const& matrix);

} // namespace Korvane

#endif

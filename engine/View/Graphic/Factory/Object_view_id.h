#ifndef KORVANE_OBJECT_VIEW_ID_H
#define KORVANE_OBJECT_VIEW_ID_H

#include <korvaneengine_export.h>

#include <QString>

namespace Korvane {

// Whether an object view id, which names the file xml/<id>.xml of the graphics
// root, stays inside that folder: not empty, not "." or "..", and without a path
// separator or NUL. Ids come from map files, transfers and catalogues alike.
KORVANE_ENGINE_EXPORT bool is_safe_object_view_id(QString const& id);

// Format_error naming the id unless it is safe.
KORVANE_ENGINE_EXPORT void check_object_view_id(QString const& id);

} // namespace Korvane

#endif

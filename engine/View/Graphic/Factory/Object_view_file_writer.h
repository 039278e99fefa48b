#ifndef KORVANE_OBJECT_VIEW_FILE_WRITER_H
#define KORVANE_OBJECT_VIEW_FILE_WRITER_H

#include <engine/View/Graphic/Factory/World_object_view.h>

class QDomDocument;

namespace Korvane {

// The object view file of a view's data: every footprint cell listed, x outer and
// y inner, empty ones included; the animations in the order static, movement,
// rotation, movement and rotation only when some frame has a piece.
QDomDocument object_view_document(World_object_view::Data const& data);

// Whether a movement or rotation animation is written at all.
bool has_images(std::vector<World_object_view::Frame> const& frames);

} // namespace Korvane

#endif

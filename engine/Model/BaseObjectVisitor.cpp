/*
 * Defines the visitor base's out-of-line destructor and its default catch-all, which does nothing.
 */
#include <engine/Model/BaseObjectVisitor.h>

namespace Korvane {

BaseObjectVisitor::~BaseObjectVisitor() = default;

void BaseObjectVisitor::catch_all(Object_base& /*object*/)
{
}

} // namespace Korvane

/*
 * Builds the message from the id, turned into UTF-8, and the file's path, and keeps both for
 * callers that handle the error.
 */
#include <engine/View/Graphic/Factory/Object_view_error.h>

#include <tovrik_qt/Conversions.h>

namespace Korvane {

Object_view_error::Object_view_error(QString const& id, Tovrik::Filesystem::wpath const& file)
    : std::runtime_error("the object view \"" + Tovrik::Qt::to_utf8(id) + "\" cannot be loaded from " + file.string())
    , id_(id)
    , file_(file)
{
}

} // namespace Korvane

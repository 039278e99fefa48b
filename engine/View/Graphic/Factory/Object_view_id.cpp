#include <engine/View/Graphic/Factory/Object_view_id.h>

#include <engine/Model/Format_error.h>

#include <tovrik_qt/Conversions.h>

#include <algorithm>

namespace Korvane {

bool is_safe_object_view_id(QString const& id)
{
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return false;
    // One look at each character: every object of a map file is checked as it is read and written.
    return std::none_of(id.begin(), id.end(), [](QChar c) { return c == u'/' || c == u'\\' || c.isNull(); });
}

void check_object_view_id(QString const& id)
{
    if (!is_safe_object_view_id(id))
        throw Format_error("the object view id \"" + Tovrik::Qt::to_utf8(id) + "\" is not a file name");
}

} // namespace Korvane

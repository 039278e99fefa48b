#include <editor/Src/View/Standard/Trigger_tile.h>

#include <engine/Model/Object_base.h>

QPoint trigger_tile(boost::shared_ptr<Korvane::Object_base> const& object, QPoint const& position)
{
    auto const cell =
        first_trigger_cell(object->size(), [&object](QPoint const& c) { return object->passability(c); });
    return cell ? position + *cell : position;
}

/*
 * Picks the layout from the factory's dynamic type.
 */
#include <editor/Src/Stream_view_layout.h>

#include <engine/View/Graphic/Factory/World_stream_view_factory_ovyx.h>

Stream_view_layout stream_view_layout_of(Korvane::World_stream_view_factory_base const& factory)
{
    // The ovyx factory and its subclasses give per_tile; any other factory gives listed.
    bool const own_set = dynamic_cast<Korvane::World_stream_view_factory_ovyx const*>(&factory) != nullptr;
    return own_set ? Stream_view_layout::per_tile : Stream_view_layout::listed;
}

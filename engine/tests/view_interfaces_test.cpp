#include <engine/View/Graphic/Factory/World_route_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_base.h>
#include <engine/View/Graphic/Factory/World_stream_view_factory_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_base.h>
#include <engine/View/Graphic/Factory/World_terrain_view_factory_base.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace Korvane;

// Views are shared by many tiles and hold pictures of their factory: a factory
// copied with its views would leave the copy's views pointing into the original.
template <typename Factory>
constexpr bool is_uncopyable_interface()
{
    return std::is_abstract_v<Factory> && std::has_virtual_destructor_v<Factory>
        && !std::is_copy_constructible_v<Factory> && !std::is_copy_assignable_v<Factory>;
}

static_assert(is_uncopyable_interface<World_terrain_view_factory_base>());
static_assert(is_uncopyable_interface<World_stream_view_factory_base>());
static_assert(is_uncopyable_interface<World_route_view_factory_base>());
static_assert(std::is_abstract_v<World_terrain_view_base> && std::has_virtual_destructor_v<World_terrain_view_base>);
static_assert(std::is_abstract_v<World_stream_view_base> && std::has_virtual_destructor_v<World_stream_view_base>);

TEST(View_interfaces, headers_stand_alone_and_interfaces_are_abstract)
{
    SUCCEED();
}

} // namespace

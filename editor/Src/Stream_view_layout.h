#pragma once

namespace Korvane {
class World_stream_view_factory_base;
}

// How the view data of a map file lists stream views: the game's own graphics set gives
// the view of each tile's first stream, tile by tile; the classic set lists every
// stream view with its tile and stream.
enum class Stream_view_layout { per_tile, listed };

// The layout of the graphics set that the factory belongs to.
Stream_view_layout stream_view_layout_of(Korvane::World_stream_view_factory_base const& factory);

#pragma once

// How the view data of a map file lists stream views: the game's own graphics set gives
// the view of each tile's first stream, tile by tile; the classic set lists every
// stream view with its tile and stream.
enum class Stream_view_layout { per_tile, listed };

#pragma once

class Form_map_specifications;
class Undo_stack;
class View_base;

namespace Korvane {
class Map_specifications;
}

// What an accepted map specifications dialog changed, turned into edits through the
// view's callbacks, each only where the dialog differs from the model: the name, the
// description, the difficulty, each player's playability in ascending player order,
// and the event list. When anything changed, the edits become one undo record
// "Edit map specifications" that modifies the map; otherwise nothing is recorded.
// An edit that fails takes back the ones before it.
void apply_map_specifications(Form_map_specifications const& dialog, Korvane::Map_specifications const& specs,
                              View_base& view, Undo_stack const& undo_stack);

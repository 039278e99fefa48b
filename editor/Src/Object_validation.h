#pragma once

#include <editor/Src/Game_texts.h>

#include <boost/shared_ptr.hpp>

class Config;

namespace Korvane {
class Game;
class Object_base;
class World_object_view_factory_base;
}

// Prepares an object that is about to be placed as new (from the palette or as a
// copy): a hero becomes a random hero, a town gets a default name that no town of the
// map bears yet in the given language, translated into the map's other languages
// through *game_texts; other objects stay as they are.
void validate_new_object(Config const* settings, Korvane::Game const& game,
                         Korvane::World_object_view_factory_base const& factory, int language,
                         boost::shared_ptr<Korvane::Object_base> const& object, Game_text_cache* game_texts);

#pragma once

namespace Sample_data {

class Game_texts;
class Object_catalogue;

// Adds the source texts of the game data in dictionary order: the object views,
// the palette and obstacle groups, then heroes, towns, buildings, skills, spells
// and skill levels as the engine's catalogue gives them, so the dictionary keys can
// never drift from the engine's.
void add_catalogue_texts(Game_texts& texts, Object_catalogue const& objects);

}

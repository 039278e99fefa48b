#ifndef KORVANE_MODEL_TYPES_H
#define KORVANE_MODEL_TYPES_H

#include <vector>

// The numeric values of these enumerations are part of the map file format:
// each is stored as one byte.
namespace Korvane {

enum Terrain : int { Grass = 0, Dirt = 1, Wasteland = 2, Swamp = 3, Snow = 4, Ocean = 5, Desert = 6, Lava = 7, Beach = 8 };
constexpr int terrain_count = 9;

// Values below Road_dirt are rivers, the others roads.
enum Stream : int {
    River_clear = 0, River_icy = 1, River_muddy = 2, River_lava = 3,
    Road_dirt = 4, Road_gravel = 5, Road_cobblestone = 6
};
constexpr int stream_count = 7;

enum Passability : int { yes = 0, no = 1, trigger = 2 };
constexpr int passability_count = 3;

// 1 to 4, 6 and 7 are the playing colours; 0 is unowned, 5 a randomly chosen owner.
enum Player : int { None = 0, Red = 1, Blue = 2, Green = 3, Yellow = 4, Random = 5, Orange = 6, Purple = 7 };
constexpr int player_count = 8;

enum Place : int { land = 0, land_beach = 1, ocean_beach = 2, ocean = 3, any = 4 };
constexpr int place_count = 5;

// A compass direction with a turning sense: even values turn clockwise, odd ones
// counter-clockwise; north is towards smaller y.
enum Direction : int {
    N_CW = 0, N_CCW = 1, NE_CW = 2, NE_CCW = 3, E_CW = 4, E_CCW = 5, SE_CW = 6, SE_CCW = 7,
    S_CW = 8, S_CCW = 9, SW_CW = 10, SW_CCW = 11, W_CW = 12, W_CCW = 13, NW_CW = 14, NW_CCW = 15
};
constexpr int direction_count = 16;

// 0 human, 1 elf, 2 undead, 3 lord; a town may also carry random_race.
enum Race : int { Human = 0, Elf = 1, Undead = 2, Lord = 3 };
constexpr int race_count = 4;
constexpr int random_race = 250;
// The identity of a random hero: it stands for any hero of its race, none of the pool.
constexpr int random_hero = 250;

// Stone, wood, mercury, sulfur, crystal, gold: events hold one amount each, in this order.
enum Resource : int { Stone = 0, Wood = 1, Mercury = 2, Sulfur = 3, Crystal = 4, Gold = 5 };
constexpr int resource_count = 6;

enum Playability : int { Human_or_computer = 0, Human_only = 1, Computer_only = 2 };
constexpr int playability_count = 3;

enum Disposition : int { Compliant = 0, Friendly = 1, Aggressive = 2, Hostile = 3, Savage = 4 };
constexpr int disposition_count = 5;

// The game-data kinds below carry no names in the model: their values are whatever
// the graphics catalogue and the dialogs assign, one byte each in a map file.
enum Artifact : int {};
enum Monster : int {};
enum Owned : int {};
enum Trigger : int {};
enum Secondary_skill : int {};
enum Secondary_skill_level : int {};

// 0 and 1 are attack and defence, 2 to 7 the six schools of magic.
enum Primary_skill : int {};
constexpr int primary_skill_count = 8;

// Six schools of nine spells; stored as a two-byte code, not as the value.
enum Spell : int {};
constexpr int spell_count = 54;

// Indexed [x][y]: one column per x, each column one entry per y.
using Terrain_matrix = std::vector<std::vector<Terrain>>;
using Passability_matrix = std::vector<std::vector<Passability>>;

} // namespace Korvane

#endif

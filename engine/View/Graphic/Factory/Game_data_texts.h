#ifndef KORVANE_GAME_DATA_TEXTS_H
#define KORVANE_GAME_DATA_TEXTS_H

#include <array>
#include <utility>
#include <vector>

// The built-in English texts of the game data catalogue. They are the source texts
// of the game's translations, so each is kept exactly as the translations know it,
// spelling mistakes included. Private to the engine library.
namespace Korvane {

struct Hero_text {
    int race;
    int index;
    char const* name;
    // (secondary skill, level) in the hero's order.
    std::vector<std::pair<int, int>> secondary_skills;
};

struct Town_names_text {
    int race;
    std::array<char const*, 10> names;
};

struct Building_text {
    int race;
    char const* name;
    char const* description;
};

struct Named_text {
    char const* name;
    char const* description;
};

template <class Text>
struct Text_table {
    Text const* begin_;
    Text const* end_;
    Text const* begin() const { return begin_; }
    Text const* end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
};

Text_table<Hero_text> hero_texts();
Text_table<Town_names_text> town_names_texts();
Text_table<Building_text> building_texts();
// Indexed by value.
Text_table<Named_text> primary_skill_texts();
Text_table<Named_text> spell_texts();
Text_table<Named_text> secondary_skill_texts();
Text_table<char const*> skill_level_texts();

} // namespace Korvane

#endif

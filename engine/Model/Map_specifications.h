#ifndef KORVANE_MAP_SPECIFICATIONS_H
#define KORVANE_MAP_SPECIFICATIONS_H

#include <engine/Model/MLString.h>
#include <engine/Model/Map_event.h>
#include <engine/Model/Model_types.h>
#include <engine/Model/Value_coding.h>
#include <korvaneengine_export.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/shared_ptr.hpp>

#include <utility>
#include <vector>

namespace Korvane {

class Object_base;

// Everything about a map besides its tiles and objects: its languages, name and
// description, difficulty, victory and loss conditions, how each player may be
// played and which heroes and towns belong to it, and the timed events.
//
// There are seven players: None, Red, Blue, Green, Yellow, Orange and Purple. Random
// has no specifications: setting its playability does nothing, asking for it gives
// default_playability, and heroes or towns of Random are not registered.
class KORVANE_ENGINE_EXPORT Map_specifications {
public:
    using Object_ptr = boost::shared_ptr<Object_base>;

    enum Difficulty : int { Easy = 0, Normal = 1, Hard = 2, Expert = 3, Impossible = 4 };
    static constexpr int difficulty_count = 5;
    // Numbers without a meaning inside the engine.
    enum Victory_condition : int {};
    enum Loss_condition : int {};

    static constexpr Difficulty default_difficulty = Normal;
    static constexpr Victory_condition default_victory_condition = Victory_condition(0);
    static constexpr Loss_condition default_loss_condition = Loss_condition(0);
    static constexpr Playability default_playability = Human_or_computer;
    static std::vector<int> const default_ls;
    static MLString const default_name;
    static MLString const default_description;

    Map_specifications();

    // The version at which map files are written.
    unsigned int version() const;
    void clear();

    void set_ls(std::vector<int> const& ls);
    // Replaces *ls with the language list.
    void get_ls(std::vector<int>* ls) const;

    void set_name(MLString const& name);
    MLString name() const;
    void set_description(MLString const& description);
    MLString description() const;

    void set_difficulty(Difficulty difficulty);
    Difficulty difficulty() const;
    void set_victory_condition(Victory_condition condition);
    Victory_condition victory_condition() const;
    void set_loss_condition(Loss_condition condition);
    Loss_condition loss_condition() const;

    void set_playability(Player player, Playability playability);
    Playability playability(Player player) const;

    void set_events(std::vector<Map_event> const& events);
    // Replaces *events with a copy of the events.
    void get_events(std::vector<Map_event>* events) const;

    // Registers a hero or a town with the player it has now; other objects are
    // ignored. An object whose player changes is removed before and added after.
    void add_object(Object_ptr const& object);
    void remove_object(Object_ptr const& object);
    // A registered hero's or town's place among its player's heroes or towns; 0 for
    // other objects. The file writes each player's races in that order.
    std::size_t object_index(Object_ptr const& object) const;
    // Registers the object at that place (last when the place lies beyond the end), as
    // it stood before its removal.
    void insert_object(Object_ptr const& object, std::size_t index);

    // Over all seven players, None included.
    int heroes_count() const;
    int towns_count() const;
    int heroes_count(Player player) const;
    int towns_count(Player player) const;
    // The getters append, player by player, each in the order of registration.
    void get_heroes(std::vector<Object_ptr>* heroes) const;
    void get_towns(std::vector<Object_ptr>* towns) const;
    void get_heroes(Player player, std::vector<Object_ptr>* heroes) const;
    void get_towns(Player player, std::vector<Object_ptr>* towns) const;

    // Raises Format_error, before writing anything, when the languages or the events
    // do not fit their fields.
    void save(boost::archive::binary_oarchive& ar, unsigned int version) const;
    // Appends the file's languages and events to those held; on a Format_error or a
    // short read the object is left as it was.
    void load(boost::archive::binary_iarchive& ar, unsigned int version);

private:
    struct Player_specifications {
        std::vector<Object_ptr> heroes;
        std::vector<Object_ptr> towns;
        Playability playability = default_playability;
    };

    // Null for a player without specifications (Random, or no player at all).
    Player_specifications* player_specifications(Player player);
    Player_specifications const* player_specifications(Player player) const;
    // The heroes or towns of the object's player; null for other objects and for players
    // without specifications.
    std::vector<Object_ptr> const* registrations_of(Object_ptr const& object) const;
    std::vector<Object_ptr>* registrations_of(Object_ptr const& object);

    void check_field_widths() const;
    void save_players(boost::archive::binary_oarchive& ar, unsigned int version) const;
    void read_record(boost::archive::binary_iarchive& ar, unsigned int version);
    void read_players(boost::archive::binary_iarchive& ar, unsigned int version);

    std::vector<int> ls_;
    MLString name_;
    MLString description_;
    Difficulty difficulty_;
    Victory_condition victory_condition_;
    Loss_condition loss_condition_;
    std::vector<std::pair<Player, Player_specifications>> players_;
    std::vector<Map_event> events_;
};

KORVANE_CODED_ENUM(Map_specifications::Difficulty, "difficulty", Map_specifications::difficulty_count);
KORVANE_CODED_ENUM(Map_specifications::Victory_condition, "victory condition", 256);
KORVANE_CODED_ENUM(Map_specifications::Loss_condition, "loss condition", 256);

} // namespace Korvane

#endif

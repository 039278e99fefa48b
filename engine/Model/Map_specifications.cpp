/*
 * Holds a map's texts, difficulty, victory and loss conditions and events, and for each of seven
 * players from None to Purple a playability plus the heroes and towns registered to it. Objects
 * are routed to a player's hero or town list by a visitor that asks the object for its player, so
 * only heroes and towns whose player has specifications are registered. save checks field widths,
 * then writes the language list, texts, conditions, the players that own something with their
 * distinct races, and the events. load reads into a copy of the object and moves it in only after
 * read_record returns.
 */
#include <engine/Model/Map_specifications.h>

#include <engine/Model/Archive_io.h>
#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>

#include <algorithm>
#include <string>
#include <utility>

namespace Korvane {
namespace {

// Version-2 records have no language list; the races of each player came with version 4.
constexpr unsigned int version_without_languages = 2;
constexpr unsigned int first_version_with_races = 4;

// The player section holds at most the six playing colours.
constexpr std::uint8_t max_recorded_players = 6;

// Hands the player and race of a hero or a town to on_hero_or_town; other objects
// are passed over.
class Hero_or_town_visitor : public BaseObjectVisitor,
                             public Loki::Visitor<Object_hero>,
                             public Loki::Visitor<Object_town> {
public:
    // The bool tells the subclass whether the object is a hero (true) or a town (false).
    void Visit(Object_hero& hero) override { on_hero_or_town(hero.player(), hero.race(), true); }
    void Visit(Object_town& town) override { on_hero_or_town(town.player(), town.race(), false); }

protected:
    virtual void on_hero_or_town(Player player, Race race, bool is_hero) = 0;
};

class Race_reader : public Hero_or_town_visitor {
public:
    Race race = Human;

protected:
    void on_hero_or_town(Player, Race object_race, bool) override { race = object_race; }
};

Race race_of(Map_specifications::Object_ptr const& hero_or_town)
{
    // An object that is neither a hero nor a town leaves the race at Human.
    Race_reader reader;
    hero_or_town->Accept(reader);
    return reader.race;
}

// The races of the heroes, then of the towns, each once, in the order first met.
std::vector<Race> distinct_races(std::vector<Map_specifications::Object_ptr> const& heroes,
                                 std::vector<Map_specifications::Object_ptr> const& towns)
{
    std::vector<Race> races;
    // Heroes come before towns: for heroes of races A and B and towns of races B and C the list is
    // A, B, C.
    for (auto const* list : {&heroes, &towns})
        for (auto const& object : *list) {
            Race const race = race_of(object);
            if (std::find(races.begin(), races.end(), race) == races.end())
                races.push_back(race);
        }
    return races;
}

// A player byte of a file names one of the seven players that have specifications.
Player load_player(boost::archive::binary_iarchive& ar)
{
    int const byte = read_u8(ar);
    // Values at or above player_count, and Random, raise Format_error before any player is looked
    // up.
    if (byte >= player_count || byte == Random)
        throw Format_error("player " + std::to_string(byte) + " has no specifications");
    return static_cast<Player>(byte);
}

} // namespace

std::vector<int> const Map_specifications::default_ls;
MLString const Map_specifications::default_name;
MLString const Map_specifications::default_description;

Map_specifications::Map_specifications()
{
    // players_ is set to these seven entries here and is not resized in this class, so the setters
    // and counters ignore any other player.
    for (Player player : {None, Red, Blue, Green, Yellow, Orange, Purple})
        players_.emplace_back(player, Player_specifications());
    clear();
}

unsigned int Map_specifications::version() const
{
    // save_map_model writes this number as the file version and passes it to every save.
    return 4;
}

void Map_specifications::clear()
{
    ls_ = default_ls;
    name_ = default_name;
    description_ = default_description;
    difficulty_ = default_difficulty;
    victory_condition_ = default_victory_condition;
    loss_condition_ = default_loss_condition;
    // Resetting each player's specifications also drops its registered heroes and towns.
    for (auto& pair : players_)
        pair.second = Player_specifications();
    events_.clear();
}

void Map_specifications::set_ls(std::vector<int> const& ls) { ls_ = ls; }
void Map_specifications::get_ls(std::vector<int>* ls) const { *ls = ls_; }
void Map_specifications::set_name(MLString const& name) { name_ = name; }
MLString Map_specifications::name() const { return name_; }
void Map_specifications::set_description(MLString const& description) { description_ = description; }
MLString Map_specifications::description() const { return description_; }
void Map_specifications::set_difficulty(Difficulty difficulty) { difficulty_ = difficulty; }
Map_specifications::Difficulty Map_specifications::difficulty() const { return difficulty_; }
void Map_specifications::set_victory_condition(Victory_condition condition) { victory_condition_ = condition; }
Map_specifications::Victory_condition Map_specifications::victory_condition() const { return victory_condition_; }
void Map_specifications::set_loss_condition(Loss_condition condition) { loss_condition_ = condition; }
Map_specifications::Loss_condition Map_specifications::loss_condition() const { return loss_condition_; }

void Map_specifications::set_playability(Player player, Playability playability)
{
    // A player without specifications is ignored, and playability then reports default_playability
    // for it.
    if (auto* specifications = player_specifications(player))
        specifications->playability = playability;
}

Playability Map_specifications::playability(Player player) const
{
    auto const* specifications = player_specifications(player);
    return specifications ? specifications->playability : default_playability;
}

void Map_specifications::set_events(std::vector<Map_event> const& events) { events_ = events; }
void Map_specifications::get_events(std::vector<Map_event>* events) const { *events = events_; }

void Map_specifications::add_object(Object_ptr const& object)
{
    // Objects other than heroes and towns, and those whose player has no specifications, are not
    // registered.
    if (auto* list = registrations_of(object))
        list->push_back(object);
}

void Map_specifications::remove_object(Object_ptr const& object)
{
    auto* list = registrations_of(object);
    if (!list)
        return;
    // Only the first matching registration is removed.
    auto const found = std::find(list->begin(), list->end(), object);
    if (found != list->end())
        list->erase(found);
}

std::size_t Map_specifications::object_index(Object_ptr const& object) const
{
    // Gives 0 for an object kind that has no list, and the list's size for a hero or town missing
    // from its list, which insert_object treats as the end.
    auto const* list = registrations_of(object);
    if (!list)
        return 0;
    return std::size_t(std::find(list->begin(), list->end(), object) - list->begin());
}

void Map_specifications::insert_object(Object_ptr const& object, std::size_t index)
{
    if (auto* list = registrations_of(object))
        list->insert(list->begin() + std::ptrdiff_t(std::min(index, list->size())), object);
}

std::vector<Map_specifications::Object_ptr> const*
Map_specifications::registrations_of(Object_ptr const& object) const
{
    // The visitor looks up the object's player and picks that player's hero or town list; for any
    // other object the list stays null.
    class Finder : public Hero_or_town_visitor {
    public:
        explicit Finder(Map_specifications const& specifications)
            : specifications_(specifications)
        {
        }

        std::vector<Object_ptr> const* list = nullptr;

    protected:
        void on_hero_or_town(Player player, Race, bool is_hero) override
        {
            if (auto const* owner = specifications_.player_specifications(player))
                list = is_hero ? &owner->heroes : &owner->towns;
        }

    private:
        Map_specifications const& specifications_;
    };
    Finder finder(*this);
    object->Accept(finder);
    return finder.list;
}

std::vector<Map_specifications::Object_ptr>* Map_specifications::registrations_of(Object_ptr const& object)
{
    // The non-const overload reuses the const lookup; casting the const away is valid because
    // *this is not const here.
    return const_cast<std::vector<Object_ptr>*>(std::as_const(*this).registrations_of(object));
}

int Map_specifications::heroes_count() const
{
    // Counts by collecting every player's list into one vector.
    std::vector<Object_ptr> heroes;
    get_heroes(&heroes);
    return int(heroes.size());
}

int Map_specifications::towns_count() const
{
    std::vector<Object_ptr> towns;
    get_towns(&towns);
    return int(towns.size());
}

int Map_specifications::heroes_count(Player player) const
{
    auto const* specifications = player_specifications(player);
    return specifications ? int(specifications->heroes.size()) : 0;
}

int Map_specifications::towns_count(Player player) const
{
    auto const* specifications = player_specifications(player);
    return specifications ? int(specifications->towns.size()) : 0;
}

void Map_specifications::get_heroes(std::vector<Object_ptr>* heroes) const
{
    // Lists follow the order of players_: None first, then the colours.
    for (auto const& pair : players_)
        get_heroes(pair.first, heroes);
}

void Map_specifications::get_towns(std::vector<Object_ptr>* towns) const
{
    for (auto const& pair : players_)
        get_towns(pair.first, towns);
}

void Map_specifications::get_heroes(Player player, std::vector<Object_ptr>* heroes) const
{
    if (auto const* specifications = player_specifications(player))
        heroes->insert(heroes->end(), specifications->heroes.begin(), specifications->heroes.end());
}

void Map_specifications::get_towns(Player player, std::vector<Object_ptr>* towns) const
{
    if (auto const* specifications = player_specifications(player))
        towns->insert(towns->end(), specifications->towns.begin(), specifications->towns.end());
}

void Map_specifications::save(boost::archive::binary_oarchive& ar, unsigned int version) const
{
    // Widths are checked before the first write, so a count or language id too wide for its field
    // stops the save with nothing of this record written.
    check_field_widths();
    // These narrowing casts keep every bit once check_field_widths has passed.
    write_u16(ar, std::uint16_t(ls_.size()));
    for (int const language : ls_)
        write_u16(ar, std::uint16_t(language));
    ovyx_save(ar, name_, version, ls_);
    ovyx_save(ar, description_, version, ls_);
    ovyx_save(ar, difficulty_, version);
    ovyx_save(ar, victory_condition_, version);
    ovyx_save(ar, loss_condition_, version);
    save_players(ar, version);
    // One byte for the count: at most 255 events.
    write_u8(ar, std::uint8_t(events_.size()));
    for (Map_event const& event : events_)
        event.save(ar, version, ls_);
}

void Map_specifications::load(boost::archive::binary_iarchive& ar, unsigned int version)
{
    // Reading into a copy and moving it in leaves *this as it was when any read throws.
    Map_specifications loaded(*this);
    loaded.read_record(ar, version);
    *this = std::move(loaded);
}

Map_specifications::Player_specifications* Map_specifications::player_specifications(Player player)
{
    auto const found = std::find_if(players_.begin(), players_.end(),
                                    [player](auto const& pair) { return pair.first == player; });
    return found == players_.end() ? nullptr : &found->second;
}

Map_specifications::Player_specifications const* Map_specifications::player_specifications(Player player) const
{
    return const_cast<Map_specifications*>(this)->player_specifications(player);
}

void Map_specifications::check_field_widths() const
{
    checked_field<std::uint16_t>(ls_.size(), "language count");
    for (int const language : ls_)
        checked_field<std::uint16_t>(language, "language id");
    checked_field<std::uint8_t>(events_.size(), "event count");
}

// Only players that own a hero or a town are written, None never.
void Map_specifications::save_players(boost::archive::binary_oarchive& ar, unsigned int version) const
{
    std::vector<std::pair<Player, Player_specifications> const*> owners;
    for (auto const& pair : players_)
        if (pair.first != None && !(pair.second.heroes.empty() && pair.second.towns.empty()))
            owners.push_back(&pair);
    // None is filtered out and players_ has seven entries, so at most six players pass, which fits
    // the byte and the limit read_players checks.
    write_u8(ar, std::uint8_t(owners.size()));
    for (auto const* owner : owners) {
        ovyx_save(ar, owner->first, version);
        ovyx_save(ar, owner->second.playability, version);
        // Races are derived from the registered objects at each save, not stored.
        std::vector<Race> const races = distinct_races(owner->second.heroes, owner->second.towns);
        write_u8(ar, std::uint8_t(races.size()));
        for (Race const race : races)
            ovyx_save(ar, race, version);
    }
}

// Counts are followed one element at a time, never trusted for an allocation.
void Map_specifications::read_record(boost::archive::binary_iarchive& ar, unsigned int version)
{
    // Version 2 records start directly with the name; versions 3 and 4 carry a u16 count and that
    // many u16 language ids.
    if (version != version_without_languages) {
        std::uint16_t const count = read_u16(ar);
        for (std::uint16_t i = 0; i < count; ++i)
            ls_.push_back(read_u16(ar));
    }
    ovyx_load(ar, name_, version, ls_);
    ovyx_load(ar, description_, version, ls_);
    ovyx_load(ar, difficulty_, version);
    ovyx_load(ar, victory_condition_, version);
    ovyx_load(ar, loss_condition_, version);
    read_players(ar, version);
    std::uint8_t const count = read_u8(ar);
    // Each event is read in full into a local before it is appended.
    for (std::uint8_t i = 0; i < count; ++i) {
        Map_event event;
        event.load(ar, version, ls_);
        events_.push_back(event);
    }
}

// The races of each player follow from its heroes and towns: they are skipped.
void Map_specifications::read_players(boost::archive::binary_iarchive& ar, unsigned int version)
{
    std::uint8_t const count = read_u8(ar);
    // Six is the most save_players writes, since None is never written.
    if (count > max_recorded_players)
        throw Format_error("a player section of " + std::to_string(count) + " players");
    for (std::uint8_t i = 0; i < count; ++i) {
        Player const player = load_player(ar);
        Playability playability;
        ovyx_load(ar, playability, version);
        // A player listed twice keeps the playability read last.
        player_specifications(player)->playability = playability;
        // Version 4 adds a u8 count and one byte per race; these are consumed so that reading
        // stays in step with the next player.
        if (version < first_version_with_races)
            continue;
        std::uint8_t const race_count = read_u8(ar);
        for (std::uint8_t r = 0; r < race_count; ++r)
            read_u8(ar);
    }
}

} // namespace Korvane

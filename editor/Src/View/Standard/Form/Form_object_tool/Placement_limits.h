#pragma once

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Model_types.h>

#include <string>

class QTableWidgetItem;

namespace Korvane {
class Game;
class Object_hero;
class Object_lighthouse;
class Object_owned;
class Object_town;
}

// Why one more hero of the player and race may not be placed; empty when it may.
// The player's own count is checked only for a player (copies keep theirs).
std::string hero_limit_message(Korvane::Game const& game, Korvane::Player player, Korvane::Race race);
std::string town_limit_message(Korvane::Game const& game);
std::string player_missing_message();

// Gives a palette prototype the current player and, for heroes and towns, stores why
// it may not be placed (role 37 of its cell; empty when it may).
class Update_visitor : public Korvane::BaseObjectVisitor,
                       public Loki::Visitor<Korvane::Object_hero>,
                       public Loki::Visitor<Korvane::Object_town>,
                       public Loki::Visitor<Korvane::Object_owned>,
                       public Loki::Visitor<Korvane::Object_lighthouse>
{
public:
    Update_visitor(Korvane::Game const& game, QTableWidgetItem* item, Korvane::Player player);

    void Visit(Korvane::Object_hero& hero) override;
    void Visit(Korvane::Object_town& town) override;
    void Visit(Korvane::Object_owned& owned) override;
    void Visit(Korvane::Object_lighthouse& lighthouse) override;

private:
    void set_message(std::string const& message);

    Korvane::Game const& game_;
    QTableWidgetItem* item_;
    Korvane::Player player_;
};

// Why a placed object may not be copied; empty when it may.
class Can_copy_visitor : public Korvane::BaseObjectVisitor,
                         public Loki::Visitor<Korvane::Object_hero>,
                         public Loki::Visitor<Korvane::Object_town>
{
public:
    explicit Can_copy_visitor(Korvane::Game const& game);

    void Visit(Korvane::Object_hero& hero) override;
    void Visit(Korvane::Object_town& town) override;

    std::string message;

private:
    Korvane::Game const& game_;
};

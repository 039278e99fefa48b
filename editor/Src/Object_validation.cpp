/*
 * Adjusts an object that is about to be placed by visiting it: a hero is made random, and a town
 * gets a free default name. Town names come from the factory's name keys for the town's race,
 * translated. Names that map towns already bear in the given language are removed. One leftover
 * name is chosen at random; if none is left, a numbered name is built.
 */
#include <editor/Src/Object_validation.h>

#include <engine/Model/BaseObjectVisitor.h>
#include <engine/Model/Game.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory_base.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

QString default_town_name(Korvane::Game const& game, Korvane::World_object_view_factory_base const& factory,
                          Korvane::Race race, int language)
{
    std::vector<std::string> keys;
    factory.get_towns_names(race, &keys);
    QStringList candidates;
    for (std::string const& key : keys)
        candidates.push_back(QCoreApplication::translate("Town_name", key.c_str()));
    std::vector<Korvane::Map_specifications::Object_ptr> towns;
    game.map_specifications()->get_towns(&towns);
    QStringList used;
    for (auto const& object : towns)
        if (auto const* town = dynamic_cast<Korvane::Object_town const*>(object.get()))
            used.push_back(town->name().GetString(language));
    // set_difference needs both ranges sorted by the same order; a name used once removes one
    // equal candidate.
    candidates = sorted(candidates);
    used = sorted(used);
    QStringList available;
    std::set_difference(candidates.begin(), candidates.end(), used.begin(), used.end(),
                        std::back_inserter(available));
    if (available.size() == 1)
        return available.front();
    if (available.size() > 1)
        return available[std::rand() % available.size()];
    // When every candidate is taken, numbers count up from 1 to the first "Town n" that no town
    // uses; with Town 1 and Town 2 used, Town 3 is returned.
    for (int n = 1;; ++n) {
        QString const numbered = QCoreApplication::translate("Town_name", "Town %1").arg(n);
        if (!used.contains(numbered))
            return numbered;
    }
}

class Validate_visitor : public Korvane::BaseObjectVisitor,
                         public Loki::Visitor<Korvane::Object_hero>,
                         public Loki::Visitor<Korvane::Object_town>
{
public:
    Validate_visitor(Config const* settings, Korvane::Game const& game,
                     Korvane::World_object_view_factory_base const& factory, int language,
                     Game_text_cache* game_texts)
        : settings_(settings)
        , game_(game)
        , factory_(factory)
        , language_(language)
        , game_texts_(game_texts)
    {
    }

    // Any identity the hero carried is replaced by the random hero.
    void Visit(Korvane::Object_hero& hero) override { hero.set_identity(Korvane::random_hero); }

    void Visit(Korvane::Object_town& town) override
    {
        Korvane::MLString name = town.name();
        // Only the given language gets the new default; the map's language list is then passed on
        // so that the name can be filled in for each of them.
        name.SetString(language_, default_town_name(game_, factory_, town.race(), language_));
        std::vector<int> languages;
        game_.map_specifications()->get_ls(&languages);
        translate_by_game_texts(settings_, game_texts_, languages, &name, language_, "Town_name");
        town.set_name(name);
    }

private:
    Config const* settings_;
    Korvane::Game const& game_;
    Korvane::World_object_view_factory_base const& factory_;
    int language_;
    Game_text_cache* game_texts_;
};

}

void validate_new_object(Config const* settings, Korvane::Game const& game,
                         Korvane::World_object_view_factory_base const& factory, int language,
                         boost::shared_ptr<Korvane::Object_base> const& object, Game_text_cache* game_texts)
{
    Validate_visitor visitor(settings, game, factory, language, game_texts);
    // Accept dispatches to the matching Visit; objects with no Visit here are left unchanged.
    object->Accept(visitor);
}

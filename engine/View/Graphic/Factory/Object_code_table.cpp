/*
 * Builds, once per process, a table from object view codes to functions that construct the
 * matching map object from the view's size and passability. create_object_of_view looks an id up
 * in that table, first as it stands and then cut to its numbered variant code, and falls back to a
 * decoration. The table holds single codes, listed codes numbered in their order, and
 * prefix-numbered ranges starting at a given kind. Every creator builds a new object on each call.
 */
#include <engine/View/Graphic/Factory/Object_code_table.h>

#include <engine/Model/Format_error.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace Korvane {

namespace {

using Object_ptr = boost::shared_ptr<Object_base>;
using Creator = std::function<Object_ptr(QSize const&, Passability_matrix const&)>;
using Creators = std::map<QString, Creator>;

template <class Object>
Creator creator()
{
    return [](QSize const& size, Passability_matrix const& matrix) { return Object_ptr(new Object(size, matrix)); };
}

// The kind is held as an int and cast to the model's enum only when the object is built, so one
// template serves races, monsters, artifacts, resources and the rest.
template <class Object, class Kind>
Creator creator(int kind)
{
    return [kind](QSize const& size, Passability_matrix const& matrix) {
        return Object_ptr(new Object(size, matrix, static_cast<Kind>(kind)));
    };
}

// The classic barbarian and wizard towns: the game knows no buildings for their
// races and map files refuse them, so such a town could never be reloaded.
Creator unplaceable_town(int race)
{
    // The throw happens when such a town is asked for, not when the table is built, so every other
    // code stays usable.
    return [race](QSize const&, Passability_matrix const&) -> Object_ptr {
        throw Format_error("a town of the classic race " + std::to_string(race)
                           + " cannot be placed: map files hold only the races 0 to 3 and random towns");
    };
}

QString numbered(char const* prefix, int number)
{
    // At least two digits: 5 gives "creature_05", while 100 would give three digits.
    return QString::asprintf("%s%02d", prefix, number);
}

template <class Object, class Kind>
void add_numbered(Creators* creators, char const* prefix, int count, int first_kind)
{
    // For example, creature_00 to creature_23 give kinds 0 to 23, and creature_rnd_00 to
    // creature_rnd_05 give kinds 250 to 255.
    for (int number = 0; number < count; ++number)
        creators->emplace(numbered(prefix, number), creator<Object, Kind>(first_kind + number));
}

template <class Object, class Kind>
void add_listed(Creators* creators, std::initializer_list<char const*> codes)
{
    // Kinds follow the list's order from 0, so reordering a list changes which kind each code
    // builds.
    int kind = 0;
    for (char const* code : codes)
        creators->emplace(QString::fromLatin1(code), creator<Object, Kind>(kind++));
}

Creators make_creators()
{
    Creators creators;
    creators.emplace("hero_knight", creator<Object_hero, Race>(Human));
    creators.emplace("town_knight", creator<Object_town, Race>(Human));
    creators.emplace("town_barbarian", unplaceable_town(4));
    creators.emplace("town_sorceress", creator<Object_town, Race>(Elf));
    creators.emplace("town_warlock", creator<Object_town, Race>(Lord));
    creators.emplace("town_wizard", unplaceable_town(5));
    creators.emplace("town_necromancer", creator<Object_town, Race>(Undead));
    creators.emplace("lighthouse", creator<Object_lighthouse>());
    add_listed<Object_hero, Race>(&creators, {"minihero_human", "minihero_elf", "minihero_undead", "minihero_lord"});
    add_listed<Object_town, Race>(&creators, {"town_human", "town_elf", "town_undead", "town_lord"});
    creators.emplace("town_random", creator<Object_town, Race>(random_race));
    add_numbered<Object_monster, Monster>(&creators, "creature_", 24, 0);
    add_numbered<Object_monster, Monster>(&creators, "creature_rnd_", 6, 250);
    add_numbered<Object_artifact, Artifact>(&creators, "artefact_", 20, 0);
    add_numbered<Object_artifact, Artifact>(&creators, "artefact_rnd_", 5, 250);
    // The first pile code is the sixth kind; the others count from 0.
    creators.emplace("resource_00", creator<Object_resource, Resource>(6));
    // resource_01 to resource_06 give kinds 0 to 5, so together with resource_00 the seven codes
    // cover kinds 0 to 6.
    for (int number = 1; number <= 6; ++number)
        creators.emplace(numbered("resource_", number), creator<Object_resource, Resource>(number - 1));
    creators.emplace("resource_rnd_00", creator<Object_resource, Resource>(250));
    add_listed<Object_owned, Owned>(&creators, {"object_quarry", "object_sawmill", "object_laboratory",
                                                "object_sulphur_field", "object_crystal_mine", "object_gold_mine"});
    add_listed<Object_trigger, Trigger>(
        &creators,
        {"object_tavern", "object_marketplace", "object_fort", "object_watermill", "object_windmill", "object_ruins",
         "object_war_academy", "object_outpost", "object_undefined_01", "object_guard_tower", "object_graveyard",
         "object_shacks", "object_crypt", "object_mage_tower", "object_watch_tower", "object_blue_portal",
         "object_red_portal", "object_fire_portal", "object_green_portal", "object_runic_gate",
         "object_altar_of_air", "object_altar_of_earth", "object_altar_of_fire", "object_altar_of_water",
         "object_altar_of_light", "object_altar_of_darkness", "object_well", "object_altar_random"});
    creators.emplace("object_sign", creator<Object_sign>());
    creators.emplace("object_event", creator<Object_event>());
    return creators;
}

Creators const& object_creators()
{
    // A function-local static is initialised on the first call, and C++ makes that thread-safe;
    // later calls share the same table.
    static Creators const creators = make_creators();
    return creators;
}

bool is_digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The shortest prefix after which one "_" and at least one digit run to the end of
// the id; empty when there is none. So "creature_05_12" gives "creature_05".
QString numbered_variant_code(QString const& id)
{
    // Underscores are tried from the left, so the first one whose tail is all digits wins. For
    // "creature_05_12" the tail after the first underscore is "05_12", which fails; after the
    // second it is "12", which gives "creature_05".
    for (int underscore = id.indexOf(QLatin1Char('_')); underscore >= 0;
         underscore = id.indexOf(QLatin1Char('_'), underscore + 1)) {
        // A trailing underscore leaves no digits and is passed over.
        int const digits = id.size() - underscore - 1;
        if (digits > 0 && std::all_of(id.begin() + underscore + 1, id.end(), is_digit))
            return id.left(underscore);
    }
    return QString();
}

} // namespace

Object_ptr create_object_of_view(QString const& id, QSize const& size, Passability_matrix const& matrix)
{
    Creators const& creators = object_creators();
    auto found = creators.find(id);
    // The empty result for an id without a numbered form matches none of the codes in the table.
    if (found == creators.end())
        found = creators.find(numbered_variant_code(id));
    if (found != creators.end())
        return found->second(size, matrix);
    // An id found neither way becomes a decoration, so an unknown code never fails here.
    return Object_ptr(new Object_decoration(size, matrix));
}

} // namespace Korvane

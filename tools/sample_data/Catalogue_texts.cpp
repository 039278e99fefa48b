/*
 * Fills a Game_texts collection with the display strings of the sample data, each under a group
 * name. add_catalogue_texts adds object view names and descriptions, palette group names and
 * status tips, and fixed obstacle group names, then calls add_engine_texts. add_engine_texts
 * builds the engine's World_object_view_factory on an empty temporary folder. It then asks the
 * factory, by race, index or enum value, for hero, town, building, skill and spell texts.
 */
#include "Catalogue_texts.h"

#include "Game_texts.h"
#include "Generation_error.h"
#include "Object_catalogue.h"
#include "Palette_groups.h"

#include <engine/Model/Matrix.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>

#include <QTemporaryDir>

namespace Sample_data {

namespace {

using Factory = Korvane::World_object_view_factory_base;

QString text(std::string const& s)
{
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(s);
}

void add_engine_texts(Game_texts& texts)
{
    // An empty root: every sheet is optional, and only the texts are wanted.
    QTemporaryDir empty;
    // QTemporaryDir removes its folder when empty goes out of scope, so catalogue is only used
    // inside this function.
    if (!empty.isValid())
        throw Generation_error(QStringLiteral("cannot create a temporary folder for the game catalogue"));
    Korvane::World_object_view_factory const catalogue(Tovrik::Filesystem::wpath(empty.path().toStdWString()));

    std::vector<QString> hero_names;
    std::vector<QString> biographies;
    // The lists are in race-major order: race 0 heroes 0-11, then race 1, and so on; <Random>
    // follows all 48 names.
    for (int race = 0; race < 4; ++race)
        for (int index = 0; index < 12; ++index) {
            Factory::Hero_info info;
            catalogue.get_hero_info(Korvane::Race(race), index, &info);
            hero_names.push_back(text(info.name));
            biographies.push_back(text(info.biography));
        }
    texts.add_all("Hero_name", hero_names);
    texts.add("Hero_name", "<Random>");
    texts.add_all("Hero_biography", biographies);

    for (int race = 0; race < 4; ++race) {
        std::vector<std::string> names;
        catalogue.get_towns_names(Korvane::Race(race), &names);
        for (std::string const& name : names)
            texts.add("Town_name", text(name));
    }
    texts.add("Town_name", "Town %1");

    std::vector<QString> building_names;
    std::vector<QString> building_descriptions;
    // The names come from a 1 x 1 town whose single cell is passable, built only to list each
    // race's buildings; 250 is passed as a race the same way as 0-3.
    for (int race : {0, 1, 2, 3, 250}) {
        Korvane::Passability_matrix matrix;
        Korvane::assign(&matrix, QSize(1, 1), Korvane::yes);
        std::vector<std::string> names;
        Korvane::Object_town(QSize(1, 1), matrix, Korvane::Race(race)).get_building_names(&names);
        for (std::string const& name : names) {
            Factory::Building_info info;
            catalogue.get_building_info(Korvane::Race(race), name, &info);
            building_names.push_back(text(name));
            building_descriptions.push_back(text(info.description));
        }
    }
    texts.add_all("Building_name", building_names);
    texts.add_all("Building_description", building_descriptions);

    std::vector<QString> names;
    std::vector<QString> descriptions;
    for (int skill = 0; skill < 8; ++skill) {
        Factory::Primary_skill_info info;
        catalogue.get_primary_skill_info(Korvane::Primary_skill(skill), &info);
        names.push_back(text(info.name));
        descriptions.push_back(text(info.description));
    }
    texts.add_all("Primary_skill_name", names);
    texts.add_all("Primary_skill_description", descriptions);

    // The lists are reused and cleared before each group, so each add_all gets only its own
    // entries.
    names.clear();
    descriptions.clear();
    for (int spell = 0; spell < 54; ++spell) {
        Factory::Spell_info info;
        catalogue.get_spell_info(Korvane::Spell(spell), &info);
        names.push_back(text(info.name));
        descriptions.push_back(text(info.description));
    }
    texts.add_all("Spell_name", names);
    texts.add_all("Spell_description", descriptions);

    names.clear();
    descriptions.clear();
    for (int skill = 0; skill < 12; ++skill) {
        Factory::Secondary_skill_info info;
        catalogue.get_secondary_skill_info(Korvane::Secondary_skill(skill), &info);
        names.push_back(text(info.name));
        descriptions.push_back(text(info.description));
    }
    texts.add_all("Secondary_skill_name", names);
    texts.add_all("Secondary_skill_description", descriptions);

    for (int level = 0; level < 3; ++level) {
        Factory::Secondary_skill_level_info info;
        catalogue.get_secondary_skill_level_info(Korvane::Secondary_skill_level(level), &info);
        texts.add("Secondary_skill_level_name", text(info.name));
    }
}

}

void add_catalogue_texts(Game_texts& texts, Object_catalogue const& objects)
{
    for (View_spec const& view : objects.views()) {
        // Each view adds its name and then its description to the same group, and a final None
        // follows them.
        texts.add("Object_view", view.name);
        texts.add("Object_view", view.description);
    }
    texts.add("Object_view", "None");
    for (Palette_group const& group : palette_groups()) {
        texts.add("Object_view_group", group.name);
        texts.add("Object_view_group", group.status_tip);
    }
    texts.add_all("Obstacle_group_name", {"Rocks", "Trees", "Mountains", "Lava fields", "Marsh", "Reefs"});
    // Engine texts are added last, after the catalogue groups.
    add_engine_texts(texts);
}

}

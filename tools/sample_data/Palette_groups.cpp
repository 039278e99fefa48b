/*
 * Holds the editor's object palette as one static table of groups, each with a name, a status tip,
 * an icon file and the view ids it lists, in order. The table is built on the first call of
 * palette_groups and shared after that. Self_checks requires every id here to name a view of the
 * object catalogue.
 */
#include "Palette_groups.h"

namespace Sample_data {

namespace {

// Pads to two digits: numbered("creature_", 3) gives creature_00, creature_01 and creature_02. A
// count above 100 would produce three-digit ids.
QStringList numbered(QString const& prefix, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return ids;
}

std::vector<Palette_group> make_groups()
{
    // Monsters list 24 numbered creatures and then 6 random ones, 30 ids in all. Artifacts list 20
    // and then 5. The group order here is the order the settings list them in.
    return {
        {"Heroes", "Place heroes of the four races", "group_heroes.png",
         {"minihero_human", "minihero_elf", "minihero_undead", "minihero_lord"}},
        {"Towns", "Place towns", "group_towns.png",
         {"town_human", "town_elf", "town_undead", "town_lord", "town_random"}},
        {"Monsters", "Place wandering monsters", "group_monsters.png",
         numbered("creature_", 24) + numbered("creature_rnd_", 6)},
        {"Artifacts", "Place artifacts", "group_artifacts.png",
         numbered("artefact_", 20) + numbered("artefact_rnd_", 5)},
        {"Resources", "Place resources", "group_resources.png",
         {"resource_01", "resource_02", "resource_03", "resource_04", "resource_05", "resource_06",
          "resource_06_2", "resource_00", "resource_rnd_00"}},
        {"Mines", "Place mines and lighthouses that players can own", "group_mines.png",
         {"object_quarry", "object_sawmill", "object_laboratory", "object_sulphur_field",
          "object_crystal_mine", "object_gold_mine", "lighthouse"}},
        {"Sites", "Place buildings that heroes can visit", "group_sites.png",
         {"object_tavern", "object_tavern_2", "object_marketplace", "object_fort", "object_watermill",
          "object_windmill", "object_windmill_2", "object_ruins", "object_war_academy", "object_outpost",
          "object_guard_tower", "object_graveyard", "object_shacks", "object_crypt", "object_mage_tower",
          "object_watch_tower", "object_blue_portal", "object_red_portal", "object_fire_portal",
          "object_green_portal", "object_runic_gate", "object_altar_of_air", "object_altar_of_earth",
          "object_altar_of_fire", "object_altar_of_water", "object_altar_of_light",
          "object_altar_of_darkness", "object_altar_random", "object_well", "object_well_2"}},
        {"Events and signs", "Place map events and signs", "group_events.png",
         {"object_event", "object_sign", "object_sign_2"}},
        {"Decorations", "Place decorations", "group_decorations.png",
         {"flowers_01", "flowers_02", "mushrooms_01", "bones_01", "stump_01", "campfire_01",
          "ruined_wall_01", "pond_01", "volcano_01", "shipwreck_01", "jetty_01", "sea_rocks_01",
          "whirlpool_01"}},
        {"Obstacles", "Place obstacles by hand", "group_obstacles.png",
         {"obstacle_rock_01", "obstacle_rock_02", "obstacle_rocks_03", "obstacle_boulders_04",
          "obstacle_tree_01", "obstacle_tree_02", "obstacle_trees_03", "obstacle_grove_04",
          "obstacle_grass_05", "obstacle_mountain_01", "obstacle_ridge_02", "obstacle_cliff_03",
          "Obstacle_Crater_01", "obstacle_vent_02", "obstacle_reeds_01", "obstacle_deadtree_02",
          "obstacle_reef_01"}},
    };
}

}

std::vector<Palette_group> const& palette_groups()
{
    // A function-local static is built once, on first use. Since C++11 its initialisation is
    // thread-safe.
    static std::vector<Palette_group> const groups = make_groups();
    return groups;
}

}

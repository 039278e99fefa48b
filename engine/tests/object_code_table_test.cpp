/*
 * Checks create_object_of_view, which turns a view code into a map object of the matching class
 * and kind. Each table code is built, checked for class, size and footprint, has its kind byte
 * read from its saved record, and is passed through a whole map body written and read back.
 * Further tests pin how numbered suffixes are stripped, that unknown codes give Object_decoration,
 * that each call gives a new object, and that some classic town codes throw Format_error.
 */
#include <engine/Model/Format_error.h>
#include <engine/Model/Map.h>
#include <engine/View/Graphic/Factory/Object_code_table.h>
#include <engine/tests/support/Object_samples.h>

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

namespace {

using namespace Korvane;
using korvane_test::cells;

// A 2 x 1 footprint, so that the kind byte of a saved object lies right after the
// class tag, the size and two cells.
QSize const footprint_size(2, 1);
Passability_matrix const footprint = cells({{no}, {trigger}});
// Five bytes in: one for the class tag, two for the 2 x 1 size and two for the cells. This offset
// only holds while the footprint stays 2 x 1.
constexpr std::size_t kind_byte = 1 + 2 + 2;
// Marks classes whose record has no kind byte to check.
constexpr int no_kind = -1;

// made is compared with the dynamic type of the object built; kind is the expected value of the
// byte at kind_byte.
struct Code_case {
    QString id;
    std::type_index made;
    int kind;
};

// Builds codes as prefix plus a two-digit number, with kinds counting up from first_kind; e.g.
// "creature_", 24, 0 gives creature_00 to creature_23 with kinds 0 to 23.
void add_numbered(std::vector<Code_case>* cases, char const* prefix, int count, std::type_index made, int first_kind)
{
    for (int number = 0; number < count; ++number)
        cases->push_back({QString::asprintf("%s%02d", prefix, number), made, first_kind + number});
}

// Kinds follow list position from 0, so the order of ids here must match the order of kinds the
// table gives.
void add_listed(std::vector<Code_case>* cases, std::vector<char const*> const& ids, std::type_index made)
{
    int kind = 0;
    for (char const* id : ids)
        cases->push_back({id, made, kind++});
}

// Every code of the object code table with the class and kind it must make.
std::vector<Code_case> code_table()
{
    std::type_index const hero = typeid(Object_hero), town = typeid(Object_town);
    // The town kinds are not in list order: warlock is 3 and necromancer is 2.
    std::vector<Code_case> cases{
        {"hero_knight", hero, 0},
        {"town_knight", town, 0},
        {"town_sorceress", town, 1},
        {"town_warlock", town, 3},
        {"town_necromancer", town, 2},
        {"lighthouse", typeid(Object_lighthouse), no_kind},
        {"town_random", town, 250},
        {"resource_00", typeid(Object_resource), 6},
        {"resource_rnd_00", typeid(Object_resource), 250},
        {"object_sign", typeid(Object_sign), no_kind},
        {"object_event", typeid(Object_event), no_kind},
    };
    add_listed(&cases, {"minihero_human", "minihero_elf", "minihero_undead", "minihero_lord"}, hero);
    add_listed(&cases, {"town_human", "town_elf", "town_undead", "town_lord"}, town);
    add_numbered(&cases, "creature_", 24, typeid(Object_monster), 0);
    // Random codes count up from 250, so creature_rnd_03 must give 253.
    add_numbered(&cases, "creature_rnd_", 6, typeid(Object_monster), 250);
    add_numbered(&cases, "artefact_", 20, typeid(Object_artifact), 0);
    add_numbered(&cases, "artefact_rnd_", 5, typeid(Object_artifact), 250);
    // resource_01 to resource_06 map to kinds 0 to 5, one below their number, while resource_00
    // above takes kind 6.
    for (int number = 1; number <= 6; ++number)
        cases.push_back({QString::asprintf("resource_%02d", number), typeid(Object_resource), number - 1});
    add_listed(&cases, {"object_quarry", "object_sawmill", "object_laboratory", "object_sulphur_field",
                        "object_crystal_mine", "object_gold_mine"},
               typeid(Object_owned));
    // These 28 ids take kinds 0 to 27; object_well sits at position 26, which is why object_well_7
    // expects 26 in the variants test.
    add_listed(&cases,
               {"object_tavern", "object_marketplace", "object_fort", "object_watermill", "object_windmill",
                "object_ruins", "object_war_academy", "object_outpost", "object_undefined_01", "object_guard_tower",
                "object_graveyard", "object_shacks", "object_crypt", "object_mage_tower", "object_watch_tower",
                "object_blue_portal", "object_red_portal", "object_fire_portal", "object_green_portal",
                "object_runic_gate", "object_altar_of_air", "object_altar_of_earth", "object_altar_of_fire",
                "object_altar_of_water", "object_altar_of_light", "object_altar_of_darkness", "object_well",
                "object_altar_random"},
               typeid(Object_trigger));
    return cases;
}

// The object after a map body with it alone was written and read back; the second
// writing must give the same bytes as the first.
boost::shared_ptr<Object_base> through_map_file(boost::shared_ptr<Object_base> const& object)
{
    // Places the object on a 4x4 map, saves the map body, loads it into a fresh map with the same
    // 4 and language list, and saves again. The bytes must match, and load must consume every
    // byte.
    Map map;
    map.init(QSize(4, 4));
    map.add_object(object, QPoint(1, 2));
    std::string const bytes = korvane_test::save_bytes([&](auto& ar) { map.save(ar, 4, korvane_test::languages()); });

    Map read;
    std::size_t const left = korvane_test::load_bytes(
        bytes, [&](auto& ar) { read.load(ar, 4, korvane_test::languages(), QSize(4, 4)); });
    EXPECT_EQ(left, 0u);
    std::vector<boost::shared_ptr<Object_base>> objects;
    read.get_objects(&objects);
    EXPECT_EQ(objects.size(), 1u);
    // An empty list returns null so the caller's ASSERT_TRUE ends that row; with more than one
    // object the first is still returned.
    if (objects.empty())
        return nullptr;
    EXPECT_EQ(read.object_position(objects.front()), QPoint(1, 2));
    // Saving the reread map and comparing with the first bytes shows anything lost or altered on
    // load.
    EXPECT_EQ(korvane_test::save_bytes([&](auto& ar) { read.save(ar, 4, korvane_test::languages()); }), bytes);
    return objects.front();
}

TEST(Object_code_table, every_code_makes_its_class_and_kind_and_survives_a_map_file)
{
    // The 11 listed rows plus the 4, 4, 24, 6, 20, 5, 6, 6 and 28 added ones make the 114.
    auto const cases = code_table();
    EXPECT_EQ(cases.size(), 114u); // every code but the two refused classic towns
    for (Code_case const& row : cases) {
        SCOPED_TRACE(row.id.toStdString());
        // Every row uses the same 2x1 footprint, and the object must keep that size and
        // passability matrix as given.
        auto const object = create_object_of_view(row.id, footprint_size, footprint);
        ASSERT_TRUE(object);
        EXPECT_EQ(std::type_index(typeid(*object)), row.made);
        EXPECT_EQ(object->size(), footprint_size);
        EXPECT_EQ(object->passability_matrix(), footprint);
        // Only rows with a kind look at the byte. ASSERT_GT makes sure the record is long enough
        // to index.
        if (row.kind != no_kind) {
            std::string const record = korvane_test::save_object(object);
            ASSERT_GT(record.size(), kind_byte);
            EXPECT_EQ(static_cast<unsigned char>(record[kind_byte]), row.kind);
        }
        auto const read = through_map_file(object);
        ASSERT_TRUE(read);
        // A new hero's missing identity (-1) comes back as 255 by design, so the
        // objects are compared by their records rather than by equality.
        EXPECT_EQ(std::type_index(typeid(*read)), row.made);
        EXPECT_EQ(korvane_test::save_object(read), korvane_test::save_object(object));
    }
}

TEST(Object_code_table, numbered_variants_take_the_shortest_code_before_underscore_and_digits)
{
    struct Variant {
        char const* id;
        std::type_index made;
        int kind;
    };
    std::type_index const decoration = typeid(Object_decoration);
    // A trailing underscore and digits are dropped to reach a table code; e.g. creature_05_12
    // drops _12 to reach creature_05, kind 5, while creature_rnd_03 is itself in the table. A bare
    // unknown word, a trailing underscore, a letter after the digits, a different case or an empty
    // code all give Object_decoration instead of failing.
    std::vector<Variant> const variants{
        {"hero_knight_2", typeid(Object_hero), 0},
        {"hero_knight_3", typeid(Object_hero), 0},
        {"creature_05_2", typeid(Object_monster), 5},
        {"creature_05_12", typeid(Object_monster), 5},
        {"creature_rnd_03", typeid(Object_monster), 253},
        {"artefact_rnd_04_1", typeid(Object_artifact), 254},
        {"object_well_7", typeid(Object_trigger), 26},
        {"tree", decoration, no_kind},
        {"tree_", decoration, no_kind},
        {"tree_12", decoration, no_kind},
        {"_5", decoration, no_kind},
        {"creature_05x", decoration, no_kind},
        {"creature_05_", decoration, no_kind},
        {"Creature_05", decoration, no_kind},
        {"", decoration, no_kind},
    };
    for (Variant const& variant : variants) {
        SCOPED_TRACE(variant.id);
        auto const object = create_object_of_view(variant.id, footprint_size, footprint);
        // There is no ASSERT_TRUE here, so every code in this list, the empty one included, is
        // expected to give an object.
        EXPECT_EQ(std::type_index(typeid(*object)), variant.made);
        if (variant.kind != no_kind) {
            EXPECT_EQ(static_cast<unsigned char>(korvane_test::save_object(object)[kind_byte]), variant.kind);
        }
    }
}

TEST(Object_code_table, each_call_makes_a_new_object)
{
    auto const first = create_object_of_view("creature_01", footprint_size, footprint);
    auto const second = create_object_of_view("creature_01", footprint_size, footprint);
    // Two calls with one code must give distinct objects, so the table hands out fresh instances
    // rather than a shared one.
    EXPECT_NE(first.get(), second.get());
}

TEST(Object_code_table, classic_towns_without_a_map_file_race_are_refused)
{
    // town_barbarian_2 is refused as well, so a numbered suffix does not get a refused code past
    // the check.
    for (char const* id : {"town_barbarian", "town_wizard", "town_barbarian_2"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(create_object_of_view(id, footprint_size, footprint), Format_error);
    }
}

} // namespace

/*
 * Tests the map file format written by save_map_model and read by load_map_model for a Map
 * together with its Map_specifications. A small model with one object of each kind is built as
 * file versions 2, 3 and 4 carry it and compared with stored hex files: loading must reproduce it,
 * saving must reproduce the version 4 bytes, and older files are written back as version 4.
 * Objects are compared through their version 4 record bytes, so no per-class comparison is needed.
 * Failure tests truncate or corrupt a file field by field and require the expected exception and
 * an unchanged target model; writer tests require Format_error before any byte is written.
 */
#include <engine/Model/Map.h>
#include <engine/Model/Map_model_coding.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_coding.h>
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
#include <engine/tests/support/Map_rows.h>
#include <tests/support/Archive_bytes.h>

#include <gtest/gtest.h>

#include <boost/archive/archive_exception.hpp>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Korvane;
using korvane_test::cells;
using korvane_test::from_hex;
using korvane_test::load_bytes;
using korvane_test::passability_rows;
using korvane_test::save_bytes;
using korvane_test::size_of;
using korvane_test::to_hex;
using Object_ptr = boost::shared_ptr<Object_base>;

namespace {

// The two parts one file holds; they are saved and loaded together.
struct Model {
    Map map;
    Map_specifications specifications;
};

std::string golden(char const* name)
{
    // Stored files are hex text under KORVANE_TEST_DATA; from_hex turns them into the raw bytes.
    return from_hex(korvane_test::read_file(std::string(KORVANE_TEST_DATA) + "/" + name));
}

std::string saved(Model const& model)
{
    // save_bytes hands an archive to the lambda and returns everything written to it.
    return save_bytes([&](auto& ar) { save_map_model(ar, model.map, model.specifications); });
}

// Returns how many bytes were left unread.
std::size_t load(std::string const& bytes, Model* model)
{
    // Tests that expect a clean load require 0 here, so a load stopping early fails them.
    return load_bytes(bytes, [&](auto& ar) { load_map_model(ar, &model->map, &model->specifications); });
}

// A count too large for the input reads on until the input ends or a byte read as
// the next element is out of range: either error will do.
enum Error { none, format, stream_error, either };

// Exceptions of other types propagate and fail the test; none means the load returned normally,
// whatever it left unread.
Error error_of(std::string const& bytes, Model* model)
{
    try {
        load(bytes, model);
    } catch (Format_error const&) {
        return format;
    } catch (boost::archive::archive_exception const&) {
        return stream_error;
    }
    return none;
}

// What the editor does after loading: register the heroes and towns.
void register_objects(Model* model)
{
    std::vector<Object_ptr> objects;
    // Loading registers nothing (heroes_count stays 0), so tests call this before re-saving a
    // loaded model, matching the models built here.
    model->map.get_objects(&objects);
    for (auto const& object : objects)
        model->specifications.add_object(object);
}

template <class Object, class... Kind>
boost::shared_ptr<Object> make(std::vector<std::string> const& rows, Kind... kind)
{
    // Footprint size and cells both come from the row strings, for example {"nn", "nt"} for the
    // town; extra arguments such as a race or monster kind go to the constructor.
    return boost::shared_ptr<Object>(new Object(size_of(rows), cells(rows), kind...));
}

// A text in the languages 0 and 259; a version-2 file holds the first one only.
MLString texts(unsigned int version, QString const& language_0, QString const& language_259)
{
    MLString result;
    result.SetString(0, language_0);
    if (version != 2)
        result.SetString(259, language_259);
    return result;
}

void build_specifications(unsigned int version, Map_specifications* specifications)
{
    // A version 2 file has no language list, so the expected model leaves the list as constructed.
    if (version != 2)
        specifications->set_ls({0, 259});
    specifications->set_name(texts(version, "Isle", QString(QChar(0xd6))));
    specifications->set_description(texts(version, "", ""));
    specifications->set_difficulty(Map_specifications::Hard);
    specifications->set_victory_condition(Map_specifications::Victory_condition(1));
    specifications->set_playability(Red, Computer_only);
    Map_event first;
    first.set_name(texts(version, "E1", ""));
    first.set_message(texts(version, "Hi", ""));
    first.set_applicability(Blue, false);
    first.set_playability(Human_or_computer);
    first.set_time(3);
    first.set_period(7);
    first.set_resource(Stone, 100, true);
    first.set_resource(Wood, -5, false);
    // A second, default-constructed event makes the list hold two entries.
    specifications->set_events({first, Map_event()});
}

void build_terrain_and_streams(Map* map)
{
    map->init(QSize(4, 3));
    // Each inner array is one column x, listing y = 0, 1 and 2.
    Terrain const columns[4][3] = {{Grass, Dirt, Wasteland}, {Swamp, Snow, Ocean}, {Desert, Lava, Beach}, {Ocean, Ocean, Grass}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            map->set_terrain(columns[x][y], QPoint(x, y));
    map->add_stream(River_clear, QPoint(1, 0));
    // A second stream on tile (1, 0); expect_same_map keeps only the first for comparison.
    map->add_stream(Road_dirt, QPoint(1, 0));
    map->add_stream(Road_cobblestone, QPoint(2, 2));
    map->add_stream(River_lava, QPoint(3, 1));
}

Object_ptr build_hero(unsigned int version)
{
    auto const hero = make<Object_hero>({"t"}, Elf);
    hero->set_player(Red);
    hero->set_identity(7);
    // Files below version 4 carry only race, player and identity for a hero, so the expected
    // content stops here.
    if (version < 4)
        return hero;
    hero->set_creature(0, 12, 30);
    hero->set_primary_skill(Primary_skill(0), 4);
    hero->set_spells({Spell(0), Spell(53)});
    hero->set_secondary_skills({{Secondary_skill(3), Secondary_skill_level(2)}});
    hero->set_biography(texts(version, "Bo", ""));
    return hero;
}

Object_ptr build_town(unsigned int version)
{
    auto const town = make<Object_town>({"nn", "nt"}, Human);
    town->set_player(Red);
    town->set_name(texts(version, "A", "B"));
    // Below version 4 the town keeps only its race, player and name.
    if (version < 4)
        return town;
    town->set_creature(5, 3, 2);
    town->set_building("Marketplace", true, true);
    town->set_building("Arena", false, false);
    return town;
}

Object_ptr build_monster(unsigned int version)
{
    auto const monster = make<Object_monster>({"t"}, Monster(17));
    monster->set_quantity(1000);
    if (version < 4)
        return monster;
    monster->set_disposition(Savage);
    monster->set_never_flees(true);
    return monster;
}

Object_ptr build_event(unsigned int version)
{
    Hero_event event;
    event.set_message(texts(version, "Go", ""));
    event.set_applicability(Green, false);
    event.set_playability(Computer_only);
    event.set_cancel_after_first_visit(false);
    event.set_creature(0, 5, 10);
    // The sixth creature slot is expected only from version 4; from the version 3 file it reads
    // back as creature -1.
    if (version >= 4)
        event.set_creature(5, 6, 1);
    event.set_experience(500);
    event.set_spell_points(20, false);
    event.set_resource(Gold, 1000, true);
    auto const object = make<Object_event>({"t"});
    object->set_event(event);
    return object;
}

template <class Object>
Object_ptr with_player(boost::shared_ptr<Object> const& object, Player player)
{
    object->set_player(player);
    return object;
}

Object_ptr with_message(boost::shared_ptr<Object_sign> const& sign, MLString const& message)
{
    sign->set_message(message);
    return sign;
}

// The content of the golden files as far as the given file version carries it.
void build_model(unsigned int version, Model* model)
{
    build_specifications(version, &model->specifications);
    build_terrain_and_streams(&model->map);
    // Order matters: objects are matched by index, and tests reach the hero as [1], the town as
    // [2], the sign as [9] and the lighthouse as [10].
    std::vector<std::pair<Object_ptr, QPoint>> const objects = {
        {make<Object_decoration>({"nt"}), QPoint(0, 0)},
        {build_hero(version), QPoint(2, 0)},
        {build_town(version), QPoint(0, 1)},
        {build_monster(version), QPoint(3, 2)},
        {make<Object_artifact>({"t"}, Artifact(9)), QPoint(1, 2)},
        {make<Object_resource>({"t"}, Gold), QPoint(2, 1)},
        {with_player(make<Object_owned>({"nt"}, Owned(2)), Blue), QPoint(3, 0)},
        {make<Object_trigger>({"t"}, Trigger(4)), QPoint(1, 1)},
        {build_event(version), QPoint(3, 1)},
        {with_message(make<Object_sign>({"t"}), texts(version, "Hi", "Moi")), QPoint(2, 2)},
        {with_player(make<Object_lighthouse>({"n"}), Purple), QPoint(0, 2)},
    };
    for (auto const& [object, position] : objects)
        model->map.add_object(object, position);
    // Registers the objects as a loaded model would be registered before saving, so saved bytes
    // compare alike.
    register_objects(model);
}

// An object's whole content, kinds and footprint included: its current record.
std::string record_of(Object_ptr const& object)
{
    // Records are written at version 4 with languages 0 and 259 whatever the source file's
    // version, so objects from any version compare in one format.
    std::vector<int> const ls{0, 259};
    return to_hex(save_bytes([&](auto& ar) { ovyx_save(ar, object, 4u, ls); }));
}

void expect_same_map(Map const& actual, Map const& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int x = 0; x < expected.size().width(); ++x)
        for (int y = 0; y < expected.size().height(); ++y) {
            QPoint const tile(x, y);
            EXPECT_EQ(actual.terrain(tile), expected.terrain(tile)) << x << "," << y;
            std::vector<Stream> actual_streams, expected_streams;
            actual.get_streams(tile, &actual_streams);
            expected.get_streams(tile, &expected_streams);
            // A map file keeps the first stream of a tile only.
            if (expected_streams.size() > 1)
                expected_streams.resize(1);
            EXPECT_EQ(actual_streams, expected_streams) << x << "," << y;
        }
    std::vector<Object_ptr> actual_objects, expected_objects;
    actual.get_objects(&actual_objects);
    expected.get_objects(&expected_objects);
    ASSERT_EQ(actual_objects.size(), expected_objects.size());
    for (std::size_t i = 0; i < expected_objects.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i + 1));
        EXPECT_EQ(actual.object_position(actual_objects[i]), expected.object_position(expected_objects[i]));
        EXPECT_EQ(record_of(actual_objects[i]), record_of(expected_objects[i]));
    }
    // Passability follows from the footprints, so a footprint lost on load shows here as well.
    EXPECT_EQ(passability_rows(actual), passability_rows(expected));
}

void expect_same_specifications(Map_specifications const& actual, Map_specifications const& expected)
{
    std::vector<int> actual_ls, expected_ls;
    actual.get_ls(&actual_ls);
    expected.get_ls(&expected_ls);
    EXPECT_EQ(actual_ls, expected_ls);
    EXPECT_EQ(actual.name(), expected.name());
    EXPECT_EQ(actual.description(), expected.description());
    EXPECT_EQ(actual.difficulty(), expected.difficulty());
    EXPECT_EQ(actual.victory_condition(), expected.victory_condition());
    EXPECT_EQ(actual.loss_condition(), expected.loss_condition());
    for (Player player : {None, Red, Blue, Green, Yellow, Orange, Purple})
        EXPECT_EQ(actual.playability(player), expected.playability(player)) << "player " << player;
    std::vector<Map_event> actual_events, expected_events;
    actual.get_events(&actual_events);
    expected.get_events(&expected_events);
    EXPECT_TRUE(actual_events == expected_events);
}

// Everything a load could change, to prove that a failed one changed nothing.
std::string fingerprint(Model const& model)
{
    std::vector<Object_ptr> objects;
    model.map.get_objects(&objects);
    std::string identities;
    for (auto const& object : objects)
        identities += std::to_string(reinterpret_cast<std::uintptr_t>(object.get())) + " ";
    return identities + "| " + to_hex(saved(model));
}

void fill_with_other_content(Model* model)
{
    // Content unlike every stored file, so a partial load or a merge with the old content would be
    // visible.
    model->map.init(QSize(2, 2));
    model->map.set_terrain(Snow, QPoint(1, 1));
    model->map.add_object(with_player(make<Object_lighthouse>({"n"}), Orange), QPoint(1, 0));
    model->specifications.set_ls({9});
    model->specifications.set_name(texts(4, "Other", "x"));
}

std::vector<int> values(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> result;
    // Ranges are inclusive: {{0, 3}, {250, 250}} gives 0, 1, 2, 3 and 250.
    for (auto const& [first, last] : ranges)
        for (int value = first; value <= last; ++value)
            result.push_back(value);
    return result;
}

// One object of every class for every parameter that the object code table hands
// to a constructor, and one of each class that takes none.
std::vector<Object_ptr> code_table_objects()
{
    struct Class_parameters {
        std::function<Object_ptr(int)> make;
        std::vector<int> parameters;
    };
    // The parameter lists give 4 + 5 + 30 + 25 + 8 + 6 + 28 = 106 objects, and the four classes
    // without a parameter make 110.
    std::vector<Class_parameters> const classes = {
        {[](int race) { return make<Object_hero>({"t"}, Race(race)); }, values({{0, 3}})},
        {[](int race) { return make<Object_town>({"t"}, Race(race)); }, values({{0, 3}, {250, 250}})},
        {[](int monster) { return make<Object_monster>({"t"}, Monster(monster)); }, values({{0, 23}, {250, 255}})},
        {[](int artifact) { return make<Object_artifact>({"t"}, Artifact(artifact)); }, values({{0, 19}, {250, 254}})},
        {[](int resource) { return make<Object_resource>({"t"}, Resource(resource)); }, values({{0, 6}, {250, 250}})},
        {[](int owned) { return make<Object_owned>({"t"}, Owned(owned)); }, values({{0, 5}})},
        {[](int kind) { return make<Object_trigger>({"t"}, Trigger(kind)); }, values({{0, 27}})},
    };
    std::vector<Object_ptr> objects;
    for (auto const& c : classes)
        for (int const parameter : c.parameters)
            objects.push_back(c.make(parameter));
    objects.push_back(make<Object_lighthouse>({"t"}));
    objects.push_back(make<Object_sign>({"t"}));
    objects.push_back(make<Object_event>({"t"}));
    objects.push_back(make<Object_decoration>({"n"}));
    return objects;
}

} // namespace

TEST(Map_file, every_class_parameter_of_the_object_code_table_comes_back_equal_and_byte_identical)
{
    Model model;
    model.map.init(QSize(16, 8));
    auto const objects = code_table_objects();
    // The 110 objects must each get their own tile on the 16 by 8 map of 128 tiles.
    ASSERT_LE(objects.size(), 16u * 8u);
    for (std::size_t i = 0; i < objects.size(); ++i)
        model.map.add_object(objects[i], QPoint(int(i % 16), int(i / 16)));
    register_objects(&model);
    std::string const bytes = saved(model);

    Model loaded;
    ASSERT_EQ(load(bytes, &loaded), 0u);
    expect_same_map(loaded.map, model.map);
    register_objects(&loaded);
    // Registering and saving the loaded model must give the same bytes as the first save.
    EXPECT_EQ(to_hex(saved(loaded)), to_hex(bytes));
}

TEST(Map_file, golden_files_load_to_the_content_their_version_carries)
{
    struct Case {
        char const* file;
        unsigned int version;
    };
    for (Case const& c : {Case{"small_v4.map.hex", 4}, Case{"small_v3.map.hex", 3}, Case{"small_v2.map.hex", 2}}) {
        SCOPED_TRACE(c.file);
        Model loaded;
        // Filling the model first makes sure the load replaces the old content instead of adding
        // to it.
        fill_with_other_content(&loaded);
        // The version of each file decides how much of build_model the loaded model should match.
        EXPECT_EQ(load(golden(c.file), &loaded), 0u);
        Model expected;
        build_model(c.version, &expected);
        expect_same_specifications(loaded.specifications, expected.specifications);
        expect_same_map(loaded.map, expected.map);
        EXPECT_EQ(loaded.specifications.heroes_count(), 0) << "loading registers no objects";
    }
}

TEST(Map_file, golden_content_loads_with_the_expected_details)
{
    Model loaded;
    load(golden("small_v4.map.hex"), &loaded);
    EXPECT_EQ(passability_rows(loaded.map), (std::vector<std::string>{"nttn", "nttt", "nttt"}));
    std::vector<Object_ptr> objects;
    loaded.map.get_objects(&objects);
    ASSERT_EQ(objects.size(), 11u);
    auto const& hero = dynamic_cast<Object_hero const&>(*objects[1]);
    EXPECT_EQ(hero.identity(), 7);
    EXPECT_EQ(hero.biography().GetString(0), "Bo");
    auto const& town = dynamic_cast<Object_town const&>(*objects[2]);
    bool enabled = true, built = false;
    town.get_building("Arena", &enabled, &built);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(dynamic_cast<Object_sign const&>(*objects[9]).message().GetString(259), "Moi");
    EXPECT_EQ(loaded.specifications.name().GetString(259), QString(QChar(0xd6)));
    std::vector<Object_ptr> on_town;
    loaded.map.get_objects(QRegion(0, 1, 2, 2), &on_town);
    // The region covers columns 0 to 1 and rows 1 to 2: the town, the trigger, the artifact and
    // the lighthouse overlap it, returned in the reverse of their order in the map.
    EXPECT_EQ(on_town, (std::vector<Object_ptr>{objects[10], objects[7], objects[4], objects[2]}));

    Model old;
    load(golden("small_v3.map.hex"), &old);
    std::vector<Object_ptr> old_objects;
    old.map.get_objects(&old_objects);
    // Version 3 has no disposition field, and the loaded monster reads Aggressive.
    EXPECT_EQ(dynamic_cast<Object_monster const&>(*old_objects[3]).disposition(), Aggressive);
    int creature = 0, count = 0;
    Hero_event event;
    dynamic_cast<Object_event const&>(*old_objects[8]).get_event(&event);
    event.get_creature(5, &creature, &count);
    EXPECT_EQ(creature, -1);
}

TEST(Map_file, model_saves_to_the_golden_bytes)
{
    Model model;
    build_model(4, &model);
    EXPECT_EQ(to_hex(saved(model)), to_hex(golden("small_v4.map.hex")));
}

TEST(Map_file, version_4_file_comes_back_byte_for_byte)
{
    std::string const bytes = golden("small_v4.map.hex");
    Model model;
    load(bytes, &model);
    register_objects(&model);
    EXPECT_EQ(to_hex(saved(model)), to_hex(bytes));
}

TEST(Map_file, older_files_are_saved_at_version_4)
{
    Model model;
    load(golden("small_v3.map.hex"), &model);
    register_objects(&model);
    std::string const bytes = saved(model);
    // The first two bytes hold the version, low byte first.
    EXPECT_EQ(bytes.substr(0, 2), from_hex("04 00"));
    Model reloaded;
    EXPECT_EQ(load(bytes, &reloaded), 0u);
    expect_same_map(reloaded.map, model.map);
}

TEST(Map_file, a_language_named_twice_is_kept_once_with_the_texts_of_its_last_mention)
{
    Model model;
    build_model(4, &model);
    std::vector<Object_ptr> objects;
    model.map.get_objects(&objects);
    auto& town = dynamic_cast<Object_town&>(*objects[2]);
    // Language 7 stands for the second mention of language 0 until its id is patched.
    model.specifications.set_ls({0, 259, 7});
    model.specifications.set_name(SetStringCopy(model.specifications.name(), 7, "Last"));
    town.set_name(SetStringCopy(town.name(), 7, "Burg"));
    std::string bytes = saved(model);
    // In the saved list only the last id differs from the replacement below, so the patch turns 7
    // into 0 and the file names language 0 twice.
    std::string const list = from_hex("03 00  00 00  03 01  07 00");
    std::size_t const at = bytes.find(list);
    // The list starts at byte 4, after the two-byte version and the two-byte size.
    ASSERT_EQ(at, 4u) << "the list follows the version and the size";
    bytes.replace(at, list.size(), from_hex("03 00  00 00  03 01  00 00"));

    Model read;
    EXPECT_EQ(load(bytes, &read), 0u);
    std::vector<int> ls;
    read.specifications.get_ls(&ls);
    EXPECT_EQ(ls, (std::vector<int>{0, 259}));
    // The text saved under 7, the later mention of language 0, replaces the earlier one, while 259
    // keeps its text.
    EXPECT_EQ(read.specifications.name().GetString(0), "Last");
    EXPECT_EQ(read.specifications.name().GetString(259), QString(QChar(0xd6)));
    std::vector<Object_ptr> read_objects;
    read.map.get_objects(&read_objects);
    EXPECT_EQ(dynamic_cast<Object_town const&>(*read_objects[2]).name().GetString(0), "Burg");
    EXPECT_EQ(dynamic_cast<Object_town const&>(*read_objects[2]).name().GetString(259), "B");

    register_objects(&read);
    std::string const resaved = saved(read);
    // The re-save lists two languages, so the duplicate was dropped on load.
    EXPECT_EQ(resaved.substr(at, 6), from_hex("02 00  00 00  03 01"));
    Model again;
    load(resaved, &again);
    register_objects(&again);
    EXPECT_EQ(to_hex(saved(again)), to_hex(resaved)) << "a re-save is stable";
}

TEST(Map_file, every_truncation_raises_and_changes_nothing)
{
    std::string const bytes = golden("small_v4.map.hex");
    Model model;
    fill_with_other_content(&model);
    std::string const before = fingerprint(model);
    // Every prefix shorter than the file, from empty up to one byte short, must fail as a stream
    // error.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_EQ(error_of(bytes.substr(0, length), &model), stream_error) << length;
        // ASSERT stops at the first length that altered the model, which would otherwise taint
        // every later check.
        ASSERT_EQ(fingerprint(model), before) << length;
    }
}

// A small file, field by field; each case replaces one field.
TEST(Map_file, corrupt_fields_raise_and_change_nothing)
{
    // Joined in order, these values make a complete loadable file, checked first below; each case
    // replaces one value.
    std::vector<std::pair<std::string, std::string>> const fields = {
        {"version", "04 00"},
        {"size", "02 01"},
        {"languages", "01 00  00 00"},
        {"texts", "00 00  00 00"},
        {"difficulty", "01"},
        {"conditions", "00 00"},
        {"player count", "01"},
        {"player", "01"},
        {"playability", "00"},
        {"races", "01 00"},
        {"event count", "00"},
        {"terrain", "00 08"},
        {"stream count", "01 00 00 00"},
        {"stream position", "01 00"},
        {"stream", "04"},
        {"object count", "01 00 00 00"},
        {"object position", "01 00"},
        {"object tag", "0a"},
        {"footprint", "01 01 01"},
        {"lighthouse player", "07"},
    };
    auto const file = [&fields](std::string const& field, std::string const& replacement) {
        std::string text;
        for (auto const& [name, value] : fields)
            text += (name == field ? replacement : value) + " ";
        return from_hex(text);
    };
    {
        Model model;
        ASSERT_EQ(load(file("", ""), &model), 0u);
        // The footprint of the one object makes tile (1, 0) impassable, which proves the whole
        // file was read.
        ASSERT_EQ(model.map.passability(QPoint(1, 0)), no);
    }

    struct Case {
        char const* field;
        char const* replacement;
        Error error;
    };
    std::vector<Case> const cases = {
        {"version", "00 00", format},
        {"version", "01 00", format},
        {"version", "05 00", format},
        {"version", "ff ff", format},
        {"languages", "ff ff  00 00", stream_error},
        {"difficulty", "05", format},
        {"player", "05", format},
        {"player", "08", format},
        {"playability", "03", format},
        {"races", "ff 00", stream_error},
        {"event count", "ff", stream_error},
        {"terrain", "00 09", format},
        {"terrain", "ff 00", format},
        {"stream count", "ff ff ff ff", format},
        // Three well-formed streams on a map of two tiles.
        {"stream count", "03 00 00 00  00 00 04  00 00 04", format},
        // Seven well-formed players where six are the most there are.
        {"player count", "07  02 00 00  03 00 00  04 00 00  06 00 00  07 00 00  01 00 00", format},
        {"stream position", "02 00", format},
        {"stream position", "00 01", format},
        {"stream", "07", format},
        {"object count", "ff ff ff ff", either},
        {"object position", "02 00", format},
        {"object position", "00 01", format},
        {"object tag", "0b", format},
        {"object tag", "ff", format},
        {"footprint", "01 01 03", format},
        {"lighthouse player", "08", format},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.replacement);
        Model model;
        fill_with_other_content(&model);
        std::string const before = fingerprint(model);
        Error const raised = error_of(file(c.field, c.replacement), &model);
        // A huge object count may fail either way, as the enum's comment explains.
        if (c.error == either)
            EXPECT_TRUE(raised == format || raised == stream_error) << raised;
        else
            EXPECT_EQ(raised, c.error);
        EXPECT_EQ(fingerprint(model), before);
    }
}

// Every file the engine writes loads again: what the reader refuses, the writer refuses.
TEST(Map_file, values_too_wide_or_out_of_range_raise_before_anything_is_written)
{
    struct Case {
        char const* name;
        std::function<void(Model*)> prepare;
    };
    std::vector<Case> const cases = {
        {"map side 256", [](Model* m) { m->map.init(QSize(256, 1)); }},
        {"256 events", [](Model* m) { m->specifications.set_events(std::vector<Map_event>(256)); }},
        {"language id 65,536", [](Model* m) { m->specifications.set_ls({65536}); }},
        {"object at a negative position",
         [](Model* m) { m->map.add_object(make<Object_decoration>({"n"}), QPoint(-1, 0)); }},
        {"object off the map", [](Model* m) { m->map.add_object(make<Object_decoration>({"n"}), QPoint(2, 0)); }},
        {"terrain 9", [](Model* m) { m->map.set_terrain(Terrain(9), QPoint(1, 1)); }},
        {"stream 7", [](Model* m) { m->map.add_stream(Stream(7), QPoint(1, 1)); }},
        {"difficulty 5", [](Model* m) { m->specifications.set_difficulty(Map_specifications::Difficulty(5)); }},
        {"map event playability 3",
         [](Model* m) {
             Map_event event;
             event.set_playability(Playability(3));
             m->specifications.set_events({event});
         }},
        {"lighthouse of player 8",
         [](Model* m) { m->map.add_object(with_player(make<Object_lighthouse>({"n"}), Player(8)), QPoint(0, 0)); }},
        {"monster disposition 5",
         [](Model* m) {
             auto const monster = make<Object_monster>({"t"}, Monster(1));
             monster->set_disposition(Disposition(5));
             m->map.add_object(monster, QPoint(1, 0));
         }},
        {"footprint cell 3",
         [](Model* m) {
             m->map.add_object(boost::shared_ptr<Object_decoration>(new Object_decoration(
                                   QSize(1, 1), Passability_matrix{{Passability(3)}})),
                               QPoint(0, 1));
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Model model;
        // A 2 by 2 map, so position (2, 0) lies off the map and a side of 256 is too wide.
        model.map.init(QSize(2, 2));
        c.prepare(&model);
        std::stringbuf buffer;
        {
            // Without a header the archive itself writes nothing, so any byte in the buffer came
            // from save_map_model.
            boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
            EXPECT_THROW(save_map_model(ar, model.map, model.specifications), Format_error);
        }
        // An empty buffer shows the check happened before any field was written, so no partial
        // file is left behind.
        EXPECT_EQ(buffer.str().size(), 0u);
    }
}

// The file controller reads the version itself before the lower loads.
TEST(Map_file, version_reader_accepts_only_versions_2_3_and_4)
{
    struct Case {
        char const* bytes;
        bool readable;
    };
    std::vector<Case> const cases = {
        {"02 00", true}, {"03 00", true}, {"04 00", true},   {"00 00", false},
        {"01 00", false}, {"05 00", false}, {"04 01", false}, {"ff ff", false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string const bytes = from_hex(c.bytes);
        std::uint16_t version = 0;
        auto const read = [&] {
            return load_bytes(bytes, [&](auto& ar) { version = load_map_version(ar); });
        };
        if (c.readable) {
            EXPECT_EQ(read(), 0u);
            // For the accepted versions the high byte is zero, so the version equals the first
            // byte.
            EXPECT_EQ(version, std::uint8_t(bytes[0]));
        } else {
            EXPECT_THROW(read(), Format_error);
        }
    }
    // A single byte is too short for the two-byte version, so the archive fails before any range
    // check.
    EXPECT_THROW(load_bytes(from_hex("04"), [](auto& ar) { load_map_version(ar); }),
                 boost::archive::archive_exception);
}

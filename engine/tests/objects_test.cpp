/*
 * Unit tests for the map object classes cover starting state, getters that fill caller-owned
 * targets, town buildings looked up by name, creature slot bounds, race checks, cloning and the
 * equality operators. Small factories build each object on one_cell() and trigger_cell(), so a
 * test varies only the argument it cares about. The equality cases are built lazily: each row
 * holds a function that creates two objects and returns both == and !=. One parameterised test
 * checks those results against the expected verdict.
 */
#include <engine/tests/support/Object_samples.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <ostream>

using namespace Korvane;
using namespace korvane_test;

namespace {

// The defaults give a hero, town or monster of a valid kind; the hero and town constructors throw
// std::invalid_argument for a race without a table row, as tested below.
Object_hero hero(Race race = Human)
{
    return Object_hero(one_cell(), trigger_cell(), race);
}

Object_town town(Race race = Human)
{
    return Object_town(one_cell(), trigger_cell(), race);
}

Object_monster monster(Monster kind = Monster(1))
{
    return Object_monster(one_cell(), trigger_cell(), kind);
}

// Builds a text with a single language entry, which is enough for the name, message and biography
// setters.
MLString text(int language, QString const& value)
{
    MLString result;
    result.SetString(language, value);
    return result;
}

std::vector<std::string> building_names(Object_town const& town)
{
    // Starts from an empty vector because get_building_names appends rather than replaces.
    std::vector<std::string> names;
    town.get_building_names(&names);
    return names;
}

TEST(Object_hero, starts_with_the_races_skills_an_empty_army_and_no_identity)
{
    auto const elf = hero(Elf);
    std::vector<int> skills;
    // Eight primary skills are read; the elf's starting values hold -1 for five of them.
    for (int skill = 0; skill < 8; ++skill) {
        int value = 0;
        elf.get_primary_skill(Primary_skill(skill), &value);
        skills.push_back(value);
    }
    EXPECT_EQ(skills, (std::vector<int>{1, 2, -1, -1, -1, -1, 3, -1}));
    for (int slot = 0; slot < 6; ++slot) {
        int id = 0;
        // count starts at 1 so the check proves that get_creature writes an empty slot as count 0
        // instead of leaving the target alone.
        int count = 1;
        elf.get_creature(slot, &id, &count);
        EXPECT_EQ(std::make_pair(id, count), std::make_pair(-1, 0)) << "slot " << slot;
    }
    EXPECT_EQ(elf.identity(), -1);
    EXPECT_EQ(elf.player(), None);
    EXPECT_EQ(elf.race(), Elf);
    EXPECT_TRUE(elf.biography().IsEmpty());
}

TEST(Object_hero, list_getters_replace_what_the_target_held)
{
    auto h = hero();
    h.set_spells({Spell(3)});
    h.set_secondary_skills({{Secondary_skill(1), Secondary_skill_level(2)}});

    // The targets are pre-filled with other entries, so the test proves that these getters clear
    // them before writing, unlike get_building_names.
    std::vector<Spell> spells{Spell(7), Spell(8)};
    h.get_spells(&spells);
    EXPECT_EQ(spells, std::vector<Spell>{Spell(3)});

    // The {} adds a default-constructed second pair, which must also be dropped.
    Object_hero::Secondary_skills skills{{Secondary_skill(4), Secondary_skill_level(0)}, {}};
    h.get_secondary_skills(&skills);
    EXPECT_EQ(skills, (Object_hero::Secondary_skills{{Secondary_skill(1), Secondary_skill_level(2)}}));
}

TEST(Object_town, of_random_race_has_twelve_enabled_buildings_three_built)
{
    // The hero constructor refuses random_race, but a town accepts it and gets twelve buildings.
    auto const random_town = town(Race(random_race));
    auto const names = building_names(random_town);
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Castle");
    EXPECT_EQ(names.back(), "Creature Dwelling Level 6");
    std::vector<std::string> built_names;
    for (auto const& name : names) {
        bool enabled = false;
        bool built = false;
        random_town.get_building(name, &enabled, &built);
        EXPECT_TRUE(enabled) << name;
        if (built)
            built_names.push_back(name);
    }
    EXPECT_EQ(built_names, (std::vector<std::string>{"Castle", "Tavern", "Creature Dwelling Level 1"}));
}

TEST(Object_town, building_names_are_appended)
{
    auto const t = town();
    std::vector<std::string> names;
    t.get_building_names(&names);
    // A second call doubles the list: 12 names per call give 24.
    t.get_building_names(&names);
    EXPECT_EQ(names.size(), 24u);
}

TEST(Object_town, buildings_are_found_by_their_exact_name_only)
{
    auto t = town();
    auto const before = t;
    // None of these names matches a building exactly, so set_building must ignore it and
    // get_building must leave both outputs at their preset values.
    for (std::string const name : {"castle", "Castle ", "Pile of sculls", ""}) {
        t.set_building(name, false, true);
        bool enabled = false;
        bool built = true;
        t.get_building(name, &enabled, &built);
        EXPECT_FALSE(enabled) << name;
        EXPECT_TRUE(built) << name;
    }
    // Equality with the copy taken before the loop shows that the unknown names added no building.
    EXPECT_TRUE(t == before);

    // A real name then takes both flags, each the reverse of its preset.
    t.set_building("Barracks", false, true);
    bool enabled = true;
    bool built = false;
    t.get_building("Barracks", &enabled, &built);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(built);
}

TEST(Object_event, get_event_replaces_the_target)
{
    Object_event object(one_cell(), trigger_cell());
    Hero_event target;
    target.set_experience(99);
    target.set_creature(2, 5, 5);
    // A default Hero_event is the expected result, so the experience and creature set on target
    // must have been overwritten.
    object.get_event(&target);
    EXPECT_TRUE(target == Hero_event());
}

TEST(Object_base, footprint_is_kept_as_given)
{
    // cells takes columns: the outer list runs over x and each inner list over y. For this 2-wide,
    // 3-tall object, passability(QPoint(0, 2)) is the third entry of the first column, which is
    // trigger.
    Object_decoration decoration(QSize(2, 3), cells({{yes, no, trigger}, {no, no, yes}}));
    EXPECT_EQ(decoration.size(), QSize(2, 3));
    EXPECT_EQ(decoration.passability(QPoint(0, 2)), trigger);
    EXPECT_EQ(decoration.passability(QPoint(1, 0)), no);
    EXPECT_EQ(decoration.passability(QPoint(1, 2)), yes);
}

TEST(Object_classes, clone_has_the_concrete_type)
{
    // The static_asserts pin covariant return types: clone on a concrete class returns that class,
    // so no cast is needed.
    static_assert(std::is_same_v<decltype(town().clone()), Object_town*>);
    static_assert(std::is_same_v<decltype(hero().clone()), Object_hero*>);
    static_assert(std::is_same_v<decltype(monster().clone()), Object_monster*>);
    // The temporary town is bound to a const base reference, which keeps it alive for the scope;
    // clone through that reference must still yield a town.
    Object_base const& base = town();
    std::unique_ptr<Object_base> copy(base.clone());
    EXPECT_TRUE(dynamic_cast<Object_town*>(copy.get()));
}

TEST(Object_classes, clone_of_a_town_is_equal_and_independent)
{
    auto original = town(Lord);
    original.set_name(text(1, "Keep"));
    original.set_creature(2, 9, 9);
    std::unique_ptr<Object_town> copy(original.clone());
    EXPECT_TRUE(same_object(*copy, original));
    EXPECT_EQ(copy->race(), Lord);

    // Changing building, name and creature on the copy must leave the original's name and slot 2
    // untouched, so the clone shares none of this state.
    copy->set_building("Maze", false, true);
    copy->set_name(text(1, "Hold"));
    copy->set_creature(2, 1, 1);
    EXPECT_TRUE(*copy != original);
    EXPECT_EQ(original.name().GetString(1), "Keep");
    int id = 0;
    int count = 0;
    original.get_creature(2, &id, &count);
    EXPECT_EQ(id, 9);
}

// Heroes, towns and hero events hold creature slots 0 to 5 under one contract: any
// other index raises std::out_of_range and changes nothing.
template <class Holder>
void expect_checked_creature_slots(Holder holder)
{
    holder.set_creature(0, 3, 30);
    holder.set_creature(5, 7, 70);
    // holder is a by-value copy, so the caller's object is never touched; before records the state
    // that the failing calls must not alter.
    Holder const before = holder;
    // -1 and 6 sit just outside the valid range 0 to 5, and 1000 lies far outside it.
    for (int const slot : {-1, 6, 1000}) {
        SCOPED_TRACE(slot);
        int id = 0;
        int count = 0;
        EXPECT_THROW(holder.set_creature(slot, 1, 1), std::out_of_range);
        EXPECT_THROW(holder.get_creature(slot, &id, &count), std::out_of_range);
    }
    EXPECT_TRUE(holder == before);
    int id = 0;
    int count = 0;
    // The upper boundary slot still reads back what was set before the failed calls.
    holder.get_creature(5, &id, &count);
    EXPECT_EQ(std::make_pair(id, count), std::make_pair(7, 70));
}

TEST(Object_classes, creature_slot_indexes_are_checked_alike)
{
    {
        SCOPED_TRACE("hero");
        expect_checked_creature_slots(hero());
    }
    {
        SCOPED_TRACE("town");
        expect_checked_creature_slots(town());
    }
    {
        SCOPED_TRACE("hero event");
        expect_checked_creature_slots(Hero_event());
    }
}

TEST(Object_classes, a_race_without_a_table_row_is_refused)
{
    // Heroes have no row for random_race although towns accept it; Race(4) and Race(-1) have no
    // row for heroes, and towns refuse Race(4) and Race(249).
    EXPECT_THROW(hero(Race(random_race)), std::invalid_argument);
    EXPECT_THROW(hero(Race(4)), std::invalid_argument);
    EXPECT_THROW(hero(Race(-1)), std::invalid_argument);
    EXPECT_THROW(town(Race(4)), std::invalid_argument);
    EXPECT_THROW(town(Race(249)), std::invalid_argument);
}

// Each row changes one thing between two objects of a class: the properties the
// dialogs edit make them unequal; footprint, kind and race do not.
struct Equality_case {
    char const* name;
    std::function<std::pair<bool, bool>()> compare; // (==, !=)
    bool equal;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Equality_case const& c, std::ostream* os) { *os << c.name; }

template <class Object>
std::pair<bool, bool> compare(Object const& a, Object const& b)
{
    return {a == b, a != b};
}

// b is make() with one change applied.
template <class Object>
std::function<std::pair<bool, bool>()> after(std::function<Object()> make, std::function<void(Object&)> change)
{
    // make is called twice, once for b and once for the reference, so it must build equal objects
    // on every call.
    return [make, change] {
        Object b = make();
        change(b);
        return compare(make(), b);
    };
}

std::function<Object_hero()> const any_hero = [] { return hero(); };
std::function<Object_town()> const any_town = [] { return town(); };
std::function<Object_monster()> const any_monster = [] { return monster(); };

// Two spells in the order 1, 2, so the swapped case differs only in order.
Object_hero hero_with_spells()
{
    auto h = hero();
    h.set_spells({Spell(1), Spell(2)});
    return h;
}

// Wraps a changed Hero_event in an Object_event, so the event cases compare objects that differ
// only in the event's content.
Object_event event_with(std::function<void(Hero_event&)> change)
{
    Hero_event event;
    change(event);
    Object_event object(one_cell(), trigger_cell());
    object.set_event(event);
    return object;
}

// A footprint of two columns of one cell each, used by the footprint rows; those rows expect
// equality, so size and cells are not compared.
QSize const wide(2, 1);
Passability_matrix const wide_cells = cells({{no}, {trigger}});

std::vector<Equality_case> const equality_cases{
    {"hero_player", after(any_hero, {[](Object_hero& h) { h.set_player(Red); }}), false},
    {"hero_identity", after(any_hero, {[](Object_hero& h) { h.set_identity(3); }}), false},
    {"hero_creature_id", after(any_hero, {[](Object_hero& h) { h.set_creature(5, 2, 0); }}), false},
    {"hero_creature_count", after(any_hero, {[](Object_hero& h) { h.set_creature(0, -1, 1); }}), false},
    {"hero_primary_skill", after(any_hero, {[](Object_hero& h) { h.set_primary_skill(Primary_skill(7), 1); }}), false},
    {"hero_spells_swapped",
     after(std::function<Object_hero()>(hero_with_spells), {[](Object_hero& h) { h.set_spells({Spell(2), Spell(1)}); }}),
     false},
    {"hero_secondary_skill",
     after(any_hero, {[](Object_hero& h) { h.set_secondary_skills({{Secondary_skill(0), Secondary_skill_level(0)}}); }}),
     false},
    {"hero_biography", after(any_hero, {[](Object_hero& h) { h.set_biography(text(0, "x")); }}), false},
    {"hero_biography_of_one_empty_text", after(any_hero, {[](Object_hero& h) { h.set_biography(text(0, "")); }}), true},
    {"hero_race", [] { return compare(hero(Human), hero(Undead)); }, false},
    {"hero_race_with_the_same_skills", [] {
         // Race alone does not count: once each of the lord's eight primary skills is copied into
         // a human hero, the two heroes are equal.
         auto lord = hero(Lord);
         auto human = hero(Human);
         for (int skill = 0; skill < 8; ++skill) {
             int value = 0;
             lord.get_primary_skill(Primary_skill(skill), &value);
             human.set_primary_skill(Primary_skill(skill), value);
         }
         return compare(lord, human);
     },
     true},
    {"hero_footprint", [] { return compare(hero(), Object_hero(wide, wide_cells, Human)); }, true},
    {"town_player", after(any_town, {[](Object_town& t) { t.set_player(Blue); }}), false},
    {"town_name", after(any_town, {[](Object_town& t) { t.set_name(text(2, "x")); }}), false},
    {"town_creature", after(any_town, {[](Object_town& t) { t.set_creature(1, 4, 4); }}), false},
    {"town_building_enabled", after(any_town, {[](Object_town& t) { t.set_building("Arena", false, false); }}), false},
    {"town_building_built", after(any_town, {[](Object_town& t) { t.set_building("Arena", true, true); }}), false},
    // Another race means other building names.
    {"town_race", [] { return compare(town(Human), town(Elf)); }, false},
    {"town_footprint", [] { return compare(town(), Object_town(wide, wide_cells, Human)); }, true},
    {"monster_quantity", after(any_monster, {[](Object_monster& m) { m.set_quantity(5); }}), false},
    {"monster_disposition", after(any_monster, {[](Object_monster& m) { m.set_disposition(Hostile); }}), false},
    {"monster_never_flees", after(any_monster, {[](Object_monster& m) { m.set_never_flees(true); }}), false},
    {"monster_kind_and_footprint",
     [] { return compare(monster(Monster(1)), Object_monster(wide, wide_cells, Monster(2))); }, true},
    {"mine_player", [] {
         // Copy first and then change only the owner, so player is the sole difference.
         Object_mine a(one_cell(), trigger_cell(), Gold);
         Object_mine b = a;
         b.set_player(Red);
         return compare(a, b);
     },
     false},
    {"mine_resource", [] {
         // Resource and footprint both differ, yet the row expects equality, so neither takes part
         // in the mine's ==.
         return compare(Object_mine(one_cell(), trigger_cell(), Gold), Object_mine(wide, wide_cells, Wood));
     },
     true},
    {"owned_player", [] {
         Object_owned a(one_cell(), trigger_cell(), Owned(1));
         Object_owned b = a;
         b.set_player(Orange);
         return compare(a, b);
     },
     false},
    {"owned_kind", [] { return compare(Object_owned(one_cell(), trigger_cell(), Owned(1)), Object_owned(wide, wide_cells, Owned(2))); },
     true},
    {"lighthouse_player", [] {
         Object_lighthouse a(one_cell(), trigger_cell());
         Object_lighthouse b = a;
         b.set_player(Yellow);
         return compare(a, b);
     },
     false},
    {"lighthouse_footprint",
     [] { return compare(Object_lighthouse(one_cell(), trigger_cell()), Object_lighthouse(wide, wide_cells)); }, true},
    {"sign_message", [] {
         Object_sign a(one_cell(), trigger_cell());
         Object_sign b = a;
         b.set_message(text(0, "x"));
         return compare(a, b);
     },
     false},
    {"event_experience", [] { return compare(event_with([](Hero_event&) {}), event_with([](Hero_event& e) { e.set_experience(1); })); },
     false},
    {"event_footprint", [] {
         // Both objects hold a default Hero_event, so only the footprint differs.
         return compare(Object_event(one_cell(), trigger_cell()), Object_event(wide, wide_cells));
     },
     true},
    {"artifact_kind", [] {
         // This row and the resource and trigger rows below expect equality despite a different
         // kind and footprint.
         return compare(Object_artifact(one_cell(), trigger_cell(), Artifact(1)), Object_artifact(wide, wide_cells, Artifact(2)));
     },
     true},
    {"resource_kind", [] {
         return compare(Object_resource(one_cell(), trigger_cell(), Gold), Object_resource(wide, wide_cells, Stone));
     },
     true},
    {"trigger_kind", [] {
         return compare(Object_trigger(one_cell(), trigger_cell(), Trigger(1)), Object_trigger(wide, wide_cells, Trigger(2)));
     },
     true},
    {"decoration_footprint",
     [] { return compare(Object_decoration(one_cell(), trigger_cell()), Object_decoration(wide, wide_cells)); }, true},
};

class Object_equality : public testing::TestWithParam<Equality_case> {};

TEST_P(Object_equality, follows_what_the_dialogs_edit)
{
    // compare runs only here, so each row's objects are built afresh inside its own test.
    auto const result = GetParam().compare();
    EXPECT_EQ(result.first, GetParam().equal);
    EXPECT_EQ(result.second, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Object_classes, Object_equality, testing::ValuesIn(equality_cases),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace

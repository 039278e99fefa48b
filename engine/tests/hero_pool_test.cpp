/*
 * Checks Hero_pool, a table of lock flags over hero identities 0 to 11 for each of four races.
 * Helpers lock all but a chosen set of identities and collect what get_unlocked appends. The tests
 * cover counts, the independence of races and of copies, and clear. They also pin down how
 * random_unlocked uses std::rand: it makes no draw when zero or one identity is free, exactly one
 * draw otherwise, and picks the draw modulo the free count. Races and identities outside the
 * roster, as map files may carry, must leave the table unchanged and report no heroes.
 */
#include <engine/Model/Hero_pool.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <ostream>

namespace {

using Korvane::Hero_pool;
using Korvane::Race;

// Every identity a fresh pool holds for one race, in the ascending order get_unlocked is expected
// to produce.
std::vector<int> const every_identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
std::vector<Race> const every_race{Korvane::Human, Korvane::Elf, Korvane::Undead, Korvane::Lord};

// Starts from an empty vector because get_unlocked appends, so the result holds only this race's
// unlocked identities.
std::vector<int> unlocked(Hero_pool const& pool, Race r)
{
    std::vector<int> out;
    pool.get_unlocked(r, &out);
    return out;
}

// Locks all twelve first so the outcome does not depend on earlier locks; an empty list leaves the
// race with no free hero.
void lock_all_but(Hero_pool* pool, Race r, std::vector<int> const& free_identities)
{
    for (int identity : every_identity)
        pool->lock(r, identity);
    for (int identity : free_identities)
        pool->unlock(r, identity);
}

// The value rand() gives as its first draw after srand(seed).
int first_draw(unsigned seed)
{
    std::srand(seed);
    return std::rand();
}

TEST(Hero_pool, fresh_pool_has_twelve_free_heroes_per_race)
{
    Hero_pool const pool;
    for (Race r : every_race) {
        EXPECT_EQ(pool.total_count(r), 12);
        EXPECT_EQ(pool.unlocked_count(r), 12);
        EXPECT_EQ(unlocked(pool, r), every_identity);
    }
}

TEST(Hero_pool, locks_belong_to_one_race)
{
    Hero_pool pool;
    pool.lock(Korvane::Elf, 3);
    pool.lock(Korvane::Elf, 0);
    pool.lock(Korvane::Lord, 11);

    // Identities 0 and 3 are missing from Elf while the other races keep their full rosters, apart
    // from Lord 11.
    EXPECT_EQ(unlocked(pool, Korvane::Elf), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(pool.unlocked_count(Korvane::Elf), 10);
    EXPECT_EQ(pool.total_count(Korvane::Elf), 12);
    EXPECT_EQ(pool.unlocked_count(Korvane::Lord), 11);
    EXPECT_EQ(unlocked(pool, Korvane::Human), every_identity);
    EXPECT_EQ(unlocked(pool, Korvane::Undead), every_identity);
}

TEST(Hero_pool, locks_are_flags_not_counters)
{
    Hero_pool pool;
    pool.lock(Korvane::Undead, 5);
    // A second lock of the same identity changes nothing, so a single unlock frees it again and
    // the count returns to 12 rather than 11.
    pool.lock(Korvane::Undead, 5);
    pool.unlock(Korvane::Undead, 5);
    EXPECT_EQ(pool.unlocked_count(Korvane::Undead), 12);

    // Unlocking an identity that was never locked leaves the roster as it was.
    pool.unlock(Korvane::Undead, 6);
    EXPECT_EQ(unlocked(pool, Korvane::Undead), every_identity);
}

TEST(Hero_pool, get_unlocked_appends_after_what_the_vector_holds)
{
    Hero_pool pool;
    // Only 4 and 9 stay free; they must follow the two values already in the vector, in ascending
    // order.
    lock_all_but(&pool, Korvane::Human, {4, 9});
    std::vector<int> out{42, -7};
    pool.get_unlocked(Korvane::Human, &out);
    EXPECT_EQ(out, (std::vector<int>{42, -7, 4, 9}));
}

TEST(Hero_pool, clear_frees_every_race)
{
    Hero_pool pool;
    for (Race r : every_race)
        lock_all_but(&pool, r, {});
    pool.clear();
    for (Race r : every_race)
        EXPECT_EQ(unlocked(pool, r), every_identity);
}

TEST(Hero_pool, copy_has_its_own_locks)
{
    Hero_pool original;
    original.lock(Korvane::Human, 1);
    // Copy construction and assignment each take their own flags: original ends at 11 free (1
    // locked), copy at 10 (1 and 2), assigned at 12 (1 unlocked again).
    Hero_pool copy(original);
    copy.lock(Korvane::Human, 2);
    Hero_pool assigned;
    assigned = original;
    assigned.unlock(Korvane::Human, 1);

    EXPECT_EQ(original.unlocked_count(Korvane::Human), 11);
    EXPECT_EQ(copy.unlocked_count(Korvane::Human), 10);
    EXPECT_EQ(assigned.unlocked_count(Korvane::Human), 12);
}

TEST(Hero_pool, single_free_hero_is_chosen_without_a_draw)
{
    Hero_pool pool;
    lock_all_but(&pool, Korvane::Lord, {11});
    // Computes the value rand() gives first after this seed, so that reseeding below shows whether
    // random_unlocked consumed it.
    int const expected_next = first_draw(1234);

    std::srand(1234);
    EXPECT_EQ(pool.random_unlocked(Korvane::Lord), 11);
    // If random_unlocked had drawn, this call would return the second value of the sequence
    // instead of the first.
    EXPECT_EQ(std::rand(), expected_next) << "random_unlocked called rand()";
}

TEST(Hero_pool, no_free_hero_gives_minus_one_without_a_draw)
{
    Hero_pool pool;
    lock_all_but(&pool, Korvane::Elf, {});
    int const expected_next = first_draw(99);

    std::srand(99);
    EXPECT_EQ(pool.random_unlocked(Korvane::Elf), -1);
    EXPECT_EQ(std::rand(), expected_next);
}

TEST(Hero_pool, several_free_heroes_pick_the_draw_modulo_their_count)
{
    std::vector<int> const free_identities{2, 5, 7, 11};
    Hero_pool pool;
    lock_all_but(&pool, Korvane::Undead, free_identities);

    for (unsigned seed : {1u, 2u, 3u, 17u, 2024u, 65535u}) {
        std::srand(seed);
        int const draw = std::rand();
        // The second value of the sequence; after random_unlocked it must come next, proving
        // exactly one draw was used.
        int const expected_next = std::rand();

        std::srand(seed);
        // For example, a draw of 10 with four free heroes picks index 10 % 4 = 2, which is
        // identity 7.
        EXPECT_EQ(pool.random_unlocked(Korvane::Undead), free_identities[std::size_t(draw) % free_identities.size()])
            << "seed " << seed;
        EXPECT_EQ(std::rand(), expected_next) << "seed " << seed << ": exactly one draw";
    }
}

TEST(Hero_pool, every_free_hero_can_be_chosen)
{
    Hero_pool pool;
    pool.lock(Korvane::Human, 0);
    std::vector<bool> seen(12, false);
    // A fixed seed keeps the run reproducible; 2000 draws over 11 free identities are expected to
    // hit each of them.
    std::srand(7);
    for (int i = 0; i < 2000; ++i)
        seen[std::size_t(pool.random_unlocked(Korvane::Human))] = true;
    EXPECT_FALSE(seen[0]);
    for (int identity = 1; identity < 12; ++identity)
        EXPECT_TRUE(seen[std::size_t(identity)]) << identity;
}

// Map files may carry any race or identity byte: the random hero 250, the unset 255,
// or corrupt values. They must never reach the lock table.
struct Outside_roster_case {
    std::string name;
    Race race;
    int identity;
};

// Test listings name the case instead of dumping its bytes.
void PrintTo(Outside_roster_case const& c, std::ostream* os) { *os << c.name; }

class Hero_pool_outside_roster : public ::testing::TestWithParam<Outside_roster_case> {};

TEST_P(Hero_pool_outside_roster, lock_and_unlock_change_nothing)
{
    Outside_roster_case const& c = GetParam();
    Hero_pool pool;
    pool.lock(Korvane::Human, 0);
    // Human 0 is locked first, so any stray write by the outside value would show up as a changed
    // count in some race.
    pool.lock(c.race, c.identity);
    for (Race r : every_race)
        EXPECT_EQ(pool.unlocked_count(r), r == Korvane::Human ? 11 : 12);

    // The count staying at 11 shows the outside unlock did not free Human 0 or any other entry.
    pool.unlock(c.race, c.identity);
    EXPECT_EQ(pool.unlocked_count(Korvane::Human), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Ignored, Hero_pool_outside_roster,
    ::testing::Values(Outside_roster_case{"random_hero", Korvane::Human, 250},
                      Outside_roster_case{"unset_hero", Korvane::Elf, 255},
                      Outside_roster_case{"negative_identity", Korvane::Lord, -1},
                      Outside_roster_case{"just_past_the_roster", Korvane::Undead, 12},
                      Outside_roster_case{"race_after_lord", Race(4), 0},
                      Outside_roster_case{"random_race", Race(250), 3},
                      Outside_roster_case{"negative_race", Race(-1), 0}),
    [](::testing::TestParamInfo<Outside_roster_case> const& info) { return info.param.name; });

TEST(Hero_pool, unknown_race_has_no_heroes)
{
    Hero_pool const pool;
    // Races past Lord and negative ones report empty rosters rather than indexing the table.
    for (Race r : {Race(4), Race(250), Race(255), Race(-1)}) {
        EXPECT_EQ(pool.total_count(r), 0);
        EXPECT_EQ(pool.unlocked_count(r), 0);
        std::vector<int> out{1};
        pool.get_unlocked(r, &out);
        // Nothing was appended: the vector still holds only its single earlier element.
        EXPECT_EQ(out, std::vector<int>{1});
        EXPECT_EQ(pool.random_unlocked(r), -1);
    }
}

} // namespace

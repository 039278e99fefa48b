/*
 * Keeps one vector of lock flags per race, created for races 0 to race_count - 1 with twelve
 * unlocked heroes each. Every query looks the race up first and treats a missing race as having no
 * heroes.
 */
#include <engine/Model/Hero_pool.h>

#include <algorithm>
#include <cstdlib>

namespace Korvane {

namespace {

constexpr int heroes_per_race = 12;

} // namespace

Hero_pool::Hero_pool()
{
    // Only these races ever get an entry, so random_race and every other value take the nullptr
    // paths below.
    for (int r = 0; r < race_count; ++r)
        locks_[Race(r)] = std::vector<bool>(heroes_per_race, false);
}

int Hero_pool::total_count(Race r) const
{
    std::vector<bool> const* race_locks = locks(r);
    return race_locks ? int(race_locks->size()) : 0;
}

int Hero_pool::unlocked_count(Race r) const
{
    std::vector<bool> const* race_locks = locks(r);
    return race_locks ? int(std::count(race_locks->begin(), race_locks->end(), false)) : 0;
}

void Hero_pool::get_unlocked(Race r, std::vector<int>* out) const
{
    std::vector<bool> const* race_locks = locks(r);
    if (!race_locks)
        return;
    for (std::size_t identity = 0; identity < race_locks->size(); ++identity)
        if (!(*race_locks)[identity])
            out->push_back(int(identity));
}

int Hero_pool::random_unlocked(Race r) const
{
    int const free_count = unlocked_count(r);
    if (free_count <= 0)
        return -1;
    // With three free heroes, chosen is 0, 1 or 2, an index into the free identities, which are
    // listed in increasing order.
    int const chosen = free_count == 1 ? 0 : std::rand() % free_count;

    std::vector<int> free_identities;
    get_unlocked(r, &free_identities);
    return free_identities[std::size_t(chosen)];
}

void Hero_pool::lock(Race r, int identity)
{
    set_lock(r, identity, true);
}

void Hero_pool::unlock(Race r, int identity)
{
    set_lock(r, identity, false);
}

void Hero_pool::clear()
{
    for (auto& race_locks : locks_)
        std::fill(race_locks.second.begin(), race_locks.second.end(), false);
}

std::vector<bool> const* Hero_pool::locks(Race r) const
{
    auto const found = locks_.find(r);
    return found == locks_.end() ? nullptr : &found->second;
}

void Hero_pool::set_lock(Race r, int identity, bool locked)
{
    auto const found = locks_.find(r);
    // An unknown race or an identity outside the race's vector is ignored, not reported.
    if (found == locks_.end() || identity < 0 || identity >= int(found->second.size()))
        return;
    found->second[std::size_t(identity)] = locked;
}

} // namespace Korvane

#ifndef KORVANE_HERO_POOL_H
#define KORVANE_HERO_POOL_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <map>
#include <vector>

namespace Korvane {

// Which of each race's twelve roster heroes are already placed on the map ("locked"),
// so that only free ones are offered. Locks are flags, not counters.
//
// Races and identities come from map files: a race or identity outside the roster
// (such as the random hero 250) is not an error here. Locking or unlocking it changes
// nothing, and an unknown race has no identities.
class KORVANE_ENGINE_EXPORT Hero_pool {
public:
    Hero_pool();

    int total_count(Race r) const;
    int unlocked_count(Race r) const;
    // Appends the free identities in increasing order; *out keeps what it held.
    void get_unlocked(Race r, std::vector<int>* out) const;
    // A free identity chosen with rand(), or -1 when none is free. With a single free
    // identity the generator is not called.
    int random_unlocked(Race r) const;
    void lock(Race r, int identity);
    void unlock(Race r, int identity);
    void clear();

private:
    // The race's locks, or nullptr for a race outside the roster.
    std::vector<bool> const* locks(Race r) const;
    void set_lock(Race r, int identity, bool locked);

    std::map<Race, std::vector<bool>> locks_;
};

} // namespace Korvane

#endif

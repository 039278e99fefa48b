/*
 * Codes applicability and resource amounts as free functions over std::map, writing each field
 * straight to the archive with Archive_io's primitives. The load functions assign into the map
 * they are given as they go, so a read that fails partway leaves the earlier entries already
 * replaced. Only Red, Blue, Green and Yellow are written or read.
 */
#include <engine/Model/Event_coding.h>

#include <engine/Model/Archive_io.h>

namespace Korvane {
namespace {

Player const recorded_players[] = {Red, Blue, Green, Yellow};

} // namespace

Applicability default_applicability()
{
    Applicability applicability;
    for (Player const player : recorded_players)
        applicability[player] = true;
    return applicability;
}

Resource_amounts default_resource_amounts()
{
    Resource_amounts amounts;
    for (int resource = 0; resource < resource_count; ++resource)
        amounts[static_cast<Resource>(resource)] = Amount(0, true);
    return amounts;
}

void save_applicability(boost::archive::binary_oarchive& ar, Applicability const& applicability)
{
    // at raises std::out_of_range if a recorded player is missing, and any other player in the map
    // is not written.
    for (Player const player : recorded_players)
        write_bool(ar, applicability.at(player));
}

void load_applicability(boost::archive::binary_iarchive& ar, Applicability& applicability)
{
    // Only the four recorded entries are assigned, and any other entries already in the map stay
    // as they were.
    for (Player const player : recorded_players)
        applicability[player] = read_bool(ar);
}

void save_amount(boost::archive::binary_oarchive& ar, Amount const& amount)
{
    write_i32(ar, amount.first);
    write_bool(ar, amount.second);
}

Amount load_amount(boost::archive::binary_iarchive& ar)
{
    // The local makes the i32 be read before the bool, whatever the order of argument evaluation.
    int const value = read_i32(ar);
    return Amount(value, read_bool(ar));
}

void save_resource_amounts(boost::archive::binary_oarchive& ar, Resource_amounts const& amounts)
{
    // Resources go in numeric order, and at raises std::out_of_range if one is missing from the
    // map.
    for (int resource = 0; resource < resource_count; ++resource)
        save_amount(ar, amounts.at(static_cast<Resource>(resource)));
}

void load_resource_amounts(boost::archive::binary_iarchive& ar, Resource_amounts& amounts)
{
    // A short read raises the archive's stream error after the earlier resources have been
    // replaced.
    for (int resource = 0; resource < resource_count; ++resource)
        amounts[static_cast<Resource>(resource)] = load_amount(ar);
}

} // namespace Korvane

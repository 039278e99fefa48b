#ifndef KORVANE_EVENT_CODING_H
#define KORVANE_EVENT_CODING_H

#include <engine/Model/Model_types.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <map>
#include <utility>

// The parts that map events and hero events share: who an event applies to and the
// amounts it gives or takes.
namespace Korvane {

using Applicability = std::map<Player, bool>;
// An amount and whether it is given (true) or taken.
using Amount = std::pair<int, bool>;
using Resource_amounts = std::map<Resource, Amount>;

// Red, Blue, Green and Yellow, all true: the only players an event record carries.
Applicability default_applicability();
// Every resource (0, true).
Resource_amounts default_resource_amounts();

void save_applicability(boost::archive::binary_oarchive& ar, Applicability const& applicability);
void load_applicability(boost::archive::binary_iarchive& ar, Applicability& applicability);

void save_amount(boost::archive::binary_oarchive& ar, Amount const& amount);
Amount load_amount(boost::archive::binary_iarchive& ar);

void save_resource_amounts(boost::archive::binary_oarchive& ar, Resource_amounts const& amounts);
void load_resource_amounts(boost::archive::binary_iarchive& ar, Resource_amounts& amounts);

} // namespace Korvane

#endif

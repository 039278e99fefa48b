#ifndef KORVANE_DEPENDENCY_VALUES_H
#define KORVANE_DEPENDENCY_VALUES_H

#include <QString>

#include <utility>
#include <vector>

namespace Korvane {

// (dependency name, value name) pairs, such as ("Player", "Red"), that select an
// object's picture; at most one pair per name in practice, in any order.
using Dependency_values = std::vector<std::pair<QString, QString>>;

} // namespace Korvane

#endif

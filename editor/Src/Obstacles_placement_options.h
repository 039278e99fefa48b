#pragma once

#include <string>
#include <vector>

// What automatic obstacle placement prefers: the checked obstacle groups (untranslated
// names) and how densely it places.
struct Obstacles_placement_options {
    enum Density { Dense = 0, Half_dense = 1, Sparse = 2 };

    std::vector<std::string> group_names;
    int density = Dense;
};

#pragma once

#include <QString>

#include <functional>
#include <vector>

// A mounted file system as the phone copy sees it.
struct Volume {
    QString root;
    bool ready = false;
};

// Lists the mounted volumes; tests give their own folders.
using Volume_source = std::function<std::vector<Volume> ()>;

#pragma once

#include <engine/Model/Model_types.h>

#include <QMetaType>

#include <string>
#include <vector>

// The streams that one eraser action removes, in the order given.
struct StreamGroup
{
    std::vector<Korvane::Stream> streams;
};

inline bool operator==(StreamGroup const& a, StreamGroup const& b)
{
    return a.streams == b.streams;
}

// The values that the main window's actions carry as their data.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Korvane::Terrain)
Q_DECLARE_METATYPE(Korvane::Stream)
Q_DECLARE_METATYPE(StreamGroup)
Q_DECLARE_METATYPE(Korvane::Player)

// Registers the action value types under the names their readers look them up
// by: "std::string", "Korvane::Terrain", "Korvane::Stream", "StreamGroup" and
// "Korvane::Player". Repeated calls do nothing more.
void register_action_value_types();

#pragma once

#include <QColor>
#include <QRgb>

#include <array>

namespace Sample_data::Palette {

// One outline for every object, a warm near-black.
constexpr QRgb outline = 0xFF1E1A16;

// The colour key of object pieces and its three shadow rings, outer to core.
constexpr QRgb key = 0xFFFF00FF;
constexpr std::array<QRgb, 3> key_shadow = {0xFFACB8F0, 0xFF6878D0, 0xFF3440AC};
// Keyed to transparent as well, so a creature cell can mark its edge.
constexpr QRgb key_clear = 0xFF142488;

// Owner colours, in the order of the Player dependency: None, Red, Blue, Green,
// Yellow, Random, Orange, Purple. The minimap uses the same ones.
constexpr std::array<QRgb, 8> player = {0xFF848484, 0xFFFF0000, 0xFF3152FF, 0xFF429429,
                                        0xFFFFFF80, 0xFFFFFFFF, 0xFFFF8400, 0xFF8C29A5};

// Flat shading: every fill has exactly one lighter and one darker shade.
QColor light(QColor const& base);
QColor dark(QColor const& base);
// The classic terrain's orientation marker: the dark shade less 8 per channel.
QColor marker(QColor const& base);

}

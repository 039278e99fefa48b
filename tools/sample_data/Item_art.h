#pragma once

#include <QImage>

namespace Sample_data {

// Pennants on a pole, one column per player colour, two waving frames each.
QImage flags_sheet();
// 20 artifacts and 5 random ones, 5 per row.
QImage artifacts_sheet();
// Chest, the six resources, a gold heap and a random pile.
QImage resources_sheet();

}

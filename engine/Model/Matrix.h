#ifndef KORVANE_MATRIX_H
#define KORVANE_MATRIX_H

#include <engine/Model/Model_types.h>
#include <korvaneengine_export.h>

#include <QPoint>
#include <QSize>

// Terrain and passability matrices, indexed [x][y]. get and set expect a position
// inside the matrix: callers test with valid() first.
namespace Korvane {

KORVANE_ENGINE_EXPORT void assign(Terrain_matrix* m, QSize const& s, Terrain value);
KORVANE_ENGINE_EXPORT void assign(Passability_matrix* m, QSize const& s, Passability value);

KORVANE_ENGINE_EXPORT Terrain get(Terrain_matrix const& m, QPoint const& p);
KORVANE_ENGINE_EXPORT Passability get(Passability_matrix const& m, QPoint const& p);

KORVANE_ENGINE_EXPORT void set(Terrain_matrix* m, QPoint const& p, Terrain value);
KORVANE_ENGINE_EXPORT void set(Passability_matrix* m, QPoint const& p, Passability value);
// set for a terrain matrix, where an overload would be ambiguous.
KORVANE_ENGINE_EXPORT void set_t(Terrain_matrix* m, QPoint const& p, Terrain value);

// (number of columns, length of column 0), or (0, 0) for a matrix without columns.
KORVANE_ENGINE_EXPORT QSize size(Terrain_matrix const& m);
KORVANE_ENGINE_EXPORT QSize size(Passability_matrix const& m);

} // namespace Korvane

#endif

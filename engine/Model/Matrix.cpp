/*
 * Fills, reads, writes and measures terrain and passability matrices. Each operation is one
 * template, and every exported overload forwards to it. Entries are indexed [x][y] with no bounds
 * check, so a position outside the matrix is undefined.
 */
#include <engine/Model/Matrix.h>

namespace Korvane {
namespace {

template <class E>
void assign_matrix(std::vector<std::vector<E>>* m, QSize const& s, E value)
{
    // Replaces any previous contents with width columns of height entries each: a 3×2 size gives
    // three columns of two entries, all set to value.
    m->assign(std::size_t(s.width()), std::vector<E>(std::size_t(s.height()), value));
}

template <class E>
E get_entry(std::vector<std::vector<E>> const& m, QPoint const& p)
{
    return m[std::size_t(p.x())][std::size_t(p.y())];
}

template <class E>
void set_entry(std::vector<std::vector<E>>* m, QPoint const& p, E value)
{
    (*m)[std::size_t(p.x())][std::size_t(p.y())] = value;
}

template <class E>
QSize matrix_size(std::vector<std::vector<E>> const& m)
{
    // Without this test, front() on a matrix without columns would be undefined.
    if (m.empty())
        return QSize(0, 0);
    // The height is read from column 0 only; assign always makes every column the same length.
    return QSize(int(m.size()), int(m.front().size()));
}

} // namespace

void assign(Terrain_matrix* m, QSize const& s, Terrain value) { assign_matrix(m, s, value); }
void assign(Passability_matrix* m, QSize const& s, Passability value) { assign_matrix(m, s, value); }

Terrain get(Terrain_matrix const& m, QPoint const& p) { return get_entry(m, p); }
Passability get(Passability_matrix const& m, QPoint const& p) { return get_entry(m, p); }

void set(Terrain_matrix* m, QPoint const& p, Terrain value) { set_entry(m, p, value); }
void set(Passability_matrix* m, QPoint const& p, Passability value) { set_entry(m, p, value); }
void set_t(Terrain_matrix* m, QPoint const& p, Terrain value) { set_entry(m, p, value); }

QSize size(Terrain_matrix const& m) { return matrix_size(m); }
QSize size(Passability_matrix const& m) { return matrix_size(m); }

} // namespace Korvane

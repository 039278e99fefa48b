/*
 * Holds an object's footprint size and passability matrix, both set at construction, and answers
 * queries on them.
 */
#include <engine/Model/Object_base.h>

#include <utility>

namespace Korvane {

Object_base::Object_base(QSize const& size, Passability_matrix matrix)
    : size_(size)
    , matrix_(std::move(matrix))
{
}

Object_base::~Object_base() = default;

QSize Object_base::size() const
{
    return size_;
}

Passability Object_base::passability(QPoint const& cell) const
{
    // No bounds check, and size_ is not consulted.
    return matrix_[std::size_t(cell.x())][std::size_t(cell.y())];
}

Passability_matrix const& Object_base::passability_matrix() const
{
    return matrix_;
}

} // namespace Korvane

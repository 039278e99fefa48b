/*
 * Sizes the tile array and numbers terrain views as they are first held, keeping slot 0 an empty
 * pointer for tiles without a view.
 */
#include <engine/View/Graphic/Common/Ground_grid.h>

namespace Korvane {

Ground_grid::Ground_grid()
    : views_(1)
{
}

void Ground_grid::reset(QSize const& size)
{
    size_ = size.expandedTo(QSize(0, 0));
    tiles_.assign(std::size_t(size_.width()) * std::size_t(size_.height()), Tile());
    views_.assign(1, View_ptr());
    numbers_.clear();
}

std::uint32_t Ground_grid::hold(View_ptr const& view)
{
    if (!view)
        return 0;
    auto known = numbers_.find(view.get());
    if (known == numbers_.end()) {
        // A new view's number is its slot in views_, so the first one held after reset gets 1.
        known = numbers_.emplace(view.get(), std::uint32_t(views_.size())).first;
        views_.push_back(view);
    }
    return known->second;
}

} // namespace Korvane

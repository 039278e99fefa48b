#include <engine/Model/Router.h>

#include <engine/Model/Directions.h>

#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/filtered_graph.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane {

namespace {

struct Accept_every_edge {
    template <typename Edge>
    bool operator()(Edge const&) const
    {
        return true;
    }
};

} // namespace

Router::Router(QSize const& size)
    : width_(size.width())
    , height_(size.height())
    , graph_()
    , computed_(false)
    , begin_(0, 0)
{
    std::size_t const vertex_count = std::size_t(std::max(width_, 0)) * std::size_t(std::max(height_, 0));
    // At most eight edges a tile: room made once, instead of growing the lists (several
    // MiB on a large map) step by step.
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    std::vector<double> weights;
    edges.reserve(8 * vertex_count);
    weights.reserve(8 * vertex_count);
    boost::array<QPoint, 8> adjacents;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            QPoint const tile(x, y);
            get_adjacents(tile, &adjacents);
            for (QPoint const& adjacent : adjacents) {
                if (!valid(adjacent))
                    continue;
                edges.emplace_back(vertex(tile), vertex(adjacent));
                weights.push_back(diagonal(tile, adjacent) ? std::sqrt(2.0) : 1.0);
            }
        }
    }

    // The edges were listed by ascending source vertex, as the compressed rows need.
    graph_ = Graph(boost::edges_are_sorted, edges.begin(), edges.end(), weights.begin(), vertex_count);
    for (std::size_t v = 0; v < vertex_count; ++v)
        graph_[v] = QPoint(int(v / std::size_t(height_)), int(v % std::size_t(height_)));

    predecessors_.resize(vertex_count);
    distances_.resize(vertex_count);
}

void Router::set_begin_pos(QPoint const& p)
{
    begin_ = p;
    computed_ = false;
}

bool Router::has_route(QPoint const& p)
{
    if (!computed_)
        compute();
    return valid(p) && predecessors_[vertex(p)] != vertex(p);
}

void Router::get_route(QPoint const& p, std::vector<QPoint>* route, double* length)
{
    route->clear();
    *length = -1.0;
    if (!has_route(p))
        return;

    std::size_t const start = vertex(begin_);
    for (std::size_t v = vertex(p); v != start; v = predecessors_[v])
        route->push_back(position(v));
    std::reverse(route->begin(), route->end());
    *length = distances_[vertex(p)];
}

void Router::compute()
{
    computed_ = true;
    // A start outside the grid (or an empty grid) reaches nothing: every vertex is
    // its own predecessor, so no tile has a route.
    if (!valid(begin_)) {
        for (std::size_t v = 0; v < predecessors_.size(); ++v)
            predecessors_[v] = v;
        return;
    }

    // The view is made here rather than kept as a member: it refers to the graph, and
    // a copied router must not look at its source's graph.
    boost::filtered_graph<Graph, Accept_every_edge> const view(graph_, Accept_every_edge());
    auto const index = boost::get(boost::vertex_index, view);
    boost::dijkstra_shortest_paths(
        view, vertex(begin_),
        boost::weight_map(boost::get(boost::edge_bundle, view))
            .predecessor_map(boost::make_iterator_property_map(predecessors_.begin(), index))
            .distance_map(boost::make_iterator_property_map(distances_.begin(), index)));
}

std::size_t Router::vertex(QPoint const& p) const
{
    return std::size_t(p.x()) * std::size_t(height_) + std::size_t(p.y());
}

QPoint Router::position(std::size_t v) const
{
    return graph_[v];
}

void Router::get_adjacents(QPoint const& p, boost::array<QPoint, 8>* out) const
{
    Korvane::get_adjacents(p, out);
}

bool Router::valid(QPoint const& p) const
{
    return Korvane::valid(p, QSize(width_, height_));
}

bool Router::diagonal(QPoint const& a, QPoint const& b)
{
    return a.x() != b.x() && a.y() != b.y();
}

} // namespace Korvane

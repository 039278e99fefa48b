#ifndef KORVANE_ROUTER_H
#define KORVANE_ROUTER_H

#include <korvaneengine_export.h>

#include <boost/array.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <QPoint>
#include <QSize>

#include <cstddef>
#include <vector>

namespace Korvane {

// Shortest walking routes on a rectangular grid of tiles: a tile reaches each of its
// eight neighbours, an orthogonal step costing 1 and a diagonal one the square root
// of 2. Only the grid size matters. The shortest-path tree is computed lazily, once
// per start tile, and then answers any number of targets.
class KORVANE_ENGINE_EXPORT Router {
public:
    explicit Router(QSize const& size);
    Router(Router const&) = default;
    ~Router() = default;

    void set_begin_pos(QPoint const& p);
    // False for the start tile itself and for a tile outside the grid.
    bool has_route(QPoint const& p);
    // The tiles after the start up to and including p, with the route's length; an
    // empty route and -1 when p has no route.
    void get_route(QPoint const& p, std::vector<QPoint>* route, double* length);

private:
    // Vertex of tile (x, y) is x * height + y: vertices are created x outer, y inner.
    // Each vertex holds its tile, each edge its weight. The graph never changes after
    // construction, so compressed rows serve: the edges lie in one array, in the
    // order they were listed, instead of one heap block per edge weight.
    using Graph = boost::compressed_sparse_row_graph<boost::directedS, QPoint, double>;

    void compute();
    std::size_t vertex(QPoint const& p) const;
    QPoint position(std::size_t v) const;
    void get_adjacents(QPoint const& p, boost::array<QPoint, 8>* out) const;
    bool valid(QPoint const& p) const;
    static bool diagonal(QPoint const& a, QPoint const& b);

    int width_;
    int height_;
    Graph graph_;
    bool computed_;
    QPoint begin_;
    std::vector<std::size_t> predecessors_;
    std::vector<double> distances_;
};

} // namespace Korvane

#endif

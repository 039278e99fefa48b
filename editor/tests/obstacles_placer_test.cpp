/*
 * Tests Obstacles_placer, which turns a catalogue of obstacle groups into a table of distinct
 * footprints and fills a marked map area with obstacle placements. Views come from Shaped_factory,
 * which draws each obstacle from text rows and fails for ids it has no shape for. Placer_fixture
 * supplies the map, game and factory, and each test injects the random source the placer draws
 * from. literal_place restates the placement rules step by step on top of the placer's own table
 * and find_place, and the last test requires the placer's result to match it exactly on random
 * inputs fed the same random sequence.
 */
#include <editor/Src/Obstacles_placer.h>
#include <editor/tests/support/Editor_fixture.h>
#include <editor/tests/support/Test_view_factories.h>

#include <engine/Model/Game.h>
#include <engine/View/Graphic/Common/Dependency_manager.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>

#include <boost/filesystem/exception.hpp>

#include <tovrik_qt/Geometry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <map>
#include <random>

using namespace Editor_test;
using Obstacles = Korvane::World_object_view_factory_base::Obstacles;

// Lets gtest print a placement as its view id and tile when two result vectors differ.
void PrintTo(Obstacle_placement const& placement, std::ostream* out)
{
    *out << placement.view_id.toStdString() << " at (" << placement.tile.x() << ", " << placement.tile.y() << ")";
}

namespace {

namespace fs = boost::filesystem;

// An obstacle view drawn as text: one string per row, 'X' blocked, 'T' trigger, '.' free.
struct Shaped_view : Test_object_view {
    // Every row is assumed to have the same length as the first: width is that length, height is
    // the row count.
    Shaped_view(QString id, std::vector<std::string> rows) : Test_object_view(std::move(id)), shape(std::move(rows)) {}
    QSize size() const override { return QSize(int(shape.front().size()), int(shape.size())); }
    Passability passability(QPoint const& cell) const override
    {
        // Rows are indexed by y and characters by x; the cell must lie inside size().
        char const c = shape[std::size_t(cell.y())][std::size_t(cell.x())];
        // Any character other than X or T, such as '.', is passable.
        return c == 'X' ? no : c == 'T' ? trigger : yes;
    }
    std::vector<std::string> shape;
};

// An id without a shape has no view file, as the catalogue's factory says.
class Shaped_factory : public Test_object_factory {
public:
    std::map<QString, std::vector<std::string>> shapes;
    // An id with a shape yields a Shaped_view; any other id fails the way a missing view file
    // would, with Object_view_error wrapping a filesystem error for /catalogue/xml/<id>.xml.
    View create(QString const& id) const override
    {
        auto const shape = shapes.find(id);
        if (shape != shapes.end())
            return boost::make_shared<Shaped_view>(id, shape->second);
        fs::path const file = "/catalogue/xml/" + id.toStdString() + ".xml";
        // The filesystem error is thrown and caught at once because std::throw_with_nested nests
        // the exception currently being handled, so it must run inside the catch block.
        try {
            throw fs::filesystem_error("Tovrik::Filesystem::load_file", file,
                                       boost::system::error_code(ENOENT, boost::system::system_category()));
        } catch (...) {
            std::throw_with_nested(Korvane::Object_view_error(id, file));
        }
    }
};

Korvane::World_object_view_factory_base::Obstacle_group group(std::string name, std::vector<QString> terrains,
                                                             std::vector<QString> ids)
{
    Korvane::World_object_view_factory_base::Obstacle_group g;
    g.name = std::move(name);
    g.preferred_terrains = std::move(terrains);
    g.obstacles = std::move(ids);
    return g;
}

// A fixed sequence of answers for every random choice, then zeros.
struct Scripted_random {
    // Answers are handed out in order; once they run out, every call returns 0.
    std::vector<int> answers;
    std::size_t next = 0;
    int operator()() { return next < answers.size() ? answers[next++] : 0; }
};

struct Placer_fixture {
    explicit Placer_fixture(QSize size = QSize(8, 8)) : editor(size) {}

    // The default source always returns 0, so every random choice takes the first candidate.
    Obstacles_placer make(Obstacles const& obstacles, Obstacles_placer::Random_source random = [] { return 0; })
    {
        return Obstacles_placer(&game, &factory, obstacles, std::move(random));
    }
    // A decoration on the tile makes that tile unusable for obstacles, as the ocean and blocking
    // tests expect.
    void block(QPoint const& tile)
    {
        editor.map.add_object(make_decoration(), tile);
    }

    Editor_fixture editor;
    // Declared after editor, and members are built in declaration order, so the map,
    // specifications and pool exist when the game is built.
    Korvane::Game game{&editor.map, &editor.specifications, &editor.pool};
    Shaped_factory factory;
};

// Rebuilds each placed view from its shape and collects every cell that is not passable, triggers
// included, clipped to the given area; at() throws for an id the factory has no shape for.
QRegion covered(std::vector<Obstacle_placement> const& result, Shaped_factory const& factory, QRegion const& area)
{
    QRegion blocked;
    for (Obstacle_placement const& placement : result) {
        Shaped_view view(placement.view_id, factory.shapes.at(placement.view_id));
        for (int x = 0; x < view.size().width(); ++x)
            for (int y = 0; y < view.size().height(); ++y)
                if (view.passability(QPoint(x, y)) != yes)
                    blocked += QRect(placement.tile + QPoint(x, y), QSize(1, 1));
    }
    return blocked.intersected(area);
}

// The placement rules read word for word, on regions moved to the origin every pass.
std::vector<Obstacle_placement> literal_place(Obstacles_placer const& placer, Obstacles_placement_options const& options,
                                              QRegion const& marked, std::function<int ()> const& random)
{
    Map const& map = *placer.game()->map();
    QRect const map_rect(QPoint(0, 0), map.size());
    // Free tiles are the marked tiles on the map that are passable and not ocean.
    QRegion free;
    for (QRect const& r : marked.intersected(map_rect))
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (map.passability(QPoint(x, y)) == yes && map.terrain(QPoint(x, y)) != Ocean)
                    free += QRect(x, y, 1, 1);
    int const preferred = placer.preferred_group(options);
    auto const& entries = placer.footprints();
    auto const& groups = placer.obstacles().groups;
    std::vector<Obstacle_placement> result;
    QPoint offset(0, 0);
    struct Candidate {
        QPoint p;
        std::size_t entry, item;
    };
    // Each pass moves the free region so its bounding box starts at the origin; offset collects
    // those moves, so a point p in the moved region is the map tile p + offset.
    while (!free.isEmpty()) {
        QPoint const corner = free.boundingRect().topLeft();
        free.translate(-corner);
        offset += corner;
        // a is the free tile count; a footprint with more cells cannot fit and is skipped before
        // searching.
        int const a = Tovrik::Qt::area(free);
        std::vector<Candidate> classes[4];
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (entries[e].area > a)
                continue;
            auto const p = Obstacles_placer::find_place(free, entries[e].footprint);
            if (!p)
                continue;
            // The terrain that is judged is the one under the tile where the footprint was found.
            QString const terrain = Dependency_manager::terrain_to_str(map.terrain(*p + offset));
            for (std::size_t i = 0; i < entries[e].items.size(); ++i) {
                auto const& item = entries[e].items[i];
                // The view's top-left is the found tile minus the item's column and row, the
                // position of the footprint's first cell inside the view; a view that would reach
                // off the map is not a candidate.
                QPoint const origin = *p + offset - QPoint(item.column, item.row);
                if (!map_rect.contains(QRect(origin, item.view_size)))
                    continue;
                auto const& terrains = groups[std::size_t(item.group)].preferred_terrains;
                bool const good = std::find(terrains.begin(), terrains.end(), terrain) != terrains.end();
                // Class 0 is the preferred group on one of its terrains, 1 the preferred group
                // elsewhere, 2 another group on one of its terrains, 3 another group elsewhere.
                classes[(item.group == preferred ? 0 : 2) + (good ? 0 : 1)].push_back({*p, e, i});
            }
        }
        // The first non-empty class wins; when all four are empty no footprint fits and placing
        // stops.
        int c = 0;
        while (c < 4 && classes[c].empty())
            ++c;
        if (c == 4)
            break;
        // A single candidate consumes no random number; otherwise random() modulo the class size
        // picks one, so both implementations must draw in the same order.
        Candidate const chosen = classes[c].size() == 1 ? classes[c][0] : classes[c][std::size_t(random()) % classes[c].size()];
        auto const& entry = entries[chosen.entry];
        auto const& item = entry.items[chosen.item];
        result.push_back({groups[std::size_t(item.group)].obstacles[std::size_t(item.obstacle)],
                          chosen.p + offset - QPoint(item.column, item.row)});
        QRegion const& f = entry.footprint;
        QPoint const p = chosen.p;
        // The chosen footprint's cells leave the free region.
        free -= f.translated(p);
        // Density 0 always shares edge tiles, 2 never does, and 1 shares when a random number is
        // even; only density 1 draws, because of the short-circuit.
        bool const share = options.density == 0 || (options.density == 1 && random() % 2 == 0);
        if (share && !free.isEmpty()) {
            std::vector<QPoint> back;
            auto add = [&](QPoint const& t) {
                if (std::find(back.begin(), back.end(), t) == back.end())
                    back.push_back(t);
            };
            // Shares the footprint cells in its last column or last row whose neighbour just
            // beyond that edge is still free, each cell listed once; for a 2 by 2 footprint with
            // free tiles to its right and below, that is (1,0), (1,1) and (0,1).
            int const w = f.boundingRect().width(), h = f.boundingRect().height();
            if (w > 1)
                for (int y = 0; y < h; ++y)
                    if (f.contains(QPoint(w - 1, y)) && free.contains(p + QPoint(w, y)))
                        add(p + QPoint(w - 1, y));
            if (h > 1)
                for (int x = 0; x < w; ++x)
                    if (f.contains(QPoint(x, h - 1)) && free.contains(p + QPoint(x, h)))
                        add(p + QPoint(x, h - 1));
            // If every footprint cell would be shared, one is held back so each pass removes at
            // least one free tile and the loop ends.
            if (int(back.size()) == entry.area)
                back.pop_back();
            for (QPoint const& t : back)
                free += QRect(t, QSize(1, 1));
        }
    }
    return result;
}

// Nine shapes in three groups; cloud has no blocking cell, so it gives no footprint, and rock_1
// and tree_1 share the single-cell footprint.
Obstacles sample_like_catalogue(Shaped_factory* factory)
{
    factory->shapes = {
        {"rock_1", {"X"}},
        {"rock_2", {"XX"}},
        {"rock_big", {"XX", "XX"}},
        {"rock_tall", {"..", "XT", "X."}},
        {"tree_1", {"X"}},
        {"tree_row", {"XXX"}},
        {"tree_diag", {"X..", ".X.", "..X"}},
        {"bush_col", {"X", "X"}},
        {"cloud", {".."}},
    };
    Obstacles obstacles;
    obstacles.groups = {group("Rocks", {"Dirt", "Wasteland"}, {"rock_1", "rock_2", "rock_big", "rock_tall"}),
                        group("Trees", {"Grass"}, {"tree_1", "tree_row", "tree_diag", "cloud"}),
                        group("Bushes", {"Swamp", "Grass"}, {"bush_col"})};
    return obstacles;
}

}

TEST(Obstacles_placer, footprint_table_merges_equal_footprints_in_order_of_first_appearance)
{
    Placer_fixture f;
    auto const placer = f.make(sample_like_catalogue(&f.factory));
    auto const& table = placer.footprints();
    // In order of first appearance: rock_1 with tree_1, rock_2, rock_big, rock_tall, tree_row,
    // tree_diag and bush_col.
    ASSERT_EQ(table.size(), 7u); // cloud has no footprint; rock_1 and tree_1 share one
    EXPECT_EQ(table[0].footprint, QRegion(0, 0, 1, 1));
    ASSERT_EQ(table[0].items.size(), 2u);
    EXPECT_EQ(table[0].items[1].group, 1);
    EXPECT_EQ(table[0].items[1].obstacle, 0);
    // The tall rock's cells start one row down: the item remembers where.
    EXPECT_EQ(table[3].area, 3);
    EXPECT_EQ(table[3].items[0].column, 0);
    EXPECT_EQ(table[3].items[0].row, 1);
    // The tall rock's blocked and trigger cells are (0,1), (1,1) and (0,2) in its view; moved up
    // one row they form this L.
    EXPECT_EQ(table[3].footprint, QRegion(0, 0, 2, 1) + QRegion(0, 1, 1, 1));
    EXPECT_EQ(table[5].area, 3); // the diagonal
}

TEST(Obstacles_placer, an_obstacle_whose_view_the_catalogue_lacks_is_left_out_and_named_once)
{
    Placer_fixture f;
    f.factory.shapes = {{"rock", {"X"}}, {"tree", {"XX"}}};
    Obstacles catalogue;
    // lost appears in both groups but must be reported once; tree keeps its catalogue index 1 in
    // group 1 even though lost before it is left out.
    catalogue.groups = {group("Rocks", {"Grass"}, {"rock", "lost"}), group("Trees", {"Grass"}, {"lost", "tree"})};
    auto const placer = f.make(catalogue);
    ASSERT_EQ(placer.left_out().size(), 1);
    EXPECT_EQ(placer.left_out()[0], "The object view lost is missing: its file /catalogue/xml/lost.xml does not exist.");
    ASSERT_EQ(placer.footprints().size(), 2u);
    EXPECT_EQ(placer.footprints()[1].items[0].group, 1);
    EXPECT_EQ(placer.footprints()[1].items[0].obstacle, 1);
    for (Obstacle_placement const& placement : placer.place({}, QRegion(0, 0, 4, 4)))
        EXPECT_NE(placement.view_id, "lost");
}

TEST(Obstacles_placer, find_place_scans_column_by_column_inside_the_area)
{
    struct Case {
        QRegion area;
        QRegion footprint;
        std::optional<QPoint> expected;
    };
    // In the fourth case the area is column 0 from y 0 to 2 plus (1,2), so the 2 by 1 footprint
    // fits only at (0,2).
    Case const cases[] = {
        {QRegion(2, 3, 3, 3), QRegion(0, 0, 1, 1), QPoint(2, 3)},
        {QRegion(2, 3, 3, 3), QRegion(0, 0, 2, 2), QPoint(2, 3)},
        {QRegion(0, 0, 1, 1), QRegion(0, 0, 2, 1), std::nullopt},
        {QRegion(0, 0, 1, 3) + QRegion(1, 2, 1, 1), QRegion(0, 0, 2, 1), QPoint(0, 2)},
        // The footprint's first cell is empty: the tile itself must still be in the area.
        {QRegion(1, 0, 1, 1) + QRegion(0, 1, 1, 1), QRegion(1, 0, 1, 1) + QRegion(0, 1, 1, 1), std::nullopt},
        {QRegion(0, 0, 2, 1) + QRegion(0, 1, 1, 1), QRegion(1, 0, 1, 1) + QRegion(0, 1, 1, 1), QPoint(0, 0)},
        {QRegion(), QRegion(0, 0, 1, 1), std::nullopt},
    };
    // Only presence is compared when either side is empty; the point is compared only when both
    // have one.
    for (Case const& c : cases) {
        auto const p = Obstacles_placer::find_place(c.area, c.footprint);
        EXPECT_EQ(p.has_value(), c.expected.has_value());
        if (p && c.expected) {
            EXPECT_EQ(*p, *c.expected);
        }
    }
}

TEST(Obstacles_placer, never_places_on_ocean_blocked_or_trigger_tiles_nor_off_the_map)
{
    Placer_fixture f(QSize(6, 6));
    f.editor.map.set_terrain(Ocean, QPoint(1, 1));
    f.block(QPoint(2, 2));
    auto const placer = f.make(sample_like_catalogue(&f.factory));
    // The marked region reaches two tiles past every edge of the 6 by 6 map, so clipping to the
    // map is tested too.
    QRegion const marked(-2, -2, 12, 12);
    auto const result = placer.place({{"Rocks"}, 0}, marked);
    ASSERT_FALSE(result.empty());
    QRegion const blocked = covered(result, f.factory, QRegion(-10, -10, 30, 30));
    EXPECT_FALSE(blocked.contains(QPoint(1, 1)));
    EXPECT_FALSE(blocked.contains(QPoint(2, 2)));
    for (Obstacle_placement const& placement : result) {
        Shaped_view view(placement.view_id, f.factory.shapes.at(placement.view_id));
        EXPECT_TRUE(QRect(0, 0, 6, 6).contains(QRect(placement.tile, view.size()))) << placement.view_id.toStdString();
    }
    // The union equals the map only when every covered cell lies on the map.
    EXPECT_TRUE(QRegion(0, 0, 6, 6).united(blocked) == QRegion(0, 0, 6, 6));
}

TEST(Obstacles_placer, empty_or_unusable_areas_give_nothing)
{
    Placer_fixture f(QSize(4, 4));
    f.editor.map.set_terrain(Ocean, QPoint(0, 0));
    f.block(QPoint(1, 0));
    auto const placer = f.make(sample_like_catalogue(&f.factory));
    EXPECT_TRUE(placer.place({}, QRegion()).empty());
    // Ocean at (0,0) and the decoration at (1,0) leave this area without a usable tile.
    EXPECT_TRUE(placer.place({}, QRegion(0, 0, 2, 1)).empty());
    // An area wholly off the map gives nothing.
    EXPECT_TRUE(placer.place({}, QRegion(10, 10, 3, 3)).empty());

    // A single tile takes an obstacle only when some footprint is one cell.
    Placer_fixture g(QSize(4, 4));
    g.factory.shapes = {{"wide", {"XX"}}};
    Obstacles wide;
    wide.groups = {group("Rocks", {}, {"wide"})};
    // A one-tile area cannot take the two-cell footprint, while the sample catalogue's single-cell
    // footprint fits it.
    EXPECT_TRUE(g.make(wide).place({}, QRegion(1, 1, 1, 1)).empty());
    EXPECT_EQ(f.make(sample_like_catalogue(&f.factory)).place({}, QRegion(2, 2, 1, 1)).size(), 1u);
}

TEST(Obstacles_placer, preference_classes_follow_group_and_terrain)
{
    struct Case {
        std::vector<std::string> checked;
        Terrain terrain;
        QString expected;
    };
    // One free tile: only single-cell footprints fit (rock_1, tree_1); no random choice.
    Case const cases[] = {
        {{"Trees"}, Grass, "tree_1"},       // class 0
        {{"Trees"}, Dirt, "tree_1"},        // class 1 beats Rocks on its own terrain
        {{}, Dirt, "rock_1"},               // none checked: Rocks preferred
        {{"Rocks", "Trees"}, Grass, "rock_1"}, // several checked: Rocks preferred
        {{"Bushes"}, Grass, "tree_1"},      // Bushes cannot fit: Trees on their terrain are class 2
    };
    for (Case const& c : cases) {
        Placer_fixture f(QSize(3, 3));
        f.editor.map.set_terrain(c.terrain, QPoint(1, 1));
        Scripted_random random{{0}};
        auto const placer = f.make(sample_like_catalogue(&f.factory), std::ref(random));
        auto const result = placer.place({c.checked, 2}, QRegion(1, 1, 1, 1));
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].view_id, c.expected);
    }
}

TEST(Obstacles_placer, equal_footprints_are_chosen_between_at_random)
{
    Placer_fixture f(QSize(3, 3));
    f.factory.shapes = {{"a", {"X"}}, {"b", {"X"}}};
    Obstacles obstacles;
    obstacles.groups = {group("Rocks", {"Grass"}, {"a", "b"})};
    // a and b share one footprint and so one class; answers 0 to 3 pick a, b, a, b through the
    // modulo of 2, and Sparse density draws nothing more.
    for (int answer : {0, 1, 2, 3}) {
        Scripted_random random{{answer}};
        auto const result = f.make(obstacles, std::ref(random)).place({{}, 2}, QRegion(0, 0, 1, 1));
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].view_id, answer % 2 == 0 ? "a" : "b");
    }
}

TEST(Obstacles_placer, sparse_never_shares_a_tile_and_dense_does)
{
    Placer_fixture f(QSize(12, 12));
    f.factory.shapes = {{"big", {"XX", "XX"}}};
    Obstacles obstacles;
    obstacles.groups = {group("Rocks", {}, {"big"})};
    auto const placer = f.make(obstacles);
    QRegion const area(0, 0, 12, 12);

    auto const sparse = placer.place({{}, 2}, area);
    // Without sharing, 2 by 2 rocks tile the 12 by 12 area into 6 times 6, which is 36 placements.
    EXPECT_EQ(sparse.size(), 36u);
    int cells = 0;
    for (auto const& p : sparse) {
        cells += 4;
        EXPECT_TRUE(area.contains(QRect(p.tile, QSize(2, 2))));
    }
    // The covered cells add up to four per rock, so no two rocks overlap.
    EXPECT_EQ(Tovrik::Qt::area(covered(sparse, f.factory, area)), cells);

    auto const dense = placer.place({{}, 0}, area);
    // Dense hands edge tiles back, so the same area takes more rocks.
    EXPECT_GT(dense.size(), sparse.size());
}

TEST(Obstacles_placer, every_pass_shrinks_the_free_area_even_when_the_edge_is_the_whole_footprint)
{
    // The diagonal's cells all lie in its last column or row; on Dense it must not come
    // back whole, or placement would never end.
    for (auto const& shape : std::vector<std::vector<std::string>>{{"X..", ".X.", "..X"}, {"XX"}, {"X", "X"}}) {
        Placer_fixture f(QSize(16, 16));
        f.factory.shapes = {{"s", shape}};
        Obstacles obstacles;
        obstacles.groups = {group("Rocks", {}, {"s"})};
        auto const result = f.make(obstacles).place({{}, 0}, QRegion(0, 0, 16, 16));
        EXPECT_FALSE(result.empty());
        // Each pass removes at least one of the 256 free tiles and places at most one obstacle,
        // which bounds the count.
        EXPECT_LE(result.size(), 256u);
    }
}

TEST(Obstacles_placer, clear_empties_catalogue_and_table)
{
    Placer_fixture f;
    auto placer = f.make(sample_like_catalogue(&f.factory));
    placer.clear();
    EXPECT_TRUE(placer.obstacles().groups.empty());
    EXPECT_TRUE(placer.footprints().empty());
    EXPECT_TRUE(placer.place({}, QRegion(0, 0, 8, 8)).empty());
}

TEST(Obstacles_placer, fast_placement_equals_the_literal_rules_on_random_small_areas)
{
    std::mt19937 generator(20261212);
    for (int round = 0; round < 300; ++round) {
        // A 10 by 9 map; marked rectangles start between -1 and 10, so many stick out past the
        // edges.
        Placer_fixture f(QSize(10, 9));
        auto const obstacles = sample_like_catalogue(&f.factory);
        std::uniform_int_distribution<int> coordinate(-1, 10), extent(1, 7), terrain(0, 8), few(0, 6);
        QRegion marked;
        for (int n = 1 + few(generator) / 2; n > 0; --n)
            marked += QRect(coordinate(generator), coordinate(generator), extent(generator), extent(generator));
        for (int n = few(generator) * 3; n > 0; --n)
            f.editor.map.set_terrain(Terrain(terrain(generator)),
                                     QPoint(std::abs(coordinate(generator)) % 10, std::abs(coordinate(generator)) % 9));
        for (int n = few(generator); n > 0; --n) {
            QPoint const tile(std::abs(coordinate(generator)) % 10, std::abs(coordinate(generator)) % 9);
            f.block(tile);
        }
        std::vector<std::vector<std::string>> const choices = {{}, {"Rocks"}, {"Trees"}, {"Bushes"}, {"Trees", "Bushes"}};
        // Rounds cycle through the five group choices and the three densities.
        Obstacles_placement_options const options{choices[std::size_t(round) % choices.size()], round % 3};

        unsigned const seed = unsigned(generator());
        // Each call makes a generator from the seed, so place and literal_place get the same
        // numbers in the same order, and any difference in how many draws each makes shows up in
        // the results.
        auto sequence = [](unsigned state) {
            return [state]() mutable {
                state = state * 1103515245u + 12345u;
                return int((state >> 8) & 0x7fffff);
            };
        };
        auto const placer = f.make(obstacles, sequence(seed));
        auto const fast = placer.place(options, marked);
        auto const literal = literal_place(placer, options, marked, sequence(seed));
        ASSERT_EQ(fast, literal) << "round " << round;
    }
}

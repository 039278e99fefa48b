/*
 * Times saving, loading and freeing a full-size map model through a header-less boost binary
 * archive, measures the heap the loaded model occupies, and times 10 x 10 area queries.
 * `Model_builder` first paints every tile's terrain and streams, then adds each object both to the
 * map and to the specifications. A single seeded generator makes every draw, so the model is the
 * same on each run as long as the order of draws stays the same. `full_map` builds the model once
 * per process for all benchmarks, and the load benchmarks read what `save` produced from it.
 */
#include <engine/Model/Map.h>
#include <engine/Model/Map_model_coding.h>
#include <engine/Model/Map_specifications.h>
#include <engine/Model/Object_artifact.h>
#include <engine/Model/Object_decoration.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_lighthouse.h>
#include <engine/Model/Object_monster.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_resource.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/Model/Object_trigger.h>

#include <benchmark/benchmark.h>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>

#include <malloc.h>

#include <random>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

// A full-size map as a designer would fill it: 255 x 255 tiles, 8,000 objects of
// every class with small footprints, some of them with texts, in two languages.
namespace {

using namespace Korvane;
using Object_ptr = boost::shared_ptr<Object_base>;

constexpr int map_side = 255;
constexpr int object_count = 8000;

// Map and specifications are kept together because `save_map_model` and `load_map_model` take
// both.
struct Model {
    Map map;
    Map_specifications specifications;
};

class Model_builder {
public:
    // `model` is not owned and must outlive the builder.
    explicit Model_builder(Model* model)
        : model_(model)
    {
    }

    // `map.init` has to come before `paint_ground` and `place`, which write into the map it sizes.
    void build()
    {
        // Keys 0 and 1 match the two keys `text` fills.
        model_->specifications.set_ls({0, 1});
        model_->specifications.set_name(text("Benchmark isle"));
        model_->map.init(QSize(map_side, map_side));
        paint_ground();
        for (int i = 0; i < object_count; ++i)
            place(make_object(i));
    }

private:
    // Both bounds are inclusive. Every random value comes from `random_` in call order, so adding,
    // removing or reordering calls changes the whole map.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    MLString text(QString const& base)
    {
        MLString result;
        // Key 0 gets a number from 0 to 9999 appended, so texts of the same base differ from
        // object to object; key 1 gets a fixed prefix.
        result.SetString(0, base + " " + QString::number(pick(0, 9999)));
        result.SetString(1, "Le " + base);
        return result;
    }

    void paint_ground()
    {
        for (int x = 0; x < map_side; ++x)
            for (int y = 0; y < map_side; ++y) {
                // `x` is the outer loop, which fixes the order of draws. On average one tile in 20
                // gets a stream: about 3,251 of the 65,025 tiles.
                model_->map.set_terrain(Terrain(pick(0, terrain_count - 1)), QPoint(x, y));
                if (pick(0, 19) == 0)
                    model_->map.add_stream(Stream(pick(0, stream_count - 1)), QPoint(x, y));
            }
    }

    // Mostly blocked cells with one trigger cell at the bottom, as the catalogue's
    // buildings and piles have them.
    std::pair<QSize, Passability_matrix> footprint(int max_width, int max_height)
    {
        QSize const size(pick(1, max_width), pick(1, max_height));
        // Indexed `[x][y]`, with width outermost; every cell starts as `no`.
        Passability_matrix matrix(std::size_t(size.width()), std::vector<Passability>(std::size_t(size.height()), no));
        // The trigger sits in the middle column of the bottom row: for 4 x 3 that is `[2][2]`, and
        // for 1 x 1 it is the only cell.
        matrix[std::size_t(size.width() / 2)][std::size_t(size.height() - 1)] = trigger;
        return {size, matrix};
    }

    template <class Object, class... Kind>
    boost::shared_ptr<Object> make(int max_width, int max_height, Kind... kind)
    {
        auto const [size, matrix] = footprint(max_width, max_height);
        // Any extra constructor arguments (race, monster, kind and so on) are passed after size
        // and footprint.
        return boost::shared_ptr<Object>(new Object(size, matrix, kind...));
    }

    Object_ptr make_object(int i)
    {
        // Each run of 20 holds 1 hero, 1 town, 3 monsters, 1 sign, 1 event object, 1 owned site, 1
        // lighthouse, 2 artifacts, 2 resources, 1 trigger and 6 decorations. Over 8,000 objects
        // that gives, for example, 400 heroes and 2,400 decorations.
        switch (i % 20) {
        case 0: {
            auto const hero = make<Object_hero>(1, 1, Race(pick(0, 3)));
            hero->set_player(Player(pick(1, 4)));
            hero->set_biography(text("A hero of old"));
            return hero;
        }
        case 1: {
            auto const town = make<Object_town>(4, 3, Race(pick(0, 3)));
            // Town and site owners are drawn from 0 to 4, while heroes are drawn from 1 to 4.
            town->set_player(Player(pick(0, 4)));
            town->set_name(text("Town"));
            return town;
        }
        case 2:
        case 3:
        case 4: {
            auto const monster = make<Object_monster>(1, 1, Monster(pick(0, 60)));
            monster->set_quantity(pick(1, 100));
            return monster;
        }
        case 5: {
            auto const sign = make<Object_sign>(1, 1);
            sign->set_message(text("Beware of the swamp"));
            return sign;
        }
        case 6: {
            Hero_event event;
            event.set_message(text("You find a chest"));
            auto const object = make<Object_event>(1, 1);
            object->set_event(event);
            return object;
        }
        case 7: {
            auto const owned = make<Object_owned>(3, 2, Owned(pick(0, 10)));
            owned->set_player(Player(pick(0, 4)));
            return owned;
        }
        case 8:
            return make<Object_lighthouse>(2, 2);
        case 9:
        case 10:
            return make<Object_artifact>(1, 1, Artifact(pick(0, 80)));
        case 11:
        case 12:
            return make<Object_resource>(1, 1, Resource(pick(0, resource_count - 1)));
        case 13:
            return make<Object_trigger>(3, 2, Trigger(pick(0, 30)));
        default:
            return make<Object_decoration>(4, 3);
        }
    }

    void place(Object_ptr const& object)
    {
        // The top-left tile is drawn uniformly over the whole map, x first and then y.
        model_->map.add_object(object, QPoint(pick(0, map_side - 1), pick(0, map_side - 1)));
        model_->specifications.add_object(object);
    }

    Model* model_;
    std::mt19937 random_{1234};
};

// Built on the first call and shared, read-only, by every benchmark below.
Model const& full_map()
{
    static Model const model = [] {
        Model built;
        Model_builder(&built).build();
        return built;
    }();
    return model;
}

std::string save(Model const& model)
{
    std::stringbuf buffer;
    {
        // `no_header` must match the flag used in `load`, or the bytes would not read back.
        boost::archive::binary_oarchive ar(buffer, boost::archive::no_header);
        save_map_model(ar, model.map, model.specifications);
    }
    return buffer.str();
}

void load(std::string const& bytes, Model* model)
{
    std::stringbuf buffer(bytes);
    boost::archive::binary_iarchive ar(buffer, boost::archive::no_header);
    load_map_model(ar, &model->map, &model->specifications);
}

void BM_save_map_model(benchmark::State& state)
{
    Model const& model = full_map();
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = save(model).size();
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_save_map_model)->Unit(benchmark::kMillisecond);

void BM_load_map_model(benchmark::State& state)
{
    std::string const bytes = save(full_map());
    for (auto _ : state) {
        // Allocated on the heap so that freeing it can be taken out of the timing.
        auto loaded = std::make_unique<Model>();
        load(bytes, loaded.get());
        benchmark::DoNotOptimize(loaded->map.size());
        // Freeing the model is not part of loading it; it is timed on its own below.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_load_map_model)->Unit(benchmark::kMillisecond);

void BM_load_and_free_map_model(benchmark::State& state)
{
    std::string const bytes = save(full_map());
    for (auto _ : state) {
        // Destroyed at the end of each iteration with the clock running, so this time minus
        // `BM_load_map_model` is the cost of freeing.
        Model loaded;
        load(bytes, &loaded);
        benchmark::DoNotOptimize(loaded.map.size());
    }
}
BENCHMARK(BM_load_and_free_map_model)->Unit(benchmark::kMillisecond);

// Heap bytes in use, from the C allocator that both operator new and Qt's text
// storage draw from.
std::size_t heap_in_use()
{
    struct mallinfo2 const info = mallinfo2();
    // Bytes in chunks handed out from the heap plus bytes in blocks obtained by `mmap`, so large
    // allocations are counted too.
    return info.uordblks + info.hblkhd;
}

void BM_loaded_model_memory(benchmark::State& state)
{
    std::string const bytes = save(full_map());
    {
        // One load and free before the loop, so allocations made only by the first load in the
        // process fall outside the measured difference.
        Model warm_up;
        load(bytes, &warm_up);
    }
    std::size_t model_bytes = 0;
    for (auto _ : state) {
        std::size_t const before = heap_in_use();
        auto* loaded = new Model;
        load(bytes, loaded);
        // The difference covers everything allocated between the two readings, and the counter
        // keeps only the last iteration's figure.
        model_bytes = heap_in_use() - before;
        state.PauseTiming();
        delete loaded;
        state.ResumeTiming();
    }
    state.counters["model_MiB"] = double(model_bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_loaded_model_memory)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_area_query_10_by_10(benchmark::State& state)
{
    Map const& map = full_map().map;
    std::mt19937 random(99);
    std::vector<QRegion> regions;
    for (int i = 0; i < 256; ++i)
        regions.emplace_back(int(random() % (map_side - 10)), int(random() % (map_side - 10)), 10, 10);
    std::vector<Object_ptr> found;
    std::size_t next = 0;
    std::size_t total = 0;
    for (auto _ : state) {
        found.clear();
        // Cycles through the 256 prepared regions in turn.
        map.get_objects(regions[next++ % regions.size()], &found);
        total += found.size();
    }
    // `total` counts every object found across all iterations, so this is the average number of
    // objects per query.
    state.counters["objects_per_query"] = double(total) / double(state.iterations());
}
BENCHMARK(BM_area_query_10_by_10)->Unit(benchmark::kMicrosecond);

} // namespace

// Opening the property dialogs over the sample catalogue: the time from the
// designer's request to a filled dialog. Each loop builds the dialog again, so the
// figures are of a dialog built before in the process; first_ms gives the first.

#include <bench/Bench_application.h>
#include <editor/Src/View/Standard/Form/Form_edit_map_event/Form_edit_map_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_event/Form_edit_object_event.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_owned/Form_edit_object_owned.h>
#include <editor/Src/View/Standard/Form/Form_edit_object_sign/Form_edit_object_sign.h>
#include <editor/Src/View/Standard/Form/Form_main/Action_values.h>
#include <editor/Src/View/Standard/Form/Form_map_specifications/Form_map_specifications.h>

#include <engine/Model/Matrix.h>
#include <engine/Model/Object_event.h>
#include <engine/Model/Object_hero.h>
#include <engine/Model/Object_owned.h>
#include <engine/Model/Object_sign.h>
#include <engine/Model/Object_town.h>
#include <engine/View/Graphic/Factory/World_object_view_factory.h>
#include <tovrik/Filesystem/Qt_path.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include <boost/filesystem.hpp>
#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/make_shared.hpp>

#include <cstdlib>
#include <locale>
#include <memory>

namespace {

using namespace Korvane;

// Language keys of the `MLString` texts; `english` is also passed to the dialogs as the language
// shown first.
int const english = 37;
int const russian = 38;
std::vector<int> const languages = {english, russian};


// A function-local static, built on first use and shared by every dialog that needs it. The first
// call comes inside `make()` outside the loop, so its cost lands in `first_ms` of the first
// benchmark that uses it.
World_object_view_factory const& sample_factory()
{
    static World_object_view_factory const factory(
        Tovrik::Filesystem::from_qt_path(QStringLiteral(KORVANE_SAMPLE_ROOT "/Data/View/Graphic/Ovyx")));
    return factory;
}

// Built on the first call and kept until exit; the group, as parent, owns its five actions.
// Actions 0 to 4 carry `Player(0)` to `Player(4)` in their data. `register_action_value_types()`
// runs once, before the first of those values is stored.
QActionGroup const* players()
{
    static std::unique_ptr<QActionGroup> group;
    if (!group) {
        register_action_value_types();
        group = std::make_unique<QActionGroup>(nullptr);
        char const* const texts[] = {"No Player", "Player 1 (red)", "Player 2 (blue)", "Player 3 (green)",
                                     "Player 4 (yellow)"};
        for (int player = 0; player < 5; ++player) {
            auto* action = new QAction(texts[player], group.get());
            action->setData(QVariant::fromValue(Player(player)));
        }
    }
    return group.get();
}

// A 1 x 1 footprint whose only cell is `no`.
Passability_matrix footprint()
{
    Passability_matrix matrix;
    assign(&matrix, QSize(1, 1), no);
    return matrix;
}

// The second language gets the text with " (ru)" appended, so the two entries differ and a dialog
// filling both languages has distinct strings.
MLString texts(QString const& text)
{
    MLString result;
    result.SetString(english, text);
    result.SetString(russian, text + " (ru)");
    return result;
}

// Builds the dialog once outside the measured loop (the first time in the process
// for its class), then as often as the loop runs.
template <class Make>
void measure_construction(benchmark::State& state, Make const& make)
{
    Bench::ensure_application<QApplication>();
    QElapsedTimer first;
    first.start();
    // The returned dialog is a temporary destroyed at the end of this statement, so `first_ms`
    // covers building and destroying the first one.
    make();
    state.counters["first_ms"] = double(first.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        auto dialog = make();
        // Destroying the dialog is kept out of the timing; each iteration times construction
        // alone.
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void BM_event_object_dialog(benchmark::State& state)
{
    // The object lives on this function's stack. The lambda captures it by reference and passes
    // the dialog a pointer to it, so it must outlive `measure_construction`.
    Object_event object(QSize(1, 1), footprint());
    Hero_event event;
    event.set_message(texts("Guarded gold"));
    event.set_creature(0, 3, 10);
    object.set_event(event);
    measure_construction(state, [&] {
        return std::make_unique<Form_edit_object_event>(nullptr, &sample_factory(), &object, nullptr, nullptr,
                                                        languages, english);
    });
}
BENCHMARK(BM_event_object_dialog)->Unit(benchmark::kMillisecond);

void BM_sign_dialog(benchmark::State& state)
{
    Object_sign sign(QSize(1, 1), footprint());
    sign.set_message(texts("Turn back"));
    measure_construction(state, [&] {
        return std::make_unique<Form_edit_object_sign>(nullptr, &sign, nullptr, nullptr, languages, english);
    });
}
BENCHMARK(BM_sign_dialog)->Unit(benchmark::kMillisecond);

void BM_owner_dialog(benchmark::State& state)
{
    // A site of `Owned(1)` held by `Blue`; the dialog receives the object itself, together with
    // the shared player actions.
    Object_owned site(QSize(1, 1), footprint(), Owned(1));
    site.set_player(Blue);
    measure_construction(state, [&] { return std::make_unique<Form_edit_object_owned>(nullptr, site, players()); });
}
BENCHMARK(BM_owner_dialog)->Unit(benchmark::kMillisecond);

void BM_timed_event_dialog(benchmark::State& state)
{
    Map_event event;
    event.set_name(texts("Tribute"));
    event.set_message(texts("The merchants pay"));
    event.set_period(7);
    measure_construction(state, [&] {
        return std::make_unique<Form_edit_map_event>(nullptr, &event, nullptr, nullptr, languages, english);
    });
}
BENCHMARK(BM_timed_event_dialog)->Unit(benchmark::kMillisecond);

// The file counts timed events in one byte: 255 is the most a map holds.
Map_specifications full_specifications()
{
    Map_specifications specs;
    specs.set_ls(languages);
    specs.set_name(texts("Three Isles"));
    specs.set_description(texts("Hold them"));
    auto hero = boost::make_shared<Object_hero>(QSize(1, 1), footprint(), Human);
    hero->set_player(Red);
    specs.add_object(hero);
    auto town = boost::make_shared<Object_town>(QSize(1, 1), footprint(), Elf);
    town->set_player(Blue);
    specs.add_object(town);
    std::vector<Map_event> events;
    // 255 events, five per time: `i` 0 to 4 give time 1, and `i` 254 gives time 51. The names
    // "Event 0" to "Event 254" keep every list entry distinct.
    for (int i = 0; i < 255; ++i) {
        Map_event event;
        event.set_time(1 + i / 5);
        event.set_name(texts(QString("Event %1").arg(i)));
        events.push_back(event);
    }
    specs.set_events(events);
    return specs;
}

void BM_map_specifications_dialog(benchmark::State& state)
{
    // The specifications are built once, before any timing, and the lambda only reads them.
    Map_specifications const specs = full_specifications();
    measure_construction(state, [&] {
        return std::make_unique<Form_map_specifications>(nullptr, &specs, nullptr, nullptr, languages, english,
                                                         players());
    });
}
BENCHMARK(BM_map_specifications_dialog)->Unit(benchmark::kMillisecond);

// Moving an event rebuilds the whole list of 255.
void BM_map_specifications_event_list_refill(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Map_specifications const specs = full_specifications();
    // One dialog for the whole run; its list and buttons are looked up by object name.
    Form_map_specifications dialog(nullptr, &specs, nullptr, nullptr, languages, english, players());
    auto* const list = dialog.findChild<QListWidget*>("list_events");
    auto* const down = dialog.findChild<QPushButton*>("button_move_event_down");
    auto* const up = dialog.findChild<QPushButton*>("button_move_event_up");
    // An event is selected before the first click, since the move buttons act on the selection.
    list->item(0)->setSelected(true);
    bool moving_down = true;
    for (auto _ : state) {
        (moving_down ? down : up)->click();
        moving_down = !moving_down;
    }
}
BENCHMARK(BM_map_specifications_event_list_refill)->Unit(benchmark::kMillisecond);

}

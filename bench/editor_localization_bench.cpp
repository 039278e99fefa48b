// The localisation dialogs where their work grows with the input: decoding a large
// machine-translation reply, translating many texts against a service that answers at
// once, and opening the translations window of a text in every sample language.

#include <bench/Bench_application.h>
#include <editor/Src/Config.h>
#include <editor/Src/Localization_row.h>
#include <editor/Src/Program_folders.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/Src/View/Standard/Form/Form_translate/Translation_reply.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/Src/View/Standard/Popup_placement.h>
#include <editor/tests/support/Loopback_http_server.h>
#include <editor/tests/support/Sample_settings.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <boost/filesystem.hpp>
#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>

#include <cstdlib>
#include <locale>
#include <memory>
#include <vector>

namespace {

namespace fs = boost::filesystem;

// About 1 MiB: 170,000 escapes of one letter in one sentence.
void BM_decode_escaped_reply(benchmark::State& state)
{
    QByteArray const reply = "[[[\"" + QByteArray("\\u0041").repeated(170000) + "\",\"x\"]],null]";
    for (auto _ : state) {
        QString const text = translation_sentences(reply).value_or(QStringList()).join(QString());
        benchmark::DoNotOptimize(text.size());
    }
    state.counters["reply_units"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_decode_escaped_reply)->Unit(benchmark::kMillisecond);

// Every request is answered as soon as it has arrived.
void BM_translate_1000_texts(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    Editor_test::Loopback_http_server server;
    server.handler = [](Editor_test::Http_request const&) {
        return Editor_test::Http_answer::with_body("[[[\"Eine kurze Zeile des Spiels.\",\"x\",null,null,3]],null,\"en\"]");
    };
    QTemporaryDir settings_folder;
    std::unique_ptr<Config> const config = Editor_test::sample_settings(settings_folder, server.port());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Localization_row> rows(1000);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].text.SetString(37, QStringLiteral("A short line of the game, number %1.").arg(i));
        state.ResumeTiming();
        Form_translate dialog(config.get(), nullptr, 37, 39, &rows);
        auto const* button = dialog.findChild<QPushButton*>("button_cancel");
        Editor_test::wait_for([button] { return button->text() == "OK"; }, 60000);
        if (dialog.findChild<QLabel*>("label_status_text")->text() != "Completed")
            state.SkipWithError("the run did not complete");
    }
}
BENCHMARK(BM_translate_1000_texts)->Unit(benchmark::kMillisecond)->Iterations(5);

// The flags are read by the first window; the designer opens the next ones.
void BM_translations_window_14_languages(benchmark::State& state)
{
    Bench::ensure_application<QApplication>();
    QTemporaryDir settings_folder;
    std::unique_ptr<Config> const config = Editor_test::sample_settings(settings_folder, 80);
    Flag_icons flags(fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags");
    std::vector<int> languages;
    Korvane::MLString text;
    for (int index = 0; index < config->language_count(); ++index) {
        int const id = config->language_at(index).id;
        languages.push_back(id);
        text.SetString(id, QStringLiteral("The old mill by the river, in language %1.").arg(id));
    }
    QPoint const cursor = QGuiApplication::primaryScreen()->geometry().center();
    auto const open = [&] {
        auto window = std::make_unique<Form_translation>(config.get(), &flags, nullptr, languages, 38,
                                                         QStringLiteral("Старая мельница у реки"), text);
        show_popup_at(window.get(), cursor);
        return window;
    };
    open();
    for (auto _ : state) {
        auto window = open();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["languages"] = static_cast<double>(languages.size());
}
BENCHMARK(BM_translations_window_14_languages)->Unit(benchmark::kMillisecond);

}

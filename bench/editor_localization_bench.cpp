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
#include <optional>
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

// A reply of nothing but literals, "[0,0,...,0]", of at most the given number of bytes:
// the dialog takes replies of up to 1 MiB.
void BM_decode_reply_of_literals(benchmark::State& state)
{
    QByteArray const reply = "[" + QByteArray("0,").repeated((state.range(0) - 3) / 2) + "0]";
    for (auto _ : state) {
        std::optional<QStringList> const sentences = translation_sentences(reply);
        if (!sentences)
            state.SkipWithError("the reply was not read");
        benchmark::DoNotOptimize(sentences);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_decode_reply_of_literals)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

// The service's answer to a map description of 20 sentences: each entry holds the
// translation, the source text and the numbers, names and lists that follow them.
QByteArray service_reply_of_20_sentences()
{
    QByteArray entries;
    for (int sentence = 0; sentence < 20; ++sentence) {
        QByteArray const number = QByteArray::number(sentence + 1);
        entries += (sentence > 0 ? "," : "") + QByteArray("[\"Die Brücke über den Fluss ist seit dem Winter zerstört, Lager ")
                   + number + ". \",\"The bridge over the river has been down since winter, camp " + number
                   + ". \",null,null,3,null,null,[[]],[[[\"9f2c41d0\",\"tea_GermanEn_2023q1.md\"]]]]";
    }
    return "[[" + entries + "],null,\"en\",null,null,null,0.97,[],[[\"en\"],null,[0.97],[\"en\"]]]";
}

void BM_decode_service_reply(benchmark::State& state)
{
    QByteArray const reply = service_reply_of_20_sentences();
    for (auto _ : state) {
        std::optional<QStringList> const sentences = translation_sentences(reply);
        if (!sentences || sentences->size() != 20)
            state.SkipWithError("the reply was not read");
        benchmark::DoNotOptimize(sentences);
    }
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_decode_service_reply)->Unit(benchmark::kMicrosecond);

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

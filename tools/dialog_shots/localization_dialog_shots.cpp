// Renders the language chooser, the machine translation when done, failed and without
// a service, and the translations window of a text in three languages, offscreen, to
// PNG files in the folder given as the only argument.

#include <editor/Src/Config.h>
#include <editor/Src/Localization_row.h>
#include <editor/Src/View/Standard/Form/Form_add_language/Form_add_language.h>
#include <editor/Src/View/Standard/Form/Form_main/Flag_icons.h>
#include <editor/Src/View/Standard/Form/Form_translate/Form_translate.h>
#include <editor/Src/View/Standard/Form/Form_translation/Form_translation.h>
#include <editor/Src/View/Standard/Popup_placement.h>
#include <editor/tests/support/Loopback_http_server.h>
#include <tools/dialog_shots/Shot_support.h>

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include <boost/filesystem.hpp>

#include <memory>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using Editor_test::sample_settings;
using Shots::save_shot;

// These three distinct values are passed wherever a language is expected: as MLString keys, as the
// source and target of a translation, and in the language lists of the dialogs.
int const english = 37;
int const russian = 38;
int const german = 39;

std::vector<Localization_row> rows_to_translate()
{
    std::vector<Localization_row> rows(3);
    rows[0].text.SetString(english, QStringLiteral("Map: name"));
    rows[1].text.SetString(english, QStringLiteral("The old mill"));
    rows[2].text.SetString(english, QStringLiteral("A quiet valley"));
    return rows;
}

bool shoot_translate(Config const* config, Editor_test::Loopback_http_server& server, QDir const& folder,
                     QString const& name, int answer_status)
{
    // The handler is replaced on every call and captures the status by value, because the server
    // keeps it after this function returns. The body is the same for both statuses, so only the
    // status and the reason phrase tell the shots apart.
    server.handler = [answer_status](Editor_test::Http_request const&) {
        Editor_test::Http_answer answer =
            Editor_test::Http_answer::with_body("[[[\"Die alte M\\u00fchle\",\"x\",null,null,3]],null,\"en\"]");
        answer.status = answer_status;
        answer.reason = answer_status == 200 ? "OK" : "Not Found";
        return answer;
    };
    // The rows are declared before the dialog that gets a pointer to them, so they are destroyed
    // after it.
    std::vector<Localization_row> rows = rows_to_translate();
    Form_translate dialog(config, nullptr, english, german, &rows);
    auto const* button = dialog.findChild<QPushButton*>("button_cancel");
    // The picture is taken only once button_cancel no longer reads Cancel. If wait_for gives up
    // first, no file is written and the false return makes the program exit with 1.
    if (!Editor_test::wait_for([button] { return button->text() != QLatin1String("Cancel"); }))
        return false;
    return save_shot(&dialog, folder, name);
}

}

int main(int argc, char** argv)
{
    return Shots::run(argc, argv, [](QDir const& folder) {
        Editor_test::Loopback_http_server server;
        QTemporaryDir settings_folder;
        std::unique_ptr<Config> const config = sample_settings(settings_folder, server.port());
        Flag_icons flags(fs::path(KORVANE_SAMPLE_ROOT) / "Data/View/Graphic/Flags");
        bool ok = true;

        {
            // The table is given the list {english, russian}. The same chooser is shot twice, so
            // the second picture shows the selection of row 2 together with the ES filter.
            Form_add_language chooser(nullptr, config.get(), &flags, {english, russian});
            // ok is combined with &=, so a failed picture does not stop the later ones; it only
            // turns the exit code into 1.
            ok &= save_shot(&chooser, folder, "add_language");
            auto* table = chooser.findChild<QTableView*>("table_languages");
            table->selectRow(2);
            chooser.findChild<QLineEdit*>("edit_substring")->setText(QStringLiteral("ES"));
            ok &= save_shot(&chooser, folder, "add_language_filtered");
        }
        // Both runs reuse one server and one Config. Each call installs its own handler before its
        // dialog starts.
        ok &= shoot_translate(config.get(), server, folder, "translate_completed", 200);
        ok &= shoot_translate(config.get(), server, folder, "translate_failed", 404);
        {
            // Port 0 makes the service unusable.
            QTemporaryDir unusable_folder;
            // The unusable Config and its folder live only in this block.
            std::unique_ptr<Config> const unusable = sample_settings(unusable_folder, 0);
            ok &= shoot_translate(unusable.get(), server, folder, "translate_no_service", 200);
        }
        {
            // The three texts differ on purpose: a long English line, Cyrillic Russian, and German
            // with markup.
            Korvane::MLString text;
            text.SetString(english, QStringLiteral("The old mill stands where the river bends, and the miller "
                                                   "still sells flour to every hero who passes by."));
            text.SetString(russian, QStringLiteral("Старая мельница стоит у излучины реки."));
            text.SetString(german, QStringLiteral("<b>Die alte Mühle</b>"));
            Form_translation window(config.get(), &flags, nullptr, {russian, english, german}, english,
                                    QStringLiteral("The old mill (edited)"), text);
            // The window is placed at the centre of the primary screen before save_shot shows and
            // grabs it.
            show_popup_at(&window, QGuiApplication::primaryScreen()->geometry().center());
            ok &= save_shot(&window, folder, "translation_three_languages");
        }
        // Shots::run turns this into the exit code: 0 when every shot was written, otherwise 1.
        return ok;
    });
}

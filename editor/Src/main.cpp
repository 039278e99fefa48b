/*
 * Starts the editor. It sets process-wide behaviour first, reads the configuration and handles the
 * installer option without opening a window. It then creates the Qt application, starts the editor
 * and runs the event loop. Each start failure is reported and becomes the exit code.
 */
#include <editor/Src/Application.h>
#include <editor/Src/View_base.h>
#include <editor/Src/Config_start.h>
#include <editor/Src/First_paint_probe.h>
#include <editor/Src/Message_reporter.h>
#include <editor/Src/Program_folders.h>
#include <editor/Src/Program_start.h>
#include <editor/Src/Session_probe.h>
#include <editor/Src/Start_failure.h>
#include <editor/Src/Start_timeline.h>

#include <tovrik/Filesystem/Paths.h>
#include <tovrik/Filesystem/Utf8_paths.h>
#include <tovrik/Memory/Process_heap.h>
#include <tovrik_qt/Message_handler.h>

#include <QApplication>
#include <QWidget>

#include <csignal>
#include <memory>

int main(int argc, char** argv)
{
    Start_timeline::start();
    Tovrik::Memory::keep_freed_memory();
    // A write past the user's file-size limit then fails like a write to a full disk
    // and is reported, instead of ending the editor with the unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    // Paths are UTF-8 whatever the locale, before any path is made.
    Tovrik::Filesystem::use_utf8_paths();
    qInstallMessageHandler(&Tovrik::Qt::msg_handler_debug);

    // read_config_or_fail reports a failure through the callback, which keeps the message and exit
    // code for the report once no settings come back.
    QString settings_failure;
    int settings_failure_code = 0;
    std::unique_ptr<Config> settings =
        read_config_or_fail(Program_folders::of_running_program(), [&](QString const& message, int exit_code) {
            settings_failure = message;
            settings_failure_code = exit_code;
        });
    if (!settings) {
        report_start_failure(argc, argv, settings_failure, settings_failure_code);
        return settings_failure_code;
    }
    // The installer option writes its file and returns before any QApplication exists, so it needs
    // no display.
    if (is_installer_option(argc, argv)) {
        try {
            write_installer_file(Tovrik::Filesystem::module_path(), settings->version());
        } catch (...) {
            report_message(nullptr, current_exception_text());
            return 1;
        }
        return 0;
    }

    // Exit_without_screen lives only across the QApplication constructor; reset destroys it as
    // soon as the application exists.
    auto no_screen = std::make_unique<Exit_without_screen>(1);
    QApplication application(argc, argv);
    no_screen.reset();
    // The style needs the application in Qt 6.
    if (!settings->app_style().isEmpty())
        QApplication::setStyle(settings->app_style());

    Application* const editor = Application::instance();
    try {
        // release makes settings give up ownership, so the configuration is not deleted when main
        // returns.
        editor->start(settings.release());
    } catch (...) {
        QString const failure = current_exception_text();
        // on_aboutToQuit runs here because exec, and with it the normal quit, is never reached on
        // this path.
        editor->on_aboutToQuit();
        int const failure_code = 1;
        report_start_failure(argc, argv, failure, failure_code);
        return failure_code;
    }
    // dynamic_cast yields null when the main view is not a QWidget.
    if (First_paint_probe::requested())
        new First_paint_probe(dynamic_cast<QWidget*>(editor->main_view()));
    if (Session_probe::requested())
        new Session_probe(dynamic_cast<QWidget*>(editor->main_view()));
    return application.exec();
}

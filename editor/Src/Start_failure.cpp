#include <editor/Src/Start_failure.h>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QtMessageHandler handler_before_screen = nullptr;
int code_without_screen = 0;

void end_without_screen(QtMsgType type, QMessageLogContext const& context, QString const& text)
{
    if (type == QtFatalMsg) {
        handler_before_screen(QtCriticalMsg, context, text);
        std::_Exit(code_without_screen);
    }
    handler_before_screen(type, context, text);
}

bool headless_platform(QString const& platform)
{
    return platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"));
}

// Whether a message box can be seen. Without an application yet, the platform that
// one would take decides; a display that is named but cannot be opened shows only
// when the box's application is made.
bool has_screen()
{
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance())
               && !headless_platform(QGuiApplication::platformName());
    if (headless_platform(qEnvironmentVariable("QT_QPA_PLATFORM")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}

void report_start_failure(int& argc, char** argv, QString const& message, int exit_code)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::fflush(stderr);
    if (!has_screen())
        return;
    // Should the box's screen not open, the message, printed already, is all there is.
    std::optional<QApplication> own;
    if (!QCoreApplication::instance()) {
        Exit_without_screen const no_screen(exit_code);
        own.emplace(argc, argv);
    }
    QMessageBox::critical(nullptr, QCoreApplication::translate("", "Quenmar Map Editor"), message);
}

Exit_without_screen::Exit_without_screen(int exit_code)
{
    code_without_screen = exit_code;
    handler_before_screen = qInstallMessageHandler(&end_without_screen);
}

Exit_without_screen::~Exit_without_screen()
{
    qInstallMessageHandler(handler_before_screen);
}

#include <editor/Src/Start_failure.h>

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <optional>

namespace {

bool headless_platform(QString const& platform)
{
    return platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"));
}

// Whether a message box can be seen. Without an application yet, the platform that
// one would take decides; one that finds no display would end the process.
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

void report_start_failure(int& argc, char** argv, QString const& message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::fflush(stderr);
    if (!has_screen())
        return;
    std::optional<QApplication> own;
    if (!QCoreApplication::instance())
        own.emplace(argc, argv);
    QMessageBox::critical(nullptr, QCoreApplication::translate("", "Quenmar Map Editor"), message);
}

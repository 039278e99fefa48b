#pragma once

// The one offscreen application that a benchmark runs on, made at first use and kept to
// the end of the process: a QApplication for widgets, a QGuiApplication for scenes and
// pictures, a QCoreApplication for timers alone.

#include <tovrik/Filesystem/Utf8_paths.h>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <QSize>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace Bench {

// The offscreen platform shows windows on a screen of 800 x 600 unless a file of its
// settings names another. The settings are read when the application is made; the file
// goes then.
class Offscreen_screen {
public:
    explicit Offscreen_screen(QSize const& size)
        : file_(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("korvane-screen-%%%%%%%%.json"))
    {
        std::ofstream(file_.string()) << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                                      << size.width() << ", \"height\": " << size.height() << "}]}\n";
        platform_ = "offscreen:configfile=" + file_.string();
    }
    Offscreen_screen(Offscreen_screen const&) = delete;
    Offscreen_screen& operator=(Offscreen_screen const&) = delete;
    ~Offscreen_screen() { boost::filesystem::remove(file_); }

    std::string const& platform() const { return platform_; }

private:
    boost::filesystem::path file_;
    std::string platform_;
};

// screen: the size of the screen, for a benchmark that shows windows as a designer has
// them; the offscreen platform's own when empty. Only the first call makes the
// application.
template <class Application>
void ensure_application(QSize const& screen = QSize())
{
    static Application* application = nullptr;
    if (application)
        return;
    char const* const chosen = std::getenv("QT_QPA_PLATFORM");
    std::optional<Offscreen_screen> settings;
    if (screen.isValid() && (!chosen || std::string(chosen) == "offscreen")) {
        settings.emplace(screen);
        setenv("QT_QPA_PLATFORM", settings->platform().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Paths are UTF-8 whatever the locale: the sample tree holds non-ASCII names.
    Tovrik::Filesystem::use_utf8_paths();
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    application = new Application(argc, argv);
    // What the benchmark starts itself runs on the platform's own screen.
    if (settings)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}

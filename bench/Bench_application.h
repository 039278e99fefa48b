#pragma once

// The one offscreen application that a benchmark runs on, made at first use and kept to
// the end of the process: a QApplication for widgets, a QGuiApplication for scenes and
// pictures, a QCoreApplication for timers alone.

#include <boost/filesystem/detail/utf8_codecvt_facet.hpp>
#include <boost/filesystem/path.hpp>

#include <cstdlib>
#include <locale>

namespace Bench {

template <class Application>
void ensure_application()
{
    static Application* application = nullptr;
    if (application)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Paths are UTF-8 whatever the locale: the sample tree holds non-ASCII names.
    boost::filesystem::path::imbue(
        std::locale(std::locale::classic(), new boost::filesystem::detail::utf8_codecvt_facet));
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = {name, nullptr};
    application = new Application(argc, argv);
}

}

#pragma once

// What the dialog picture programs share besides the sample settings: their start over
// an output folder, and a shown widget saved as a PNG.

#include <editor/tests/support/Loopback_http_server.h>
#include <editor/tests/support/Sample_settings.h>

#include <tovrik/Filesystem/Utf8_paths.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace Shots {

namespace fs = boost::filesystem;

inline bool save_shot(QWidget* widget, QDir const& folder, QString const& name)
{
    widget->show();
    Editor_test::wait_for([] { return false; }, 50);
    QString const path = folder.filePath(name + ".png");
    bool const saved = widget->grab().save(path, "PNG");
    std::cout << (saved ? "wrote " : "FAILED to write ") << path.toStdString() << '\n';
    return saved;
}

// Runs `shots` in an application, offscreen unless a platform is chosen, over the one
// argument's folder, made when missing; shots answers whether every picture was written.
inline int run(int argc, char** argv, std::function<bool(QDir const& folder)> const& shots)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Paths are UTF-8 whatever the locale: the sample tree holds non-ASCII names.
    Tovrik::Filesystem::use_utf8_paths();
    QApplication application(argc, argv);
    QDir const folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::cerr << "cannot make " << argv[1] << '\n';
        return 1;
    }
    return shots(folder) ? 0 : 1;
}

}

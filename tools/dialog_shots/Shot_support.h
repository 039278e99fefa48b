#pragma once

// What the dialog picture programs share besides the sample settings: a shown widget
// saved as a PNG.

#include <editor/tests/support/Loopback_http_server.h>
#include <editor/tests/support/Sample_settings.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <boost/filesystem.hpp>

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

}

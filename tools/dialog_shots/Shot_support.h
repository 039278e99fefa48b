#pragma once

// What the dialog picture programs share: the sample settings in a folder of their own,
// with the sample's translation files beside them, and a shown widget saved as a PNG.

#include <editor/Src/Config.h>
#include <editor/Src/Program_folders.h>
#include <editor/tests/support/Loopback_http_server.h>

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

// The sample settings, naming the given loopback port as the translation service (0
// makes the service unusable).
inline std::unique_ptr<Config> sample_settings(QTemporaryDir const& folder, quint16 service_port)
{
    QString const root = folder.path();
    QDir().mkpath(root + "/editor/Release");
    QDir().mkpath(root + "/home");
    QByteArray text;
    for (char const* program_folder : {"Debug", "Release"}) {
        QFile shipped(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/%1/Config.xml").arg(program_folder));
        if (shipped.open(QIODevice::ReadOnly)) {
            text = shipped.readAll();
            break;
        }
    }
    text.replace("<Config>", "<Config>\n <TranslationService Host=\"127.0.0.1\" Port=\"" +
                                 QByteArray::number(service_port) + "\"/>");
    QFile settings(root + "/editor/Release/Config.xml");
    if (!settings.open(QIODevice::WriteOnly) || settings.write(text) != text.size())
        throw std::runtime_error("cannot write the sample settings");
    settings.close();
    // The game's texts, for default biographies and added languages.
    QFile::link(QStringLiteral(KORVANE_SAMPLE_ROOT "/editor/Localization"), root + "/editor/Localization");
    Program_folders folders;
    folders.program_folder = fs::path(root.toStdString()) / "editor" / "Release";
    folders.user_data_folder = fs::path(root.toStdString()) / "home";
    return std::make_unique<Config>(folders);
}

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

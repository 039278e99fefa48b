#pragma once

// The settings of the built sample tree in a development layout of their own, with the
// sample's translation files beside them: for programs that run the editor's windows
// over the sample data outside the test fixtures (benchmarks, picture programs).
// KORVANE_SAMPLE_ROOT names the build folder that holds the sample tree.

#include <editor/Src/Config.h>
#include <editor/Src/Program_folders.h>

#include <boost/filesystem.hpp>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace Editor_test {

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
    folders.program_folder = boost::filesystem::path(root.toStdString()) / "editor" / "Release";
    folders.user_data_folder = boost::filesystem::path(root.toStdString()) / "home";
    return std::make_unique<Config>(folders);
}

}

#pragma once

// The built program in a tree of its own laid out like the build's (program folder,
// settings, catalogue, translations), so that what it writes stays in the test's
// folder.

#include <editor/tests/support/Child_environment.h>
#include <editor/tests/support/Window_fixture.h>
#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>

namespace Editor_test {

struct Child_run {
    int exit_code = -1;
    QString out;
    QString err;
};

class Program_tree {
public:
    Program_tree()
        : folder_(QString::fromStdString((sample_root() / "smoke-XXXXXX").string()))
    {
        fs::create_directories(program_folder());
        fs::path const built(KORVANE_PROGRAM);
        if (::link(built.c_str(), program().c_str()) != 0)
            fs::copy_file(built, program());
        fs::copy_file(built.parent_path() / "Config.xml", program_folder() / "Config.xml");
        fs::create_directory_symlink(sample_root() / "editor" / "Localization", root() / "editor" / "Localization");
    }

    fs::path root() const { return fs::path(folder_.path().toStdString()); }
    fs::path program_folder() const { return root() / "editor" / "Debug"; }
    fs::path program() const { return program_folder() / "KorvaneMapEditor"; }
    QString program_path() const { return QString::fromStdString(program().string()); }

    void link_sample_catalogue() { fs::create_directory_symlink(sample_root() / "Data", root() / "Data"); }

    // The sample catalogue as links, down to each object view file and picture, so that
    // a test can take away or replace any one piece. Returns the graphics folder.
    fs::path mirror_sample_catalogue() const
    {
        fs::path const graphic = root() / "Data" / "View" / "Graphic";
        mirror_folder(sample_graphic(), graphic, {"Ovyx", "xml", "objects"});
        return graphic;
    }

    // Runs the program headless until its first paint; prepare may set up the process
    // further before it starts.
    Child_run run(QStringList const& arguments, std::function<void(QProcess&)> const& prepare = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = environment_without_editor_switches();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("KORVANE_EXIT_AFTER_FIRST_PAINT", "1");
        environment.insert("HOME", QString::fromStdString(root().string()));
        process.setProcessEnvironment(environment);
        if (prepare)
            prepare(process);
        process.start(program_path(), arguments);
        bool const ended = korvane_test::wait_for_end(process);
        Child_run run;
        run.exit_code = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    QTemporaryDir folder_;
};

}

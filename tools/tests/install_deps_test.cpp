#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>
#include <vector>

// Runs tools/install-deps.sh against stand-ins for the system's commands, found on a
// PATH that holds nothing else: dpkg-query reports every package missing (or every
// one installed), id reports the user, apt-get logs its environment and arguments,
// and sudo, when present, clears the environment as the real one does.
namespace {

struct Machine {
    bool root;
    bool has_sudo;
    bool ready;
};

struct Install_run {
    int exit_code;
    QString output;
    QStringList apt_calls;
};

void write_script(QString const& path, QString const& body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// grep and env are linked in because the PATH holds nothing else; a missing one fails the case
// before the script runs.
void link_command(QString const& bin, QString const& name)
{
    QString const target = QStandardPaths::findExecutable(name);
    ASSERT_FALSE(target.isEmpty()) << name.toStdString();
    ASSERT_TRUE(QFile::link(target, bin + "/" + name));
}

Install_run install_on(Machine const& machine)
{
    QTemporaryDir dir;
    QString const bin = dir.filePath("bin");
    QString const log = dir.filePath("apt.log");
    QDir().mkpath(bin);
    write_script(bin + "/dpkg-query", machine.ready ? "echo 'install ok installed'" : "exit 1");
    write_script(bin + "/id", machine.root ? "echo 0" : "echo 1000");
    // Each call appends one line to the log, the variable or "unset" followed by the arguments,
    // for example "DEBIAN_FRONTEND=noninteractive update".
    write_script(bin + "/apt-get", "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset} $*\" >> '" + log + "'");
    if (machine.has_sudo)
        write_script(bin + "/sudo", "exec " + QStandardPaths::findExecutable("env") + " -i PATH=\"$PATH\" \"$@\"");
    link_command(bin, "grep");
    link_command(bin, "env");

    QProcess process;
    QProcessEnvironment environment;
    // The environment starts empty, so nothing of the test's own environment leaks into the
    // script.
    environment.insert("PATH", bin);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("/bin/bash", {QString(KORVANE_TOOLS_DIR) + "/install-deps.sh"});
    EXPECT_TRUE(korvane_test::wait_for_end(process));
    Install_run run{process.exitCode(), QString::fromUtf8(process.readAll()).trimmed(), {}};
    QFile calls(log);
    // The log exists only if apt-get ran; otherwise apt_calls stays empty.
    if (calls.open(QIODevice::ReadOnly))
        run.apt_calls = QString::fromUtf8(calls.readAll()).trimmed().split('\n');
    return run;
}

} // namespace

TEST(Install_deps, installs_the_missing_packages_non_interactively_as_root_or_through_sudo)
{
    // The first machine is root without sudo and the second a user with sudo; both have every
    // package missing.
    for (Machine const machine : {Machine{true, false, false}, Machine{false, true, false}}) {
        SCOPED_TRACE(machine.root ? "root" : "user with sudo");
        Install_run const run = install_on(machine);
        EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
        ASSERT_EQ(run.apt_calls.size(), 2) << run.apt_calls.join("\n").toStdString();
        EXPECT_EQ(run.apt_calls[0], "DEBIAN_FRONTEND=noninteractive update");
        QString const install = run.apt_calls[1];
        EXPECT_TRUE(install.startsWith("DEBIAN_FRONTEND=noninteractive install -y --no-install-recommends "))
            << install.toStdString();
        for (char const* package : {" zlib1g-dev", " clang", " libgtest-dev", " qt6-base-dev", " qt6-translations-l10n"})
            EXPECT_TRUE(install.contains(package)) << package;
        EXPECT_FALSE(install.contains("ccache"));
    }
}

TEST(Install_deps, a_user_without_sudo_gets_one_line_naming_the_packages)
{
    Install_run const run = install_on({false, false, false});
    EXPECT_NE(run.exit_code, 0);
    EXPECT_TRUE(run.apt_calls.isEmpty());
    EXPECT_FALSE(run.output.contains('\n')) << run.output.toStdString();
    for (char const* package : {"sudo", "apt-get install", " zlib1g-dev", " clang", " cmake"})
        EXPECT_TRUE(run.output.contains(package)) << package << " in " << run.output.toStdString();
}

TEST(Install_deps, a_ready_machine_installs_nothing)
{
    Install_run const run = install_on({false, false, true});
    EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
    EXPECT_TRUE(run.apt_calls.isEmpty());
    EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
}

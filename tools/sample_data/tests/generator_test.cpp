/*
 * Runs the built generator as a child process and checks what it writes. Two runs, one under a
 * locale the system lacks, must give byte-identical trees, and a rerun must touch no file. Stale
 * files may be removed only when the folder's manifest lists them, and failures must exit 1 with
 * the usage or a single line. generate() starts the program, waits for it and collects stderr.
 * tree() and modification_times() snapshot an output folder for comparison.
 */
#include <tests/support/Bounded_waits.h>
#include <tovrik/tests/Missing_locale.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// exit_code is -1 when the process did not end within the wait or did not exit normally.
struct Generator_run
{
    int exit_code;
    QString error;
};

Generator_run generate(QStringList const& arguments,
                       QProcessEnvironment const& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KORVANE_SAMPLE_GENERATOR), arguments);
    bool const ended = korvane_test::wait_for_end(process);
    // Only a normal exit reports its code, so a crash or an unfinished wait gives -1 and fails any
    // check against 0 or 1.
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList every_option(QString const& root)
{
    // Every option except --contact-sheet, each with a path inside the one root.
    return {"--graphic", root + "/Data/View/Graphic", "--localization", root + "/Localization",
            "--settings", root + "/Debug/Config.xml", "--help-images", root + "/help",
            "--resources", root + "/generated"};
}

// Relative path -> bytes of every file below root.
std::map<QString, QByteArray> tree(QString const& root)
{
    std::map<QString, QByteArray> files;
    // Hidden files are included, so the .generated manifest is compared too.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Files are keyed by their path relative to root, so the two different temporary roots can
        // be compared.
        files[QDir(root).relativeFilePath(file.fileName())] = file.readAll();
    }
    return files;
}

std::map<QString, QDateTime> modification_times(QString const& root)
{
    std::map<QString, QDateTime> times;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString const path = it.next();
        // Absolute paths serve as keys here, since both snapshots are taken of the same root.
        times[path] = QFileInfo(path).lastModified();
    }
    return times;
}

// The second run names a locale that the system lacks, as the environment of a build
// may: it runs all the same and writes the same bytes.
TEST(Sample_data_generator, two_runs_give_byte_identical_trees)
{
    QTemporaryDir first;
    QTemporaryDir second;
    // The second run proves something only if the named locale is really absent from the system.
    ASSERT_FALSE(Tovrik::Test::system_has_locale(Tovrik::Test::missing_locale));
    ASSERT_EQ(generate(every_option(first.path())).exit_code, 0);
    Generator_run const under_a_missing_locale = generate(
        every_option(second.path()),
        Tovrik::Test::naming_a_missing_locale(QProcessEnvironment::systemEnvironment(), QStringLiteral("LANG")));
    ASSERT_EQ(under_a_missing_locale.exit_code, 0) << under_a_missing_locale.error.toStdString();
    auto const a = tree(first.path());
    auto const b = tree(second.path());
    // Requiring more than 100 files stops two runs that wrote nothing from comparing equal.
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (auto const& [path, bytes] : a) {
        auto const other = b.find(path);
        ASSERT_NE(other, b.end()) << path.toStdString();
        EXPECT_TRUE(other->second == bytes) << path.toStdString();
    }
}

TEST(Sample_data_generator, a_run_with_nothing_to_change_rewrites_no_file)
{
    QTemporaryDir root;
    ASSERT_EQ(generate(every_option(root.path())).exit_code, 0);
    auto const before = modification_times(root.path());
    ASSERT_EQ(generate(every_option(root.path())).exit_code, 0);
    EXPECT_EQ(modification_times(root.path()), before);
}

TEST(Sample_data_generator, removes_only_the_files_its_last_run_wrote_and_no_longer_writes)
{
    QTemporaryDir root;
    QString const folder = root.path() + "/generated";
    ASSERT_EQ(generate({"--resources", folder}).exit_code, 0);
    // The appended line makes the manifest claim that retired.png came from the last run. own.png
    // is not listed, so it must be left alone as a file the generator never wrote.
    QFile manifest(folder + "/.generated");
    ASSERT_TRUE(manifest.open(QIODevice::Append));
    manifest.write("Images/retired.png\n");
    manifest.close();
    for (QString const name : {"/Images/retired.png", "/Images/own.png"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(generate({"--resources", folder}).exit_code, 0);
    EXPECT_FALSE(QFile::exists(folder + "/Images/retired.png"));
    EXPECT_TRUE(QFile::exists(folder + "/Images/own.png"));
    // new.png is expected among the files that --resources writes.
    EXPECT_TRUE(QFile::exists(folder + "/Images/new.png"));
}

TEST(Sample_data_generator, failures_exit_1_with_one_line)
{
    QTemporaryDir root;
    // A plain file named "file" makes "file/below" impossible to create as a folder, which forces
    // a write failure.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case { QStringList arguments; QString expected; };
    Case const cases[] = {
        {{}, "usage:"},
        {{"--graphic"}, "usage:"},
        {{"--colour", root.path()}, "usage:"},
        {{"--resources", root.path() + "/file/below"}, root.path() + "/file/below"},
    };
    for (Case const& c : cases) {
        Generator_run const run = generate(c.arguments);
        EXPECT_EQ(run.exit_code, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.error.contains(c.expected)) << run.error.toStdString();
        // The usage text spans two lines, so the one-line rule is checked only for generation
        // errors.
        if (!c.expected.startsWith("usage")) {
            EXPECT_EQ(run.error.trimmed().count('\n'), 0) << run.error.toStdString();
        }
    }
}

}

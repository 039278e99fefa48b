#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// tools/test.sh counts the cases that ran from the reports that each test program
// writes into one folder (GTEST_OUTPUT=xml:<folder>/), and ctest runs the cases of some
// programs one by one, side by side, after listing them. This program runs its own
// cases in children the same way.
namespace {

// Each run of this program as a child runs this case alone.
TEST(Test_reports, a_case_for_the_runs_below)
{
}

// A case with a death test, whose statement GoogleTest runs in a child of its own: this
// program started again.
TEST(Test_reports, a_case_with_a_death_test_for_the_runs_below)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(3), testing::ExitedWithCode(3), "");
}

std::unique_ptr<QProcess> start_child(QString const& folder, QStringList const& arguments)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GTEST_OUTPUT", "xml:" + folder + "/");
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(), arguments);
    return child;
}

// Runs this program as a child, to its end, and answers what it wrote out.
QByteArray run_child(QString const& folder, QStringList const& arguments)
{
    auto const child = start_child(folder, arguments);
    EXPECT_TRUE(korvane_test::wait_for_end(*child));
    QByteArray const output = child->readAll();
    EXPECT_EQ(child->exitCode(), 0) << output.toStdString();
    return output;
}

QStringList reports(QString const& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

std::string names(QStringList const& files)
{
    return files.join(' ').toStdString();
}

// The folder holds one report for each run, and each counts the one case of its run.
void expect_reports_of_one_case(QString const& folder, int runs)
{
    QStringList const written = reports(folder);
    ASSERT_EQ(written.size(), runs) << names(written);
    for (QString const& name : written) {
        QFile report(folder + "/" + name);
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(report.readAll().contains("<testsuites tests=\"1\"")) << name.toStdString();
    }
}

TEST(Test_reports, runs_side_by_side_of_one_program_each_keep_their_own_report)
{
    QTemporaryDir dir;
    QString const folder = dir.filePath("results");
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < 4; ++i)
        children.push_back(start_child(folder, {"--gtest_filter=Test_reports.a_case_for_the_runs_below"}));
    for (auto const& child : children) {
        ASSERT_TRUE(korvane_test::wait_for_end(*child));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
    }
    expect_reports_of_one_case(folder, 4);
}

// The child of a death test reports nothing: the run that started it counts its case.
TEST(Test_reports, a_death_test_leaves_one_report_for_its_run)
{
    QTemporaryDir dir;
    QString const folder = dir.filePath("results");
    run_child(folder, {"--gtest_filter=Test_reports.a_case_with_a_death_test_for_the_runs_below"});
    expect_reports_of_one_case(folder, 1);
}

TEST(Test_reports, a_listing_of_the_cases_writes_no_report)
{
    QTemporaryDir dir;
    QString const folder = dir.filePath("results");
    EXPECT_TRUE(run_child(folder, {"--gtest_list_tests"}).contains("a_case_for_the_runs_below"));
    EXPECT_EQ(names(reports(folder)), "");
}

TEST(Test_reports, a_report_named_on_the_command_line_is_written_there)
{
    QTemporaryDir dir;
    QString const named = dir.filePath("named.xml");
    run_child(dir.filePath("results"),
              {"--gtest_filter=Test_reports.a_case_for_the_runs_below", "--gtest_output=xml:" + named});
    EXPECT_TRUE(QFile::exists(named));
    EXPECT_EQ(names(reports(dir.filePath("results"))), "");
}

} // namespace

#include <tovrik/Filesystem/Utf8_paths.h>

#include <QApplication>
#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A report asked for in a folder goes to a file of this process's own. GoogleTest
// would pick a free name only when the report is written, so that two cases of one
// program that ctest runs side by side, each in a process of its own, could both take
// the same name and one report would be lost. The name is claimed here, at once, before
// GoogleTest reads its switches. A listing of the cases, which ctest asks for to run
// them one by one, makes no report: it would count them as run. Nor does the child that
// GoogleTest starts for a death test, this program run again for one statement: it
// ends without a report, and its case is in the report of the run that started it. A
// report asked for on the command line is left to GoogleTest.
void claim_report_file(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i) {
        std::string const argument = argv[i];
        if (argument.rfind("--gtest_output", 0) == 0 || argument.rfind("--gtest_internal_run_death_test", 0) == 0)
            return;
        listing = listing || argument == "--gtest_list_tests";
    }
    std::string const output = GTEST_FLAG_GET(output);
    if (output.rfind("xml:", 0) != 0 || output.back() != '/')
        return;
    if (listing) {
        GTEST_FLAG_SET(output, "");
        return;
    }
    std::string const folder = output.substr(4);
    boost::system::error_code ignored;
    boost::filesystem::create_directories(folder, ignored);
    std::string const stem = folder + boost::filesystem::path(argv[0]).filename().string() + '-';
    for (int number = 0;; ++number) {
        std::string const file = stem + std::to_string(number) + ".xml";
        int const descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor >= 0) {
            ::close(descriptor);
            GTEST_FLAG_SET(output, "xml:" + file);
            return;
        }
        if (errno != EEXIST)
            return; // GoogleTest says what is wrong with the folder
    }
}

}

// Every test program runs headless and treats narrow paths as UTF-8, whatever
// the locale, exactly as the editor does at start.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Tovrik::Filesystem::use_utf8_paths();
    claim_report_file(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

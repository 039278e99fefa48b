#include <tovrik/Filesystem/Paths.h>
#include <tovrik/Filesystem/Utf8_paths.h>
#include <tovrik/tests/Missing_locale.h>

#include <tests/support/Bounded_waits.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

using namespace Tovrik::Filesystem;

// LC_ALL as the process was started with it: /proc keeps the environment it was given,
// whatever the process has set since.
std::optional<std::string> lc_all_at_start()
{
    std::ifstream stream("/proc/self/environ", std::ios::binary);
    std::string const environment((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string const name = "LC_ALL=";
    for (std::size_t start = 0; start < environment.size(); start = environment.find('\0', start) + 1) {
        if (environment.compare(start, name.size(), name) == 0)
            return environment.substr(start + name.size(), environment.find('\0', start) - start - name.size());
    }
    return std::nullopt;
}

std::optional<std::string> lc_all_now()
{
    char const* const value = std::getenv("LC_ALL");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The test program's own start made the paths UTF-8, as the editor's does.
TEST(Utf8_paths, narrow_paths_are_utf8_and_the_environment_is_as_the_process_was_given_it)
{
    EXPECT_EQ(wpath(std::wstring(L"Карта.map")).string(), u8"Карта.map");
    EXPECT_EQ(wpath(u8"Карта.map").wstring(), L"Карта.map");
    EXPECT_EQ(lc_all_now(), lc_all_at_start());
}

TEST(Utf8_paths, a_second_call_changes_nothing)
{
    use_utf8_paths();
    EXPECT_EQ(wpath(std::wstring(L"Карта.map")).string(), u8"Карта.map");
    EXPECT_EQ(lc_all_now(), lc_all_at_start());
}

class Utf8_paths_under_a_missing_locale : public testing::TestWithParam<char const*> {};

// This very program starts under a locale the system lacks, its paths are UTF-8, and
// the variable is left to the system as it was.
TEST_P(Utf8_paths_under_a_missing_locale, a_program_starts_with_utf8_paths)
{
    ASSERT_FALSE(Tovrik::Test::system_has_locale(Tovrik::Test::missing_locale));
    QProcessEnvironment environment =
        Tovrik::Test::naming_a_missing_locale(QProcessEnvironment::systemEnvironment(), GetParam());
    // The run of the case inside is no run of its own in the test reports.
    environment.remove("GTEST_OUTPUT");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString(module_path().string()),
                  {"--gtest_filter=Utf8_paths.narrow_paths_are_utf8_and_the_environment_is_as_the_process_was_given_it"});
    ASSERT_TRUE(korvane_test::wait_for_end(program));
    QString const output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Variables, Utf8_paths_under_a_missing_locale, testing::Values("LANG", "LC_ALL", "LC_CTYPE"),
                         [](auto const& info) { return std::string(info.param); });

}

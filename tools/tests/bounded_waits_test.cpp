#include <tests/support/Bounded_waits.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A wait that never sees what it waits for ends at its own bound, fails the case naming
// what it waited for, and leaves no child running.
namespace {

using namespace std::chrono_literals;
using korvane_test::wait_on_child;

constexpr std::chrono::milliseconds short_bound = 300ms;

// A shell child that has said a line on each channel, and then does what the script
// says.
void start_shell(QProcess& child, QString const& script)
{
    child.start(QStringLiteral("/bin/sh"), {"-c", "echo starting; echo not the line >&2; " + script});
    auto const said_on_each_channel = [&] {
        child.setReadChannel(QProcess::StandardError);
        bool const errors = child.canReadLine();
        child.setReadChannel(QProcess::StandardOutput);
        return errors && child.canReadLine();
    };
    wait_on_child(child, said_on_each_channel, QStringLiteral("say a line on each channel"));
}

// Waits for the child to print "ready" on a line of its own, and tells the lines it
// printed instead.
bool wait_for_ready(QProcess& child, std::chrono::milliseconds bound)
{
    QStringList others;
    auto const ready = [&] {
        while (child.canReadLine()) {
            QString const line = QString::fromLocal8Bit(child.readLine()).trimmed();
            if (line == "ready")
                return true;
            others.append(line);
        }
        return false;
    };
    return wait_on_child(child, ready, QStringLiteral("print \"ready\""), bound,
                         [&] { return "\nIt printed instead: " + others.join(", ").toStdString(); });
}

struct Wait_case {
    char const* name;
    // Runs the wait with the child, if it starts one; says whether what was awaited came.
    std::function<bool(QProcess& child)> wait;
    // What the failure says.
    std::vector<std::string> said;
};

void PrintTo(Wait_case const& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<Wait_case> const cases{
    {"a_window_that_never_shows",
     [](QProcess&) {
         return korvane_test::wait_until([] { return false; }, QStringLiteral("a window titled \"Nowhere\""),
                                         short_bound);
     },
     {"Waited 0.3 s in vain for a window titled \"Nowhere\""}},
    {"a_line_that_never_comes",
     [](QProcess& child) {
         start_shell(child, "exec sleep 600");
         return wait_for_ready(child, short_bound);
     },
     {"Waited 0.3 s in vain for `/bin/sh -c echo starting;", "exec sleep 600` to print \"ready\"; it was killed.",
      "Its last errors:\n  not the line\nIt printed instead: starting"}},
    {"a_child_that_ends_before_the_line",
     [](QProcess& child) {
         start_shell(child, "exit 3");
         return wait_for_ready(child, korvane_test::wait_bound);
     },
     {"exit 3` ended with code 3 while the test waited for it to print \"ready\".",
      "Its last errors:\n  not the line\nIt printed instead: starting"}},
    {"a_child_that_never_ends",
     [](QProcess& child) {
         start_shell(child, "exec sleep 600");
         return korvane_test::wait_for_end(child, short_bound);
     },
     {"Waited 0.3 s in vain for `/bin/sh -c", "exec sleep 600` to end; it was killed.",
      "Its last output:\n  starting\nIts last errors:\n  not the line"}},
    {"a_program_that_cannot_start",
     [](QProcess& child) {
         child.start(QStringLiteral("/no/such/program"), {"--map", "x.map"});
         return korvane_test::wait_for_end(child);
     },
     {"`/no/such/program --map x.map` could not start (", ") while the test waited for it to end."}},
};

class Wait_in_vain : public testing::TestWithParam<Wait_case> {};

TEST_P(Wait_in_vain, fails_naming_what_it_waited_for_and_leaves_no_child_running)
{
    QProcess child;
    bool came = true;
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter const reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        came = GetParam().wait(child);
    }
    EXPECT_FALSE(came);
    ASSERT_EQ(failures.size(), 1);
    std::string const message = failures.GetTestPartResult(0).message();
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed()) << message;
    for (std::string const& part : GetParam().said)
        EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in:\n" << message;
    EXPECT_EQ(child.state(), QProcess::NotRunning);
}

INSTANTIATE_TEST_SUITE_P(Waits, Wait_in_vain, testing::ValuesIn(cases),
                         [](auto const& info) { return std::string(info.param.name); });

// What comes in time ends the wait without a word, the child left to its reader.
TEST(Wait_in_time, a_line_that_comes_ends_the_wait_quietly)
{
    QProcess child;
    start_shell(child, "echo ready; exec sleep 600");
    EXPECT_TRUE(wait_for_ready(child, korvane_test::wait_bound));
    EXPECT_EQ(child.state(), QProcess::Running);
    child.kill();
    EXPECT_TRUE(korvane_test::wait_for_end(child));
}

} // namespace

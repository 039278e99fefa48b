/*
 * Tests Tovrik::Singleton through classes that name themselves as its argument. instance gives one
 * object, built only on the first call and destroyed once at normal exit. A constructor that
 * throws leaves no instance, so the next call builds again. The exit behaviour is checked in
 * death-test child processes whose stderr is searched for the destructor's report.
 */
#include <tovrik/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using ::testing::ExitedWithCode;

struct Counted : Tovrik::Singleton<Counted>
{
    Counted() { ++constructions; }
    static int constructions;
};
int Counted::constructions = 0;

TEST(Singleton, two_calls_give_one_object_constructed_once)
{
    Counted* first = Counted::instance();
    Counted* second = Counted::instance();
    EXPECT_EQ(first, second);
    // Two calls give one pointer, and the constructor ran only once.
    EXPECT_EQ(Counted::constructions, 1);
}

struct Never_asked : Tovrik::Singleton<Never_asked>
{
    Never_asked() { ++constructions; }
    static int constructions;
};
int Never_asked::constructions = 0;

TEST(Singleton, an_instance_never_asked_for_is_never_constructed)
{
    // Never_asked::instance is called nowhere, so merely deriving from Singleton must not
    // construct the object.
    EXPECT_EQ(Never_asked::constructions, 0);
}

// Reports its destruction, so that a child process can show what happened at exit.
struct Reporting
{
    // The child writes this marker to stderr, where the death test's matcher looks for it.
    virtual ~Reporting() { std::fputs("destroyed;", stderr); }
};

struct Reporting_singleton : Reporting, Tovrik::Singleton<Reporting_singleton>
{
};

// Throws on its first construction, before the reporting base exists.
struct Fails_once
{
    Fails_once()
    {
        if (attempts++ == 0)
            throw std::runtime_error("first construction fails");
    }
    static int attempts;
};
int Fails_once::attempts = 0;

// Bases are built in order, so when Fails_once throws no Reporting exists yet and the failed
// attempt prints nothing. The one report expected comes from the second, successful instance at
// exit.
struct Fails_first_time : Fails_once, Reporting, Tovrik::Singleton<Fails_first_time>
{
};

// Qt may add start-up warnings to the child's output; only the reports count.
::testing::Matcher<std::string const&> destroyed_once()
{
    return ::testing::ResultOf(
        [](std::string const& output) {
            int count = 0;
            // Searching again from at + 1 counts each occurrence, and exactly one is required.
            for (auto at = output.find("destroyed;"); at != std::string::npos; at = output.find("destroyed;", at + 1))
                ++count;
            return count;
        },
        1);
}

TEST(Singleton_death, the_instance_is_destroyed_once_at_normal_exit)
{
    // The "threadsafe" style runs the child by starting the test program again, not by only
    // forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Reporting_singleton::instance();
            Reporting_singleton::instance();
            std::exit(0);
        },
        ExitedWithCode(0), destroyed_once());
}

TEST(Singleton_death, a_throwing_constructor_leaves_no_instance_and_registers_nothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try {
                Fails_first_time::instance();
                // Exit code 2 means the first call did not throw. Exit code 1 below means the
                // retry gave no object or the constructor did not run exactly twice.
                std::exit(2);
            } catch (std::runtime_error const&) {
            }
            if (Fails_first_time::instance() == nullptr || Fails_once::attempts != 2)
                std::exit(1);
            std::exit(0);
        },
        ExitedWithCode(0), destroyed_once());
}

}

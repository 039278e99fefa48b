/*
 * Checks is_lasting_failure, which splits exceptions from reading a catalogue file into lasting
 * ones caused by the file itself (missing, unreadable, not a regular file, undecodable or
 * malformed) and passing ones caused by resource limits, interruption or device errors. The same
 * split must hold when the cause sits nested inside an Object_view_error, as the view factory
 * raises it. A last test checks that Lasting_failures stores only lasting errors under a name and
 * rethrows exactly the stored exception object.
 */
#include <engine/View/Graphic/Factory/Lasting_failures.h>
#include <engine/View/Graphic/Factory/Object_view_error.h>

#include <tovrik/Filesystem/File_error.h>

#include <QXmlParseException>

#include <boost/filesystem/exception.hpp>

#include <gtest/gtest.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <new>
#include <ostream>
#include <string>

namespace {

using Korvane::is_lasting_failure;
using Korvane::Lasting_failures;

// Every case uses this same path, so only the cause differs between them.
Tovrik::Filesystem::wpath const view_file("/catalogue/xml/view.xml");

std::exception_ptr file_error(boost::system::error_code const& reason)
{
    return std::make_exception_ptr(Tovrik::Filesystem::file_error("reader", view_file, reason));
}

std::exception_ptr system_error(int number)
{
    // Wraps an errno value in a system-category error code, the form a failing operating system
    // call reports.
    return file_error(boost::system::error_code(number, boost::system::system_category()));
}

// As the object view factory raises it: the view's error with the cause nested.
std::exception_ptr view_error(std::exception_ptr const& cause)
{
    try {
        // The cause is rethrown so that it is the current exception when throw_with_nested runs
        // inside the catch block.
        std::rethrow_exception(cause);
    } catch (...) {
        try {
            std::throw_with_nested(Korvane::Object_view_error("view", view_file));
        } catch (...) {
            // The returned exception is the Object_view_error with the original cause nested in
            // it.
            return std::current_exception();
        }
    }
}

struct Failure {
    std::string name;
    // Called only when the test runs, so each case builds its own exception afresh.
    std::function<std::exception_ptr()> make;
    bool lasting;
};

void PrintTo(Failure const& failure, std::ostream* out)
{
    *out << failure.name;
}

class Reading_failure : public ::testing::TestWithParam<Failure> {};

TEST_P(Reading_failure, is_lasting_only_when_the_catalogue_causes_it)
{
    EXPECT_EQ(is_lasting_failure(GetParam().make()), GetParam().lasting);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue_files, Reading_failure,
    ::testing::Values(
        Failure{"missing", [] { return system_error(ENOENT); }, true},
        Failure{"below_a_file", [] { return system_error(ENOTDIR); }, true},
        Failure{"name_too_long", [] { return system_error(ENAMETOOLONG); }, true},
        Failure{"in_a_loop_of_links", [] { return system_error(ELOOP); }, true},
        Failure{"a_folder", [] { return system_error(EISDIR); }, true},
        Failure{"not_to_be_read", [] { return system_error(EACCES); }, true},
        Failure{"not_a_regular_file", [] { return file_error(Tovrik::Filesystem::not_a_regular_file()); }, true},
        Failure{"cut_short_or_undecodable", [] { return file_error(Tovrik::Filesystem::undecodable_content()); },
                true},
        Failure{"malformed", [] { return std::make_exception_ptr(QXmlParseException("view.xml: bad")); }, true},
        Failure{"view_of_a_missing_file", [] { return view_error(system_error(ENOENT)); }, true},
        Failure{"view_of_a_malformed_file", [] { return view_error(std::make_exception_ptr(QXmlParseException())); },
                true},
        Failure{"too_many_open_files", [] { return system_error(EMFILE); }, false},
        Failure{"too_many_open_files_in_the_system", [] { return system_error(ENFILE); }, false},
        Failure{"no_kernel_memory", [] { return system_error(ENOMEM); }, false},
        Failure{"interrupted", [] { return system_error(EINTR); }, false},
        Failure{"try_again", [] { return system_error(EAGAIN); }, false},
        Failure{"device_error", [] { return system_error(EIO); }, false},
        Failure{"no_memory", [] { return std::make_exception_ptr(std::bad_alloc()); }, false},
        Failure{"view_with_too_many_open_files", [] { return view_error(system_error(EMFILE)); }, false},
        Failure{"view_with_no_memory", [] { return view_error(std::make_exception_ptr(std::bad_alloc())); }, false}),
    [](auto const& info) { return info.param.name; });

TEST(Lasting_failures, keeps_a_lasting_error_to_raise_it_again_and_forgets_a_passing_one)
{
    Lasting_failures failures;
    std::exception_ptr const missing = system_error(ENOENT);
    failures.keep("missing.png", missing);
    // EMFILE is a passing failure, so keep must drop it and holds reports false.
    failures.keep("busy.png", system_error(EMFILE));
    EXPECT_TRUE(failures.holds("missing.png"));
    EXPECT_FALSE(failures.holds("busy.png"));
    try {
        failures.rethrow_if_held("missing.png");
        ADD_FAILURE() << "nothing raised";
    } catch (...) {
        // Equal exception_ptr values refer to the same exception object, so the stored error is
        // raised itself, not a new one.
        EXPECT_EQ(std::current_exception(), missing);
    }
    // A name with no lasting error held raises nothing.
    EXPECT_NO_THROW(failures.rethrow_if_held("busy.png"));
}

} // namespace

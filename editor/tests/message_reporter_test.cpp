// The text that the message reporter makes of the exception being handled: its own
// sentences come from its own translation context, and what the error itself says
// comes through as it is.

#include <editor/Src/Message_reporter.h>
#include <editor/tests/support/Marking_translator.h>
#include <editor/tests/support/Qt_printers.h>

#include <engine/View/Graphic/Factory/Object_view_error.h>

#include <tovrik/Filesystem/File_error.h>

#include <gtest/gtest.h>

#include <QXmlParseException>

#include <cerrno>
#include <exception>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One error and the exact text the reporter must make of it. The name field also names the
// generated test.
struct Exception_text_case {
    char const* name;
    std::function<void()> raise;
    // As read under a translator that marks each text with its context.
    char const* text;
};

// Prints only the case name, so gtest shows a readable label instead of the bytes of the
// std::function.
void PrintTo(Exception_text_case const& c, std::ostream* os) { *os << c.name; }

// Raises the object view error of the view "tree" with the error of its reading nested.
template <typename Reading_error>
void raise_view_error(Reading_error const& reading)
{
    // The reading error is thrown and caught first because std::throw_with_nested nests the
    // exception currently being handled. Thrown outside a handler, there would be nothing to nest.
    try {
        throw reading;
    } catch (...) {
        std::throw_with_nested(Korvane::Object_view_error("tree", "/data/xml/tree.xml"));
    }
}

std::vector<Exception_text_case> exception_text_cases()
{
    using namespace Tovrik::Filesystem;
    return {
        {"not_enough_memory", [] { throw std::bad_alloc(); }, "[Message_reporter]There is not enough memory."},
        {"full_disk", [] { throw file_error("save", "/maps/a.map", ENOSPC); },
         "/maps/a.map: [Message_reporter]The disk is full."},
        {"undecodable_content", [] { throw file_error("load", "/maps/a.png", undecodable_content()); },
         "/maps/a.png: [Message_reporter]The file cannot be read."},
        {"not_a_regular_file", [] { throw file_error("load", "/maps/a.map", not_a_regular_file()); },
         "/maps/a.map: [Message_reporter]It is not a regular file."},
        {"missing_object_view", [] { raise_view_error(file_error("load", "/data/xml/tree.xml", ENOENT)); },
         "[Message_reporter]The object view tree is missing: its file /data/xml/tree.xml does not exist."},
        {"unreadable_object_view", [] { raise_view_error(QXmlParseException("unexpected end", 1, 2)); },
         "[Message_reporter]The object view tree cannot be read from its file /data/xml/tree.xml.\n"
         "[Message_reporter]unexpected end (line 2, column 1)"},
        {"xml_error_with_its_place", [] { throw QXmlParseException("unexpected end", 3, 7); },
         "[Message_reporter]unexpected end (line 7, column 3)"},
        {"xml_error_of_a_file_named_with_a_placeholder",
         [] { throw QXmlParseException("/maps/100%2 sea.xml: unexpected end", 3, 7); },
         "[Message_reporter]/maps/100%2 sea.xml: unexpected end (line 7, column 3)"},
    };
}

class Exception_text : public testing::TestWithParam<Exception_text_case> {};

TEST_P(Exception_text, comes_from_the_reporter_s_context_and_keeps_the_error_s_own_words)
{
    // Installed for the whole test, so each translated sentence shows the context it was looked up
    // in.
    Editor_test::Marking_translator const translator;
    QString text;
    try {
        GetParam().raise();
    } catch (...) {
        // Called inside the handler, while the raised exception is still the one being handled.
        text = current_exception_text();
    }
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
}

// Each generated test takes its case's name field as its name.
INSTANTIATE_TEST_SUITE_P(Errors, Exception_text, testing::ValuesIn(exception_text_cases()),
                         [](auto const& info) { return std::string(info.param.name); });

}

/*
 * Tests the Qt message handler msg_handler_debug by capturing what it writes to standard error.
 * Captured_stderr points file descriptor 2 at a temporary file for its lifetime. Its text()
 * restores the real descriptor before reading the file back, so a test calls text() only after the
 * handler has written. The death tests install the handler process-wide, check that a warning
 * reaches stderr with its kind, and check that a fatal message kills the child with SIGABRT.
 */
#include <tovrik_qt/Message_handler.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::KilledBySignal;
using Tovrik::Qt::msg_handler_debug;

// What the process writes to standard error while the object lives.
class Captured_stderr {
public:
    Captured_stderr()
        : file_(std::tmpfile())
        , saved_(::dup(STDERR_FILENO))
    {
        // Flushing before the swap keeps output already buffered for the real stderr from landing
        // in the capture file.
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~Captured_stderr()
    {
        restore();
        std::fclose(file_);
    }
    Captured_stderr(Captured_stderr const&) = delete;
    Captured_stderr& operator=(Captured_stderr const&) = delete;

    std::string text()
    {
        // Restoring first flushes anything still buffered into the file. Later calls to restore()
        // do nothing, since saved_ is then -1, so the destructor after text() is harmless.
        restore();
        std::string text;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += char(c);
        return text;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_;
};

struct Line_case {
    QtMsgType type;
    char const* text;
    char const* line;
};

TEST(Message_handler, writes_each_message_as_one_line_led_by_its_kind)
{
    QMessageLogContext const context;
    // The cases show the rule: the kind and a colon lead the line, and trailing line ends such as
    // \r\n\n are dropped so that exactly one \n ends the line. An empty message still gives a
    // line, and line breaks inside the text are kept.
    for (Line_case const& c : {Line_case{QtDebugMsg, "first", "Debug: first\n"},
                               Line_case{QtInfoMsg, "second \xD0\x96", "Info: second \xD0\x96\n"},
                               Line_case{QtWarningMsg, "Can't find mask: (3 4)\n", "Warning: Can't find mask: (3 4)\n"},
                               Line_case{QtCriticalMsg, "two line ends\r\n\n", "Critical: two line ends\n"},
                               Line_case{QtWarningMsg, "", "Warning: \n"},
                               Line_case{QtWarningMsg, "kept\ninside", "Warning: kept\ninside\n"}}) {
        Captured_stderr output;
        msg_handler_debug(c.type, context, QString::fromUtf8(c.text));
        EXPECT_EQ(output.text(), c.line) << c.text;
    }
}

class Message_handler_death : public ::testing::Test
{
protected:
    // The children re-run the program, as QApplication's threads make forking unsafe.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Message_handler_death, serves_as_qt_message_handler_and_a_fatal_message_aborts)
{
    EXPECT_EXIT(
        {
            qInstallMessageHandler(msg_handler_debug);
            qWarning("Can't find mask: (%d %d)\n", 3, 4);
            std::exit(0);
        },
        ExitedWithCode(0), HasSubstr("Warning: Can't find mask: (3 4)\n"));
    EXPECT_EXIT(
        {
            qInstallMessageHandler(msg_handler_debug);
            qFatal("fatal %d", 1);
        },
        KilledBySignal(SIGABRT), HasSubstr("Fatal: fatal 1\n"));
}

}

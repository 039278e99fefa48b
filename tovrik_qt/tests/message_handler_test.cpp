#include <tovrik_qt/Message_handler.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <vector>

namespace {

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::KilledBySignal;
using Tovrik::Qt::msg_handler_debug;

class Message_handler_death : public ::testing::Test
{
protected:
    // The children re-run the program, as QApplication's threads make forking unsafe.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    QMessageLogContext const context;
};

TEST_F(Message_handler_death, non_fatal_messages_go_to_stderr_unchanged_and_the_program_goes_on)
{
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg}) {
        EXPECT_EXIT(
            {
                msg_handler_debug(type, context, QStringLiteral("first"));
                msg_handler_debug(type, context, QString::fromUtf8("|second \xD0\x96\n"));
                std::exit(0);
            },
            ExitedWithCode(0), HasSubstr("first|second \xD0\x96\n"))
            << "message type " << type;
    }
}

TEST_F(Message_handler_death, a_fatal_message_is_written_and_aborts)
{
    EXPECT_EXIT(msg_handler_debug(QtFatalMsg, context, QStringLiteral("the end")),
                KilledBySignal(SIGABRT), HasSubstr("the end"));
}

TEST_F(Message_handler_death, serves_as_qt_message_handler)
{
    EXPECT_EXIT(
        {
            qInstallMessageHandler(msg_handler_debug);
            qWarning("Can't find mask: (%d %d)\n", 3, 4);
            std::exit(0);
        },
        ExitedWithCode(0), HasSubstr("Can't find mask: (3 4)\n"));
    EXPECT_EXIT(
        {
            qInstallMessageHandler(msg_handler_debug);
            qFatal("fatal %d", 1);
        },
        KilledBySignal(SIGABRT), HasSubstr("fatal 1"));
}

}

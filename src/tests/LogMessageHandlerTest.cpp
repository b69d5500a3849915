/*
 * Checks the text of a log line through the pure formatter with a fixed time, then the handler's
 * real output through a file descriptor. The fixture points the log output at a temporary file
 * before each of its tests and back at standard output afterwards. The fatal case runs in a child
 * process, because it ends in an abort.
 */
#include "LogMessageHandler.h"

#include <QMessageLogContext>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Nestra::formatLogLine;

TEST(LogMessageHandler, LineFormForEachLevel)
{
    const QMessageLogContext context("speakers.cpp", 42, "void f()", "default");
    // Single digits on purpose: hour, minute and second must be padded to two places and the
    // milliseconds to three, giving 09:05:03:007. The level names are padded to seven characters,
    // the length of "Warning".
    const QTime time(9, 5, 3, 7);
    const struct
    {
        QtMsgType type;
        const char* expected;
    } cases[] = {
        {QtDebugMsg, "09:05:03:007: Debug  : speakers.cpp: 42 [x]\n"},
        {QtInfoMsg, "09:05:03:007: Info   : speakers.cpp: 42 [x]\n"},
        {QtWarningMsg, "09:05:03:007: Warning: speakers.cpp: 42 [x]\n"},
        {QtCriticalMsg, "09:05:03:007: Error  : speakers.cpp: 42 [x]\n"},
        {QtFatalMsg, "09:05:03:007: Fatal  : speakers.cpp: 42 [x]\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatLogLine(c.type, context, QStringLiteral("x"), time).toStdString(), c.expected);
    }
}

TEST(LogMessageHandler, MissingSourcePositionAndMarkersInTheText)
{
    const QMessageLogContext noContext;
    EXPECT_EQ(formatLogLine(QtWarningMsg, noContext, QStringLiteral("%1 and %2"), QTime(23, 59, 59, 999))
                  .toStdString(),
              "23:59:59:999: Warning: : 0 [%1 and %2]\n");
}

class LogOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkstemp writes the chosen name into this array, so it can't be a string literal.
        // Unlinking at once leaves the file usable through the descriptor until it is closed.
        char name[] = "/tmp/ombrel-log-XXXXXX";
        m_fd = ::mkstemp(name);
        ASSERT_GE(m_fd, 0);
        ::unlink(name);
        Nestra::setLogOutputDescriptor(m_fd);
    }
    void TearDown() override
    {
        // Redirected before the close, so that the handler isn't left with a closed descriptor.
        Nestra::setLogOutputDescriptor(STDOUT_FILENO);
        ::close(m_fd);
    }
    std::string written() const
    {
        std::string text;
        char buffer[4096];
        ssize_t n;
        ::lseek(m_fd, 0, SEEK_SET);
        // Reading to the end also puts the shared file offset back there, so a later log line is
        // appended.
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }
    int m_fd = -1;
};

TEST_F(LogOutput, HandlerWritesWholeLinesToTheLogOutput)
{
    const QMessageLogContext context("a.cpp", 7, nullptr, nullptr);
    Nestra::logMessageHandler(QtWarningMsg, context, QStringLiteral("first"));
    Nestra::logMessageHandler(QtCriticalMsg, context, QStringLiteral("second"));
    const std::string text = written();
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The search starts after the time, which is the current one here and can't be predicted.
    EXPECT_NE(text.find(": Warning: a.cpp: 7 [first]\n"), std::string::npos);
    EXPECT_NE(text.find(": Error  : a.cpp: 7 [second]\n"), std::string::npos);
}

TEST(LogMessageHandlerDeathTest, FatalMessageIsWrittenThenTheProcessAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_DEATH compares the child's standard error, hence the descriptor chosen inside. The
    // handler installed there doesn't reach the parent process. The pattern leaves the source
    // position open, since qFatal may carry none, depending on the build.
    EXPECT_DEATH(
        {
            Nestra::setLogOutputDescriptor(STDERR_FILENO);
            qInstallMessageHandler(Nestra::logMessageHandler);
            qFatal("cannot go on");
        },
        ": Fatal  : .*\\[cannot go on\\]");
}

} // namespace

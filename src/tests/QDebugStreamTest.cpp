/*
 * Checks that QDebugStream turns text written to a std::ostream into Qt log messages, one for each
 * finished line. The fixture installs a message handler that stores text and type in two shared
 * lists, which the tests read after writing. Each redirection lives in an inner block, so that the
 * effects of its end can be checked as well.
 */
#include "QDebugStream.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

namespace {

// Guards both lists below: Qt runs the handler on the thread that logs, and the second test writes
// from eight threads.
QMutex capturedMutex;
QStringList captured;
QList<QtMsgType> capturedTypes;

void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&capturedMutex);
    captured << text;
    capturedTypes << type;
}

class QDebugStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        captured.clear();
        capturedTypes.clear();
        m_previous = qInstallMessageHandler(capture);
    }
    void TearDown() override { qInstallMessageHandler(m_previous); }

    QtMessageHandler m_previous = nullptr;
};

TEST_F(QDebugStreamTest, CompleteLinesReachTheLogAndPendingTextWaits)
{
    std::ostringstream original;
    // Shares the buffer of original, so text that got past the redirection would show up there.
    std::ostream stream(original.rdbuf());
    {
        QDebugStream redirection(stream, QtWarningMsg);
        stream << "abc";
        EXPECT_TRUE(captured.isEmpty());
        stream << '\n';
        EXPECT_EQ(captured, QStringList{"abc"});
        // Two newlines give two messages; "thr" waits until "ee" and std::endl complete it as
        // "three".
        stream << "one\ntwo\nthr";
        EXPECT_EQ(captured, (QStringList{"abc", "one", "two"}));
        stream << "ee" << std::endl;
        EXPECT_EQ(captured.last(), QStringLiteral("three"));
        stream << "never finished";
    }
    EXPECT_EQ(captured.size(), 4) << "pending text is dropped when the redirection ends";
    EXPECT_EQ(capturedTypes.first(), QtWarningMsg);
    EXPECT_TRUE(original.str().empty());

    stream << "after\n";
    EXPECT_EQ(original.str(), "after\n") << "the stream writes to its own buffer again";
}

TEST_F(QDebugStreamTest, LinesStayWholeWhenSeveralThreadsWrite)
{
    std::ostringstream original;
    std::ostream stream(original.rdbuf());
    constexpr int threads = 8;
    constexpr int linesPerThread = 500;
    {
        QDebugStream redirection(stream, QtInfoMsg);
        std::vector<std::thread> writers;
        writers.reserve(threads);
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&stream, t] {
                const std::string line = "writer " + std::to_string(t) + " says hello\n";
                for (int i = 0; i < linesPerThread; ++i) {
                    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
                }
            });
        }
        for (auto& writer : writers) {
            writer.join();
        }
    }
    // All writers are joined, so the list is read without the mutex. 8 threads with 500 lines each
    // make 4000 messages.
    ASSERT_EQ(captured.size(), threads * linesPerThread);
    for (const QString& line : captured) {
        ASSERT_TRUE(line.startsWith(QStringLiteral("writer ")) &&
                    line.endsWith(QStringLiteral(" says hello")))
            << line.toStdString();
    }
}

} // namespace

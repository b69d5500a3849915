#include "LibraryLogs.h"

#include <QLoggingCategory>
#include <QString>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Message
{
    QtMsgType type;
    std::string category;
    QString text;
};

// The messages that reach the process's message handler while it exists.
class HandledMessages
{
public:
    HandledMessages() { m_previous = qInstallMessageHandler(&HandledMessages::handle); }
    ~HandledMessages()
    {
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        messages().clear();
    }

    std::vector<Message> taken() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return messages();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        std::lock_guard<std::mutex> lock(mutex());
        messages().push_back({type, context.category ? context.category : "", text});
    }
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static std::vector<Message>& messages()
    {
        static std::vector<Message> instance;
        return instance;
    }

    QtMessageHandler m_previous;
};

void writeOnAnotherThread(const std::string& line, Ostrel3::Log::Level level = Ostrel3::Log::Level::Warning)
{
    std::thread writer([&line, level] { Ostrel3::Log::Write(level, line); });
    writer.join();
}

} // namespace

// The protocol library writes its lines on its own threads; routed, they are messages of its
// category at their own level (what it did an information, what failed a warning), which the
// filter rules can silence level by level, and the routing's end restores the sink.
TEST(LibraryLogs, ProtocolLinesBecomeMessagesOfTheirCategory)
{
    HandledMessages handled;
    std::vector<std::string> restoredSinkLines;
    const Ostrel3::Log::Sink outer = Ostrel3::Log::SetSink(
        [&](Ostrel3::Log::Level, const std::string& line) { restoredSinkLines.push_back(line); });
    {
        Nestra::LibraryLogRouting routing;
        writeOnAnotherThread("connection to 127.0.0.1 not opened: refused");

        writeOnAnotherThread("Ostrel version 3 started.", Ostrel3::Log::Level::Information);

        QLoggingCategory::setFilterRules(
            QStringLiteral("ombrel.ostrel3.warning=false\nombrel.ostrel3.info=false"));
        writeOnAnotherThread("silenced");
        writeOnAnotherThread("silenced too", Ostrel3::Log::Level::Information);
        QLoggingCategory::setFilterRules(QString());
    }
    writeOnAnotherThread("after the routing");
    Ostrel3::Log::SetSink(outer);

    const std::vector<Message> messages = handled.taken();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, QtWarningMsg);
    EXPECT_EQ(messages[0].category, "ombrel.ostrel3");
    EXPECT_EQ(messages[0].text, QStringLiteral("connection to 127.0.0.1 not opened: refused"));
    EXPECT_EQ(messages[1].type, QtInfoMsg);
    EXPECT_EQ(messages[1].category, "ombrel.ostrel3");
    EXPECT_EQ(messages[1].text, QStringLiteral("Ostrel version 3 started."));
    EXPECT_EQ(restoredSinkLines, std::vector<std::string>{"after the routing"});
}
